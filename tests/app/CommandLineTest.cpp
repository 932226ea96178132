// The command line: the program itself started with options, offscreen, with a home of its own.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "OpenArenaFont.h"
#include "WindowFixture.h"
#include "editor/CharsetBitmap.h"
#include "support/GameDataFiles.h"
#include "support/TestCharsets.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace glyphwick::testing {
namespace {

class CommandLineTest : public WindowFixture {
  protected:
    struct Run {
        int exit_code = -1;
        QString out;
        QString err;
    };

    // Runs the program offscreen with a home and settings of its own; changed: variables set
    // otherwise, as NAME=VALUE.
    Run Start(const QStringList& arguments, const QStringList& changed = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home_.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        for (const QString& variable : changed) {
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        }
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(GLYPHWICK_PROGRAM), arguments);
        Run run;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    // Where the map lies in a screenshot of the whole window.
    QPoint MapOrigin() const {
        return Find(QStringLiteral("CharMapBG"))->mapTo(window_.get(), QPoint());
    }

    QTemporaryDir home_;
    QTemporaryDir runtime_;
};

TEST_F(CommandLineTest, AScreenshotShowsTheModeAndTheGameFontAsked) {
    if (!QFileInfo::exists(kNewestFontArchive)) {
        GTEST_SKIP() << "OpenArena's data is not installed (Debian package openarena-088-data)";
    }
    const QString shot = home_.filePath(QStringLiteral("q3a.png"));
    const Run run =
        Start({QStringLiteral("--game"), QStringLiteral("q3a"), QStringLiteral("--game-data"),
               kOpenArena, QStringLiteral("--screenshot"), shot});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QImage picture(shot);
    ASSERT_EQ(picture.size(), window_->size());
    EXPECT_TRUE(MapShows(picture, MapOrigin(), OpenArenaTexels(), qRgb(255, 255, 255)));
    // Nothing was remembered for a later run.
    EXPECT_FALSE(
        QFileInfo::exists(home_.filePath(QStringLiteral(".config/Glyphwick/glyphwick.ini"))));
}

TEST_F(CommandLineTest, AScreenshotOfAnotherGameAndOfAModMode) {
    QTemporaryDir hexen2;
    ASSERT_TRUE(WriteHexen2Data(hexen2.path()));
    const QString shot = home_.filePath(QStringLiteral("hexen2.png"));
    Run run = Start({QStringLiteral("--game=hexen2"), QStringLiteral("--game-data"),
                     hexen2.filePath(QStringLiteral("data1/pak0.pak")),
                     QStringLiteral("--screenshot"), shot});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    QImage picture(shot);
    // Hexen II's glyph of byte 200 sits at column 8, row 6 of its 32-wide picture.
    const QPoint cell = MapOrigin() + CharsetBitmap::CellOrigin(200);
    EXPECT_EQ(picture.pixel(cell + QPoint(6, 4)) | 0xFF000000u,
              DistinctPalette()[PatternIndex(200, 3, 2)]);

    const QString mod = home_.filePath(QStringLiteral("mod.bmp"));
    ASSERT_TRUE(MakeCharset(123).save(mod, "BMP"));
    run = Start({QStringLiteral("--game"), QStringLiteral("quakeworld-mod"),
                 QStringLiteral("--charset"), mod, QStringLiteral("--screenshot"), shot});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    picture = QImage(shot);
    EXPECT_EQ(TagOf(picture, MapOrigin().x() + 1, MapOrigin().y() + 1), 123);
}

// A --charset cut short is shown as far as it goes, and the unattended run says once what
// is missing.
TEST_F(CommandLineTest, ADamagedCharsetIsShownAndToldOnce) {
    const QString mod = home_.filePath(QStringLiteral("cut.bmp"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(MakeCharset(77).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"));
    QFile file(mod);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(bytes.left(54 + 200 * 768)), 0);
    file.close();

    const QString shot = home_.filePath(QStringLiteral("cut.png"));
    const Run run = Start({QStringLiteral("--game"), QStringLiteral("hexen2-mod"),
                           QStringLiteral("--charset"), mod, QStringLiteral("--screenshot"), shot});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QStringList told = run.err.split(QLatin1Char('\n')).filter(QStringLiteral("damaged"));
    EXPECT_EQ(told, QStringList({"Glyphwick G2: The charset bitmap \"" + mod +
                                 "\" is damaged: it lacks the top 56 of its 256 rows of pixels. "
                                 "The map shows them black."}))
        << run.err.toStdString();
    const QImage picture(shot);
    EXPECT_EQ(TagOf(picture, MapOrigin().x() + 1, MapOrigin().y() + 100), 77);
    EXPECT_EQ(picture.pixel(MapOrigin() + QPoint(1, 1)) & 0xFFFFFFu, 0u);
}

TEST_F(CommandLineTest, BadValuesEndWithOneLineNamingTheArgumentAndCodeTwo) {
    const QString mod = home_.filePath(QStringLiteral("mod.bmp"));
    ASSERT_TRUE(MakeCharset(1).save(mod, "BMP"));
    QTemporaryDir empty;
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--game", "doom"}, "unknown game 'doom' for --game (one of: q3a, quakeworld,"},
        {{"--game"}, "Missing value after '--game'"},
        {{"--bogus"}, "unknown option '--bogus'"},
        // One name file opens; a second positional argument is an error.
        {{"--game", "q3a", "one.txt", "extra"}, "unexpected argument 'extra'"},
        {{"--game", "quakeworld-mod"}, "--game quakeworld-mod needs --charset FILE.bmp"},
        {{"--charset", mod}, "--charset needs --game quakeworld-mod or --game hexen2-mod"},
        {{"--game", "icq", "--game-data", empty.path()},
         "--game-data does not apply to --game icq"},
        {{"--game-data", home_.filePath("missing")}, "there is no such file or folder"},
        {{"--game", "quake2", "--game-data", empty.path()},
         "no Quake II font there (pics/conchars.pcx)"},
        {{"--game", "hexen2-mod", "--charset", home_.filePath("missing.bmp")}, "--charset "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Run run = Start(c.arguments);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("glyphwick: "))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_NE(run.err.indexOf(QLatin1String(c.message)), -1) << run.err.toStdString();
    }
    // Qt's own options pass through to Qt.
    const Run styled =
        Start({QStringLiteral("-style"), QStringLiteral("windows"), QStringLiteral("--screenshot"),
               home_.filePath(QStringLiteral("styled.png"))});
    EXPECT_EQ(styled.exit_code, 0) << styled.err.toStdString();
}

// A platform Qt does not have is named, with the ones it has; one it has that cannot reach a
// display gets the display's line.
TEST_F(CommandLineTest, AnUnknownPlatformIsNamedWithTheOnesThereAre) {
    const struct {
        QStringList arguments;
        QStringList environment;
        int exit_code;
        const char* message;
    } cases[] = {
        {{"-platform", "bogus"}, {}, 2, "unknown platform 'bogus' for -platform (one of: "},
        {{"--platform", "bogus:size=2"}, {}, 2, "unknown platform 'bogus' for -platform"},
        {{},
         {"QT_QPA_PLATFORM=bogus;wrong"},
         1,
         "unknown platform 'bogus' or 'wrong' in QT_QPA_PLATFORM (one of: "},
        {{"-platform", "xcb"},
         {"DISPLAY=", "WAYLAND_DISPLAY="},
         1,
         "cannot open a window on the display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments + c.environment).join(' ').toStdString());
        const Run run = Start(c.arguments, c.environment);
        EXPECT_EQ(run.exit_code, c.exit_code);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("glyphwick: "))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_NE(run.err.indexOf(QLatin1String(c.message)), -1) << run.err.toStdString();
        if (c.exit_code == 2 || c.environment.size() == 1) {
            EXPECT_NE(run.err.indexOf(QLatin1String("offscreen")), -1) << run.err.toStdString();
        }
    }
}

#ifndef _WIN32
// A FIFO in place of the settings file held every start in open(): now it is left alone and
// the run says so once.
TEST_F(CommandLineTest, ASettingsFileThatIsAFifoDoesNotHoldUpTheStart) {
    ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral(".config/Glyphwick")));
    const QString fifo = home_.filePath(QStringLiteral(".config/Glyphwick/glyphwick.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Run run = Start({QStringLiteral("--screenshot"), home_.filePath("fifo.png")});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .filter(QStringLiteral("settings file"));
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("glyphwick: not reading the settings file \"") +
                                    fifo + QStringLiteral("\": it is not a regular file")))
        << lines[0].toStdString();
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}
#endif

// --check: the findings of a file's last name line on stdout, one a line, and an exit code a
// script can act on; never a window, so no display either.
TEST_F(CommandLineTest, CheckPrintsTheFindingsOfAFileAndEndsWithTheirWeight) {
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = home_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    // 16 glyphs of cell 0x80 in a colour of their own: 128 bytes in Xonotic's form, one more
    // than DarkPlaces keeps; 96 in the one-byte form.
    QByteArray utf8_name;
    QByteArray byte_name;
    for (int i = 0; i < 16; ++i) {
        utf8_name += "^x37C\xEE\x82\x80";
        byte_name += "^x37C\x80";
    }
    // The end of a line Save Name writes.
    const QByteArray mark = "\" //GWK G2 v4.26 // GWK G2 v4.26\r\n";
    struct Case {
        const char* file;
        QByteArray bytes;
        QStringList options;
        int exit_code;
        QString out;
        QString err;  // a part of it
    };
    const Case cases[] = {
        {"clean.gwk", "\r\nname \"^1A^7b" + mark, {"--game", "q3a"}, 0, "", ""},
        // Several games read it: the first in menu order is checked, and the user told.
        {"several.gwk",
         "\r\nname \"^1A^7b" + mark,
         {},
         0,
         "",
         "several games read the name (q3a, openarena, ioquake3, darkplaces, etlegacy, "
         "urbanterror); checked for q3a"},
        // Only DarkPlaces reads "^xRGB"; the last name line of a config is the one checked.
        {"xonotic.cfg",
         "name \"plain\"\r\nname \"" + utf8_name + mark,
         {},
         1,
         "DarkPlaces: glyph 16: the game keeps the first 127 bytes of a name, colour codes "
         "included.\n",
         ""},
        {"classic.cfg", "name \"" + byte_name + mark, {}, 0, "", ""},
        {"quote.cfg",
         "seta name \"a\"b" + mark,
         {"--game", "openarena"},
         2,
         "OpenArena: the double quote at glyph 2: ends the quoted name there, and the game takes "
         "the whole rest of the line, quotes and comment included, as the name.\n",
         ""},
        // A glyph without a colour code of its own is no name any mode saves.
        {"unread.cfg", "seta name \"a\"b" + mark, {}, 3, "", "no game's mode reads the name"},
        // A config's own line, as the console reads it.
        {"backslash.cfg",
         "name \"^x37Ctrail\\\"\r\n",
         {},
         1,
         "DarkPlaces: the backslash at glyph 6: a \"\\\" at the end takes the closing quote, so "
         "the rest of the line becomes part of the name.\n",
         ""},
        {"none.cfg", "bind x quit\r\n", {}, 3, "", "holds no name line"},
        {"binary.gwk", QByteArray("name \"a\0\"\r\n", 11), {}, 3, "", "not a text file"},
        {nullptr, {}, {}, 3, "", "there is no such file"},
        {"game.cfg", "name \"a\"\r\n", {"--game", "doom"}, 3, "", "unknown game 'doom'"},
        {"extra.cfg", "name \"a\"\r\n", {"--screenshot", "x.png"}, 3, "", "--check takes only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file != nullptr ? c.file : "missing");
        const QString path = c.file != nullptr ? write(c.file, c.bytes)
                                               : home_.filePath(QStringLiteral("missing.cfg"));
        const Run run =
            Start(QStringList{QStringLiteral("--check")} + c.options + QStringList{path},
                  {QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                   QStringLiteral("QT_QPA_PLATFORM=")});
        EXPECT_EQ(run.exit_code, c.exit_code) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        if (QString(c.err).isEmpty()) {
            EXPECT_EQ(run.err, QString());
        } else {
            EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        }
    }
    // A file that cannot be read.
    const Run folder = Start({QStringLiteral("--check"), home_.path()});
    EXPECT_EQ(folder.exit_code, 3);
    EXPECT_TRUE(folder.err.startsWith(QStringLiteral("glyphwick: cannot check")))
        << folder.err.toStdString();
    const Run no_file = Start({QStringLiteral("--check")});
    EXPECT_EQ(no_file.exit_code, 3);
    EXPECT_TRUE(no_file.err.contains(QStringLiteral("--check needs a FILE")));
}

}  // namespace
}  // namespace glyphwick::testing
