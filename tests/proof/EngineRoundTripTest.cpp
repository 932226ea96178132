// Saves names with the real Save Name command in the Quake III Arena mode, lets the ioquake3
// engine (Debian's OpenArena dedicated server) exec the file and write its config back, and
// checks that the name the engine kept is exactly the raw source, byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

const QString kEngine = QStringLiteral("/usr/lib/ioquake3/ioq3ded");
const QString kBasePath = QStringLiteral("/usr/lib/openarena-server");

// One click: a colour list row (or -1 to keep the colour) and a cell.
struct Click {
    int colour;
    int cell;
};

struct NameCase {
    const char* what;
    std::vector<Click> clicks;
    const char* raw = nullptr;  // the raw source, where it is short enough to write down
};

std::vector<NameCase> Cases() {
    std::vector<Click> full;
    for (int i = 0; i < 25; ++i) {
        full.push_back({i % 8, 33 + i * 9});
    }
    return {
        {"several colours",
         {{1, 'R'}, {4, 'g'}, {6, 'B'}, {2, 'k'}, {3, 'm'}, {5, 'y'}, {7, 'c'}, {0, 'w'}},
         "^1R^2g^4B^0k^6m^3y^5c^7w"},
        {"three-space cell inside", {{-1, 'a'}, {-1, 9}, {-1, 'b'}}, "^7a^7   ^7b"},
        {"tilde and apostrophe cells", {{-1, 34}, {-1, 126}, {-1, 96}, {-1, 39}}, "^7~^7~^7'^7'"},
        {"high bytes", {{-1, 0x80}, {-1, 0x9A}, {-1, 0xC0}, {-1, 0xE9}, {-1, 0xFE}, {-1, 0xAE}}},
        {"control bytes", {{-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {-1, 0x1F}, {-1, 0x7F}, {-1, 8}}},
        {"semicolon, slashes and backslash",
         {{-1, ';'}, {-1, '/'}, {-1, '/'}, {-1, '\\'}, {-1, '$'}}},
        {"empty name", {}, ""},
        {"all 25 slots", full},
    };
}

// The value the engine wrote for "seta name", or nullopt when the line is missing.
std::optional<QByteArray> WrittenName(const QByteArray& config) {
    for (const QByteArray& line : config.split('\n')) {
        if (line.startsWith("seta name \"") && line.endsWith('"')) {
            return line.mid(11, line.size() - 12);
        }
    }
    return std::nullopt;
}

TEST(EngineRoundTripTest, TheEngineKeepsTheSavedNameByteForByte) {
    if (!QFileInfo(kEngine).isExecutable() || !QFileInfo(kBasePath + "/baseoa").isDir()) {
        GTEST_SKIP() << "needs Debian's ioquake3-server and openarena-server ("
                     << kEngine.toStdString() << ", " << kBasePath.toStdString() << ")";
    }
    QTemporaryDir data;
    ASSERT_TRUE(testing::WriteDataFolder(data.path(), 16));

    for (const NameCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const QString game_dir = home.filePath(".openarena/baseoa");
        ASSERT_TRUE(QDir().mkpath(game_dir));

        testing::FakeServices services;
        NameEditor editor(services);
        GameModes modes(editor, services, data.path());
        modes.StartUp();
        for (const Click& click : c.clicks) {
            if (click.colour >= 0) {
                modes.ChooseColor(click.colour);
            }
            editor.ClickCell(click.cell);
        }
        const std::string raw = editor.RawSource();
        if (c.raw != nullptr) {
            ASSERT_EQ(raw, c.raw);
        }

        // No settings of this machine: no sidebar folders from the real home, no links.
        OutputCommands output(editor, services, OutputSettings{});
        services.QueueFile(game_dir + "/glyphwick.cfg");
        output.SaveName();
        ASSERT_TRUE(QFileInfo::exists(game_dir + "/glyphwick.cfg"));

        QProcess engine;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        engine.setProcessEnvironment(env);
        engine.setProcessChannelMode(QProcess::MergedChannels);
        engine.start(kEngine, {"+set",    "com_basegame",  "baseoa",
                               "+set",    "fs_basepath",   kBasePath,
                               "+set",    "com_homepath",  ".openarena",
                               "+set",    "dedicated",     "1",
                               "+set",    "net_enabled",   "0",
                               "+seta",   "name",          "x",
                               "+exec",   "glyphwick.cfg", "+writeconfig",
                               "out.cfg", "+quit"});
        ASSERT_TRUE(engine.waitForFinished(30000)) << "engine did not finish";
        const QByteArray log = engine.readAll();

        QFile written(game_dir + "/out.cfg");
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << log.toStdString();
        const auto name = WrittenName(written.readAll());
        ASSERT_TRUE(name.has_value()) << log.toStdString();
        EXPECT_EQ(name->toStdString(), raw);
    }
}

}  // namespace
}  // namespace glyphwick
