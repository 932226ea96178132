// Proof against real engines that Debian ships: names composed with the real clicks (and saved
// with the real Save Name where a config file is read), run through the engine, and compared
// byte for byte with what the name check says the engine does. Each engine runs with HOME in a
// temporary folder, without a network where a network namespace can be made, and bounded in
// time; a missing engine skips with the reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check/NameCheck.h"
#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "support/FakeServices.h"
#include "support/NameClicks.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

const QString kEngine = QStringLiteral("/usr/lib/ioquake3/ioq3ded");
const QString kBasePath = QStringLiteral("/usr/lib/openarena-server");
const QString kIoquake3Game = QStringLiteral("/usr/lib/ioquake3/baseq3/qagamex86_64.so");
const QString kDarkPlaces = QStringLiteral("/usr/games/darkplaces-server");
constexpr int kEngineTimeoutMs = 30000;

using testing::Cells;
using testing::Click;
using testing::Letters;

// Colour list rows.
constexpr int kWhite = 0;
constexpr int kRed = 1;
constexpr int kBlack = 2;
constexpr int kGreen = 4;
constexpr int kBlue = 6;

// Runs program with HOME in home, in a network namespace of its own where one can be made.
struct EngineOutcome {
    bool finished = false;
    QByteArray output;
};

bool CanUnshareNetwork() {
    static const bool can = [] {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty()) {
            return false;
        }
        QProcess probe;
        probe.start(unshare, {QStringLiteral("-n"), QStringLiteral("true")});
        return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit &&
               probe.exitCode() == 0;
    }();
    return can;
}

EngineOutcome RunEngine(const QString& program, QStringList args, const QString& home) {
    QProcess engine;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    engine.setProcessEnvironment(env);
    engine.setWorkingDirectory(home);
    engine.setProcessChannelMode(QProcess::MergedChannels);
    if (CanUnshareNetwork()) {
        args.prepend(program);
        args.prepend(QStringLiteral("-n"));
        engine.start(QStringLiteral("unshare"), args);
    } else {
        engine.start(program, args);
    }
    EngineOutcome outcome;
    outcome.finished = engine.waitForFinished(kEngineTimeoutMs);
    if (!outcome.finished) {
        engine.kill();
        engine.waitForFinished(5000);
    }
    outcome.output = engine.readAll();
    return outcome;
}

// A program's worth of model over a data folder of test charsets.
class Composer {
  public:
    explicit Composer(const QString& data_dir) : modes_(editor_, services_, data_dir) {
        modes_.StartUp();
    }

    // Enters mode and places the glyphs; returns the raw source.
    std::string Compose(ModeItem mode, const std::vector<Click>& clicks) {
        EXPECT_TRUE(modes_.Choose(mode));
        for (const Click& click : clicks) {
            if (click.colour >= 0) {
                modes_.ChooseColor(click.colour);
            }
            editor_.ClickCell(click.cell);
        }
        return editor_.RawSource();
    }

    // What the check says about one engine: the effects of the findings that name it.
    std::vector<NameEffect> Says(Engine engine) const {
        std::vector<NameEffect> effects;
        const NameCheck check = NameCheck::Run(editor_);
        for (const NameFinding& f : check.Findings()) {
            if (f.engines.Contains(engine)) {
                effects.push_back(f.effect);
            }
        }
        std::sort(effects.begin(), effects.end());
        return effects;
    }

    // The colour the next colour dialog picks.
    void QueueColour(std::uint32_t rgb) { services_.QueueColour(rgb); }
    int RowOfCode(std::string_view code) const { return modes_.RowOfCode(code); }
    // The name line Save Name writes.
    std::string CommandLine() const { return editor_.CommandLine(); }

    // Saves the name with the real Save Name into path.
    void Save(const QString& path) {
        // No settings of this machine: no sidebar folders from the real home, no links.
        OutputCommands output(editor_, services_, OutputSettings{});
        services_.QueueAnswer(MessageAnswer::kYes);  // "Save anyway", should it ask
        services_.QueueFile(path);
        output.SaveName();
    }

  private:
    testing::FakeServices services_;
    NameEditor editor_{services_};
    GameModes modes_;
};

std::vector<NameEffect> Sorted(std::vector<NameEffect> effects) {
    std::sort(effects.begin(), effects.end());
    return effects;
}

class EngineRoundTripTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        ASSERT_TRUE(testing::WriteDataFolder(data_.path(), 16));
    }

    QTemporaryDir data_;
};

// The ioquake3 engine execs a saved file and writes its config back: the "name" variable
// holds the raw source byte for byte, whatever the game code makes of it later.
TEST_F(EngineRoundTripTest, TheEngineKeepsTheSavedNameByteForByte) {
    if (!QFileInfo(kEngine).isExecutable() || !QFileInfo(kBasePath + "/baseoa").isDir()) {
        GTEST_SKIP() << "needs Debian's ioquake3-server and openarena-server ("
                     << kEngine.toStdString() << ", " << kBasePath.toStdString() << ")";
    }
    struct NameCase {
        const char* what;
        std::vector<Click> clicks;
        const char* raw = nullptr;  // the raw source, where it is short enough to write down
    };
    std::vector<Click> full;
    for (int i = 0; i < 25; ++i) {
        full.push_back({i % 8, 33 + i * 9});
    }
    const std::vector<NameCase> cases = {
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

    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const QString game_dir = home.filePath(".openarena/baseoa");
        ASSERT_TRUE(QDir().mkpath(game_dir));

        Composer composer(data_.path());
        const std::string raw = composer.Compose(ModeItem::kQuake3Arena, c.clicks);
        if (c.raw != nullptr) {
            ASSERT_EQ(raw, c.raw);
        }
        composer.Save(game_dir + "/glyphwick.cfg");
        ASSERT_TRUE(QFileInfo::exists(game_dir + "/glyphwick.cfg"));

        const EngineOutcome run = RunEngine(kEngine, {"+set",    "com_basegame",  "baseoa",
                                                      "+set",    "fs_basepath",   kBasePath,
                                                      "+set",    "com_homepath",  ".openarena",
                                                      "+set",    "dedicated",     "1",
                                                      "+set",    "net_enabled",   "0",
                                                      "+seta",   "name",          "x",
                                                      "+exec",   "glyphwick.cfg", "+writeconfig",
                                                      "out.cfg", "+quit"},
                                            home.path());
        ASSERT_TRUE(run.finished) << "engine did not finish";

        QFile written(game_dir + "/out.cfg");
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << run.output.toStdString();
        std::optional<QByteArray> name;
        for (const QByteArray& line : written.readAll().split('\n')) {
            if (line.startsWith("seta name \"") && line.endsWith('"')) {
                name = line.mid(11, line.size() - 12);
            }
        }
        ASSERT_TRUE(name.has_value()) << run.output.toStdString();
        EXPECT_EQ(name->toStdString(), raw);
    }
}

// The two Quake III games Debian can run, ioquake3's own baseq3 game and OpenArena's, get each
// name as a bot's name (the game cleans it in ClientUserinfoChanged, as a player's), and say
// what they kept in the log line "ClientUserinfoChanged: <client> n\<name>\t\...".
struct GameCase {
    const char* what;
    std::vector<Click> clicks;
    std::vector<NameEffect> ioquake3_says;
    const char* ioquake3_keeps;  // nullptr: exactly the raw source
    std::vector<NameEffect> open_arena_says;
    const char* open_arena_keeps;  // nullptr: exactly the raw source; "Nameless#": and a number
};

std::vector<GameCase> GameCases() {
    using X = NameEffect;
    return {
        {"colours and letters",
         {{kRed, 'R'}, {kGreen, 'g'}, {kBlue, 'B'}, {kWhite, 'w'}},
         {},
         nullptr,
         {},
         nullptr},
        // A bot keeps the high bytes; a player's client sends them as dots, which the check
        // says too (the client-to-server way is proven by EngineNamesTest).
        {"high and control bytes",
         Cells({0x80, 0x9A, 0xE9, 1, 0x7F, 'x'}),
         {X::kRewritten},
         nullptr,
         {X::kRewritten},
         nullptr},
        {"slashes, dollar, tilde", Cells({'a', '/', '/', '$', 34}), {}, nullptr, {}, nullptr},
        {"14 letters: cut at 35 bytes",
         Letters("abcdefghijklmn"),
         {X::kCut},
         "^7a^7b^7c^7d^7e^7f^7g^7h^7i^7j^7k^7",
         {X::kCut},
         "^7a^7b^7c^7d^7e^7f^7g^7h^7i^7j^7k^7"},
        {"25 letters",
         Letters("abcdefghijklmnopqrstuvwxy"),
         {X::kCut},
         "^7a^7b^7c^7d^7e^7f^7g^7h^7i^7j^7k^7",
         {X::kCut},
         "^7a^7b^7c^7d^7e^7f^7g^7h^7i^7j^7k^7"},
        {"a black glyph among others",
         {{kWhite, 'a'}, {kBlack, 'b'}, {kWhite, 'c'}},
         {X::kBlackColour},
         "^7ab^7c",
         {},
         nullptr},
        {"all black",
         {{kBlack, 'a'}, {kBlack, 'b'}},
         {X::kBlackColour},
         "ab",
         {X::kColoursRemoved},
         "ab"},
        {"symbols only",
         {{kRed, 0xC8}, {-1, 0xC8}},
         {X::kRewritten},
         nullptr,
         {X::kReplaced, X::kRewritten},
         "Nameless#"},
        {"four space glyphs", Cells({'a', ' ', ' ', ' ', ' ', 'b'}), {}, nullptr, {}, nullptr},
        {"two three-space glyphs", Cells({'a', 9, 9, 'b'}), {}, nullptr, {}, nullptr},
        {"a black space first",
         {{kBlack, ' '}, {kWhite, 'a'}},
         {X::kBlackColour},
         " ^7a",
         {},
         nullptr},
        {"spaces only",
         Cells({' ', ' '}),
         {X::kReplaced},
         "UnnamedPlayer",
         {X::kReplaced},
         "Nameless#"},
        {"a semicolon",
         Cells({'a', ';', 'b'}),
         {X::kRefused},
         "UnnamedPlayer",
         {X::kRefused},
         "Nameless#"},
        {"a backslash",
         Cells({'a', '\\', 'b'}),
         {X::kRefused},
         "UnnamedPlayer",
         {X::kRefused},
         "Nameless#"},
        {"a caret glyph", Cells({'x', '^', 'y'}), {}, nullptr, {}, nullptr},
        {"a caret glyph last", Cells({'a', '^'}), {}, nullptr, {}, nullptr},
    };
}

// The names the game logged for its bots, by client number.
std::map<int, QByteArray> LoggedNames(const QByteArray& log) {
    std::map<int, QByteArray> names;
    for (const QByteArray& line : log.split('\n')) {
        static const QByteArray kPrefix = "ClientUserinfoChanged: ";
        const qsizetype at = line.indexOf(kPrefix);
        if (at < 0) {
            continue;
        }
        const QByteArray rest = line.mid(at + kPrefix.size());
        const qsizetype space = rest.indexOf(' ');
        const qsizetype end = rest.indexOf("\\t\\");
        if (space < 0 || !rest.mid(space + 1).startsWith("n\\") || end < 0) {
            continue;
        }
        bool ok = false;
        const int client = rest.left(space).toInt(&ok);
        if (ok && names.count(client) == 0) {
            names[client] = rest.mid(space + 3, end - space - 3);
        }
    }
    return names;
}

void ExpectKept(const QByteArray& kept, const char* expected, const std::string& raw) {
    if (expected == nullptr) {
        EXPECT_EQ(kept.toStdString(), raw);
    } else if (std::string_view(expected) == "Nameless#") {
        EXPECT_TRUE(kept.startsWith("Nameless") && kept.size() > 8) << kept.toStdString();
        bool number = false;
        kept.mid(8).toInt(&number);
        EXPECT_TRUE(number) << kept.toStdString();
    } else {
        EXPECT_EQ(kept.toStdString(), expected);
    }
}

TEST_F(EngineRoundTripTest, TheQuake3GamesKeepWhatTheCheckSays) {
    if (!QFileInfo(kEngine).isExecutable() || !QFileInfo(kBasePath + "/baseoa").isDir()) {
        GTEST_SKIP() << "needs Debian's ioquake3-server and openarena-server ("
                     << kEngine.toStdString() << ", " << kBasePath.toStdString() << ")";
    }
    const std::vector<GameCase> cases = GameCases();
    std::vector<std::string> raws;
    QByteArray bots;
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.what);
        Composer composer(data_.path());
        raws.push_back(composer.Compose(ModeItem::kQuake3Arena, c.clicks));
        EXPECT_EQ(composer.Says(Engine::kIoquake3), Sorted(c.ioquake3_says));
        EXPECT_EQ(composer.Says(Engine::kOpenArena), Sorted(c.open_arena_says));
        // Where the check says nothing, the row must expect the name kept byte for byte.
        EXPECT_TRUE(!c.ioquake3_says.empty() || c.ioquake3_keeps == nullptr);
        EXPECT_TRUE(!c.open_arena_says.empty() || c.open_arena_keeps == nullptr);
        // The same quoting as the saved name line; the table yields no '"', LF, CR or NUL.
        bots += "addbot sarge 1 free 0 \"" + QByteArray::fromStdString(raws.back()) + "\"\r\n";
    }

    struct Game {
        const char* name;
        QString folder;  // where the game code and the bots' config lie, under the home path
        bool open_arena;
    };
    const bool has_ioquake3_game = QFileInfo::exists(kIoquake3Game);
    std::vector<Game> games = {{"OpenArena", QStringLiteral("baseoa"), true}};
    if (has_ioquake3_game) {
        games.push_back({"ioquake3", QStringLiteral("glyphwick-q3"), false});
    }
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        QTemporaryDir home;
        const QString game_dir = home.filePath(".openarena/" + game.folder);
        ASSERT_TRUE(QDir().mkpath(game_dir));
        QStringList args = {"+set", "com_basegame",  "baseoa",     "+set", "fs_basepath", kBasePath,
                            "+set", "com_homepath",  ".openarena", "+set", "dedicated",   "1",
                            "+set", "net_enabled",   "0",          "+set", "vm_game",     "0",
                            "+set", "sv_maxclients", "32"};
        if (!game.open_arena) {
            ASSERT_TRUE(QFile::copy(kIoquake3Game, game_dir + "/qagamex86_64.so"));
            args << "+set"
                 << "fs_game" << game.folder;
        }
        QFile config(game_dir + "/bots.cfg");
        ASSERT_TRUE(config.open(QIODevice::WriteOnly) && config.write(bots) == bots.size());
        config.close();
        args << "+map"
             << "oa_dm1"
             << "+exec"
             << "bots.cfg"
             << "+quit";

        const EngineOutcome run = RunEngine(kEngine, args, home.path());
        ASSERT_TRUE(run.finished) << "engine did not finish";
        const std::map<int, QByteArray> names = LoggedNames(run.output);
        ASSERT_EQ(names.size(), cases.size()) << run.output.toStdString();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].what);
            const QByteArray& kept = names.at(static_cast<int>(i));
            ExpectKept(kept, game.open_arena ? cases[i].open_arena_keeps : cases[i].ioquake3_keeps,
                       raws[i]);
        }
    }
    if (!has_ioquake3_game) {
        GTEST_SKIP() << "ioquake3's own game code is missing (" << kIoquake3Game.toStdString()
                     << "); only OpenArena's ran";
    }
}

// DarkPlaces (Debian's darkplaces-server needs no game data: an empty id1 folder will do)
// execs the file Save Name wrote in the Quake mode and prints the name it took.
struct DarkPlacesCase {
    const char* what;
    std::vector<Click> clicks;
    std::vector<NameEffect> says;
    const char* keeps;  // nullptr: exactly the raw source
};

// The rest of the saved name line after the name and its closing quote.
const std::string kLineRest = "\" //GWK G2 v4.26 // GWK G2 v4.26";

std::vector<DarkPlacesCase> DarkPlacesCases() {
    using X = NameEffect;
    static const std::string quote_rest = "\"ab\"cd" + kLineRest;
    static const std::string backslash_rest = "ab" + kLineRest;
    return {
        {"brown glyphs, low bytes, a semicolon and a colour code",
         Cells({0xC1, 1, 0, 0x80, 0xFF, ';', '^', '1', 'x'}),
         {},
         nullptr},
        {"20 letters", Letters("abcdefghijklmnopqrst"), {}, nullptr},
        {"two dollars", Letters("a$$b"), {X::kRewritten}, "a$b"},
        {"a setting's name after a dollar", Letters("a$skill"), {X::kRewritten}, "a1"},
        {"a name no setting has after a dollar", Letters("a$qzx"), {X::kRewritten}, nullptr},
        {"a dollar before a space", Letters("a$ b"), {}, nullptr},
        {"two backslashes", Cells({'a', '\\', '\\', 'b'}), {X::kRewritten}, "a\\b"},
        {"a backslash inside", Cells({'a', '\\', 'b'}), {}, nullptr},
        {"a backslash last", Cells({'a', 'b', '\\'}), {X::kRewritten}, backslash_rest.c_str()},
        {"a line feed", Cells({'a', 'b', 9, 'c', 'd'}), {X::kBreaksLine}, "ab"},
        {"a double quote", Cells({'a', 'b', 34, 'c', 'd'}), {X::kBreaksLine}, quote_rest.c_str()},
    };
}

// The value after "name: " in the engine's output.
std::optional<QByteArray> PrintedName(const QByteArray& output) {
    std::optional<QByteArray> name;
    for (QByteArray line : output.split('\n')) {
        if (line.startsWith("^7")) {
            line = line.mid(2);
        }
        if (line.startsWith("name: ")) {
            name = line.mid(6);
        }
    }
    return name;
}

TEST_F(EngineRoundTripTest, DarkPlacesReadsTheSavedNameAsTheCheckSays) {
    if (!QFileInfo(kDarkPlaces).isExecutable()) {
        GTEST_SKIP() << "needs Debian's darkplaces-server (" << kDarkPlaces.toStdString() << ")";
    }
    for (const DarkPlacesCase& c : DarkPlacesCases()) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const QString game_dir = home.filePath("quake/id1");
        ASSERT_TRUE(QDir().mkpath(game_dir));

        Composer composer(data_.path());
        const std::string raw = composer.Compose(ModeItem::kQuakeWorld, c.clicks);
        EXPECT_EQ(composer.Says(Engine::kDarkPlaces), Sorted(c.says));
        // Where the check says nothing, the row must expect the name kept byte for byte.
        EXPECT_TRUE(!c.says.empty() || c.keeps == nullptr);
        composer.Save(game_dir + "/glyphwick.cfg");
        ASSERT_TRUE(QFileInfo::exists(game_dir + "/glyphwick.cfg"));

        const EngineOutcome run = RunEngine(
            kDarkPlaces,
            {"-basedir", home.filePath("quake"), "+set", "sys_specialcharactertranslation", "0",
             "+set", "sys_colortranslation", "2", "+exec", "glyphwick.cfg", "+name", "+quit"},
            home.path());
        ASSERT_TRUE(run.finished) << "engine did not finish";
        const std::optional<QByteArray> name = PrintedName(run.output);
        ASSERT_TRUE(name.has_value()) << run.output.toStdString();
        EXPECT_EQ(name->toStdString(), c.keeps == nullptr ? raw : std::string(c.keeps));
    }
}

// The OpenArena mode's own colour "^8" (orange) and the others, read back by ioquake3 running
// OpenArena's data, byte for byte.
TEST_F(EngineRoundTripTest, OpenArenaKeepsItsOwnColourCodes) {
    if (!QFileInfo(kEngine).isExecutable() || !QFileInfo(kBasePath + "/baseoa").isDir()) {
        GTEST_SKIP() << "needs Debian's ioquake3-server and openarena-server ("
                     << kEngine.toStdString() << ", " << kBasePath.toStdString() << ")";
    }
    struct Case {
        const char* what;
        std::vector<Click> clicks;  // colour: a row of the OpenArena list
        const char* raw;
    };
    const std::vector<Case> cases = {
        {"orange", {{8, 'O'}, {8, 'a'}}, "^8O^8a"},
        {"orange between others", {{1, 'R'}, {8, 'o'}, {7, 'w'}}, "^1R^8o^7w"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const QString game_dir = home.filePath(".openarena/baseoa");
        ASSERT_TRUE(QDir().mkpath(game_dir));
        Composer composer(data_.path());
        ASSERT_EQ(composer.Compose(ModeItem::kOpenArena, c.clicks), c.raw);
        EXPECT_TRUE(composer.Says(Engine::kOpenArena).empty());
        composer.Save(game_dir + "/glyphwick.cfg");

        const EngineOutcome run = RunEngine(kEngine, {"+set",    "com_basegame",  "baseoa",
                                                      "+set",    "fs_basepath",   kBasePath,
                                                      "+set",    "com_homepath",  ".openarena",
                                                      "+set",    "dedicated",     "1",
                                                      "+set",    "net_enabled",   "0",
                                                      "+seta",   "name",          "x",
                                                      "+exec",   "glyphwick.cfg", "+writeconfig",
                                                      "out.cfg", "+quit"},
                                            home.path());
        ASSERT_TRUE(run.finished) << "engine did not finish";
        QFile written(game_dir + "/out.cfg");
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << run.output.toStdString();
        std::optional<QByteArray> name;
        for (const QByteArray& line : written.readAll().split('\n')) {
            if (line.startsWith("seta name \"") && line.endsWith('"')) {
                name = line.mid(11, line.size() - 12);
            }
        }
        ASSERT_TRUE(name.has_value()) << run.output.toStdString();
        EXPECT_EQ(name->toStdString(), c.raw);
    }
}

// OpenArena's game code gets names of the OpenArena mode as bots' names and keeps what the
// check says: only "^0" counts as black when it cleans a name, not its orange "^8".
TEST_F(EngineRoundTripTest, OpenArenaGameCleansOrangeAsTheCheckSays) {
    if (!QFileInfo(kEngine).isExecutable() || !QFileInfo(kBasePath + "/baseoa").isDir()) {
        GTEST_SKIP() << "needs Debian's ioquake3-server and openarena-server ("
                     << kEngine.toStdString() << ", " << kBasePath.toStdString() << ")";
    }
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        std::vector<NameEffect> says;
        const char* keeps;  // nullptr: exactly the raw source
    };
    const std::vector<Case> cases = {
        {"only orange", {{8, 'O'}, {8, 'a'}}, {}, nullptr},
        {"orange and red", {{8, 'O'}, {1, 'r'}}, {}, nullptr},
        {"only black", {{0, 'O'}, {0, 'a'}}, {NameEffect::kColoursRemoved}, "Oa"},
    };
    std::vector<std::string> raws;
    QByteArray bots;
    for (const Case& c : cases) {
        Composer composer(data_.path());
        raws.push_back(composer.Compose(ModeItem::kOpenArena, c.clicks));
        EXPECT_EQ(composer.Says(Engine::kOpenArena), c.says) << c.what;
        bots += "addbot sarge 1 free 0 \"" + QByteArray::fromStdString(raws.back()) + "\"\r\n";
    }
    QTemporaryDir home;
    const QString game_dir = home.filePath(".openarena/baseoa");
    ASSERT_TRUE(QDir().mkpath(game_dir));
    QFile config(game_dir + "/bots.cfg");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly) && config.write(bots) == bots.size());
    config.close();
    const EngineOutcome run = RunEngine(
        kEngine, {"+set",     "com_basegame",  "baseoa",     "+set", "fs_basepath", kBasePath,
                  "+set",     "com_homepath",  ".openarena", "+set", "dedicated",   "1",
                  "+set",     "net_enabled",   "0",          "+set", "vm_game",     "0",
                  "+set",     "sv_maxclients", "32",         "+map", "oa_dm1",      "+exec",
                  "bots.cfg", "+quit"},
        home.path());
    ASSERT_TRUE(run.finished) << "engine did not finish";
    const std::map<int, QByteArray> names = LoggedNames(run.output);
    ASSERT_EQ(names.size(), cases.size()) << run.output.toStdString();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ExpectKept(names.at(static_cast<int>(i)), cases[i].keeps, raws[i]);
    }
}

// The DarkPlaces mode writes '\\' and '$' doubled; the engine reads the saved line back as the
// name the Raw Source Code box shows, byte for byte, "^xRGB" codes included.
TEST_F(EngineRoundTripTest, DarkPlacesModeNamesArriveAsTheBoxShowsThem) {
    if (!QFileInfo(kDarkPlaces).isExecutable()) {
        GTEST_SKIP() << "needs Debian's darkplaces-server (" << kDarkPlaces.toStdString() << ")";
    }
    constexpr int kPicker = 10;  // the row after DarkPlaces' ten named colours
    struct Case {
        const char* what;
        std::optional<std::uint32_t> picked;  // what the colour dialog answers
        std::vector<Click> clicks;
        const char* raw;
        const char* saved;  // the name as the saved line writes it
        // What the check says: the console keeps every name here, but a last '\\' reaches the
        // server as a quote (EngineNamesTest, DarkPlaces).
        std::vector<NameEffect> says = {};
    };
    const std::vector<Case> cases = {
        {"a picked colour", 0xFF8800, {{kPicker, 'A'}, {-1, 'b'}}, "^xF80A^xF80b", "^xF80A^xF80b"},
        {"the half-opacity white and the grey",
         std::nullopt,
         {{8, 'h'}, {9, 'g'}},
         "^8h^9g",
         "^8h^9g"},
        {"dollars and a setting's name", std::nullopt, Letters("a$$b$skill"),
         "^7a^7$^7$^7b^7$^7s^7k^7i^7l^7l", "^7a^7$$^7$$^7b^7$$^7s^7k^7i^7l^7l"},
        {"backslashes, one last",
         std::nullopt,
         Cells({'a', '\\', '\\', 'b', '\\'}),
         "^7a^7\\^7\\^7b^7\\",
         "^7a^7\\\\^7\\\\^7b^7\\\\",
         {NameEffect::kRewritten}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const QString game_dir = home.filePath("quake/id1");
        ASSERT_TRUE(QDir().mkpath(game_dir));
        Composer composer(data_.path());
        if (c.picked) {
            composer.QueueColour(*c.picked);
        }
        ASSERT_EQ(composer.Compose(ModeItem::kDarkPlaces, c.clicks), c.raw);
        EXPECT_EQ(composer.CommandLine(), std::string("name \"") + c.saved + "\" //GWK G2 v4.26");
        EXPECT_EQ(composer.Says(Engine::kDarkPlaces), c.says);
        composer.Save(game_dir + "/glyphwick.cfg");

        const EngineOutcome run = RunEngine(
            kDarkPlaces,
            {"-basedir", home.filePath("quake"), "+set", "sys_specialcharactertranslation", "0",
             "+set", "sys_colortranslation", "2", "+exec", "glyphwick.cfg", "+name", "+quit"},
            home.path());
        ASSERT_TRUE(run.finished) << "engine did not finish";
        const std::optional<QByteArray> name = PrintedName(run.output);
        ASSERT_TRUE(name.has_value()) << run.output.toStdString();
        EXPECT_EQ(name->toStdString(), c.raw);
    }
}

}  // namespace
}  // namespace glyphwick
