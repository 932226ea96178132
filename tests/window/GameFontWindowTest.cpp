// The window drawing the games' own fonts: OpenArena's from Debian's data (CI installs it;
// elsewhere the tests that need it are skipped), the others from small folders built here.
#include <unzip.h>

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "WindowFixture.h"
#include "fonts/GameFonts.h"
#include "platform/AppSettings.h"
#include "support/GameDataFiles.h"
#include "support/TestCharsets.h"
#include "window/CharacterMap.h"
#include "window/PopupMenus.h"

namespace glyphwick::testing {
namespace {

const QString kOpenArena = QStringLiteral("/usr/share/games/openarena/baseoa");
// The pk3 that sorts last of those holding the font in OpenArena 0.8.8.
const QString kNewestFontArchive = kOpenArena + QStringLiteral("/pak6-patch088.pk3");

// OpenArena's font texels, read here without the program's readers: the entry straight from
// the zip by minizip, the pixels from the TGA by hand (type 2, 32 bits, 256 x 256, bottom-up).
QImage OpenArenaTexels() {
    unzFile archive = unzOpen64(QFile::encodeName(kNewestFontArchive).constData());
    if (archive == nullptr) {
        return {};
    }
    QByteArray tga;
    if (unzLocateFile(archive, "gfx/2d/bigchars.tga", 1) == UNZ_OK &&
        unzOpenCurrentFile(archive) == UNZ_OK) {
        char chunk[65536];
        int got = 0;
        while ((got = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
            tga.append(chunk, got);
        }
        if (unzCloseCurrentFile(archive) != UNZ_OK) {
            tga.clear();
        }
    }
    unzClose(archive);
    const auto byte = [&](qsizetype i) { return static_cast<quint8>(tga[i]); };
    if (tga.size() < 18 + 256 * 256 * 4 || byte(2) != 2 || byte(16) != 32 || byte(12) != 0 ||
        byte(13) != 1 || byte(14) != 0 || byte(15) != 1 || (byte(17) & 0x20) != 0) {
        return {};
    }
    QImage texels(256, 256, QImage::Format_ARGB32);
    const qsizetype start = 18 + byte(0);
    for (int row = 0; row < 256; ++row) {
        for (int x = 0; x < 256; ++x) {
            const qsizetype at = start + 4 * (256 * row + x);
            texels.setPixel(x, 255 - row,
                            qRgba(byte(at + 2), byte(at + 1), byte(at), byte(at + 3)));
        }
    }
    return texels;
}

// A texel in the engine's colour, blended over black: t * c * a, rounded.
QRgb Drawn(QRgb texel, QRgb colour) {
    const auto channel = [&](int t, int c) {
        return static_cast<int>(std::lround(t * (c / 255.0) * qAlpha(texel) / 255.0));
    };
    return qRgb(channel(qRed(texel), qRed(colour)), channel(qGreen(texel), qGreen(colour)),
                channel(qBlue(texel), qBlue(colour)));
}

// Compares the 256 x 256 map at origin in shown with the texels drawn in colour.
::testing::AssertionResult MapShows(const QImage& shown, QPoint origin, const QImage& texels,
                                    QRgb colour) {
    int wrong = 0;
    QString first;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb want = Drawn(texels.pixel(x, y), colour);
            const QRgb got = shown.pixel(origin + QPoint(x, y)) | 0xFF000000u;
            if (got != want && wrong++ == 0) {
                first = QStringLiteral("(%1, %2) is %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(got, 8, 16)
                            .arg(want, 8, 16);
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " pixels differ; " << first.toStdString();
}

class GameFontWindowTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(games_.isValid());
        places_.home = games_.filePath(QStringLiteral("home"));
        places_.install_roots = {games_.filePath(QStringLiteral("games"))};
        settings_ = std::make_unique<AppSettings>(games_.filePath(QStringLiteral("glyphwick.ini")));
        fonts_ = std::make_unique<GameFonts>(*settings_, places_);
        modes_->SetGameFonts(fonts_.get());
        window_->Refresh();
    }

    void TearDown() override {
        WindowFixture::TearDown();
        modes_->SetGameFonts(nullptr);
    }

    QImage Map() const { return Find(QStringLiteral("CharMapBG"))->grab().toImage(); }

    void ClickColour(int row) {
        auto* list = Find<QListWidget>(QStringLiteral("List1"));
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    QTemporaryDir games_;
    GameDataPlaces places_;
    std::unique_ptr<AppSettings> settings_;
    std::unique_ptr<GameFonts> fonts_;
};

TEST_F(GameFontWindowTest, TheMapShowsOpenArenasTexelsTimesTheEngineColour) {
    if (!QFileInfo::exists(kNewestFontArchive)) {
        GTEST_SKIP() << "OpenArena's data is not installed (Debian package openarena-088-data)";
    }
    const QImage texels = OpenArenaTexels();
    ASSERT_FALSE(texels.isNull()) << "cannot read the font from "
                                  << kNewestFontArchive.toStdString();
    fonts_->UseForThisRun(GameFamily::kQuake3Arena, kOpenArena);
    Action(QStringLiteral("Q3A"))->trigger();
    ASSERT_TRUE(services_.messages.empty());
    ASSERT_EQ(Map().devicePixelRatio(), 1.0);
    EXPECT_TRUE(MapShows(Map(), {}, texels, qRgb(255, 255, 255)));

    ClickColour(1);  // Red, ^1
    EXPECT_TRUE(MapShows(Map(), {}, texels, qRgb(255, 0, 0)));
    ClickColour(3);  // Magenta, ^6
    EXPECT_TRUE(MapShows(Map(), {}, texels, qRgb(255, 0, 255)));

    // What a click places and the glyph view shows come from the same pixels.
    ClickCell(65);
    EXPECT_EQ(editor_.Slot(1).text, "^6A");
    EXPECT_EQ(editor_.Slot(1).glyph, editor_.Mode().charset.Glyph(CharsetBitmap::CellOrigin(65)));
    MoveTo(QStringLiteral("CharMapBG"), CharacterMap::CellRect(66).center());
    const QImage view = Find(QStringLiteral("RegViewChar"))->grab().toImage();
    EXPECT_EQ(view.pixel(5, 8) | 0xFF000000u,
              Drawn(texels.pixel(CharsetBitmap::CellOrigin(66) + QPoint(5, 8)), qRgb(255, 0, 255)));
}

TEST_F(GameFontWindowTest, TheGameMenuSwitchesBetweenTheGamesFontAndTheBuiltInArt) {
    ASSERT_TRUE(WriteQuake3Data(games_.filePath(QStringLiteral("games/quake3")), FontTexels(3)));
    Action(QStringLiteral("Q3A"))->trigger();
    QAction* folder = Action(QStringLiteral("GameFolder"));
    QAction* game_font = Action(QStringLiteral("GameFont"));
    QAction* built_in = Action(QStringLiteral("BuiltInArt"));
    const auto expect_items = [&](bool enabled, bool game_font_checked) {
        EXPECT_EQ(folder->isEnabled(), enabled);
        EXPECT_EQ(game_font->isEnabled(), enabled);
        EXPECT_EQ(built_in->isEnabled(), enabled);
        EXPECT_EQ(game_font->isChecked(), game_font_checked);
        EXPECT_EQ(built_in->isChecked(), enabled && !game_font_checked);
    };
    expect_items(true, true);
    EXPECT_TRUE(MapShows(Map(), {}, FontTexels(3), qRgb(255, 255, 255)));

    built_in->trigger();
    EXPECT_EQ(MapTag(), TagOfFile(QStringLiteral("q3a/q3-white.bmp")));
    expect_items(true, false);
    game_font->trigger();
    EXPECT_TRUE(MapShows(Map(), {}, FontTexels(3), qRgb(255, 255, 255)));
    expect_items(true, true);

    // No Quake data: the built-in art, and the items say so.
    Action(QStringLiteral("QuakeWorld"))->trigger();
    EXPECT_EQ(MapTag(), TagOfFile(QStringLiteral("qw/quakeworld.bmp")));
    expect_items(true, false);
    // The generic art has no game font.
    Action(QStringLiteral("ICQ"))->trigger();
    expect_items(false, false);

    // Game folder… in the Quake II mode: the game's font from the folder picked.
    Action(QStringLiteral("Quake2"))->trigger();
    QTemporaryDir quake2;
    ASSERT_TRUE(WriteQuake2Data(quake2.path()));
    services_.QueueFile(quake2.path());
    folder->trigger();
    expect_items(true, true);
    EXPECT_EQ(Map().pixel(CharsetBitmap::CellOrigin(65) + QPoint(2, 0)) | 0xFF000000u,
              DistinctPalette()[PatternIndex(65, 1, 0)]);
    EXPECT_TRUE(services_.messages.empty());
}

class CommandLineTest : public WindowFixture {
  protected:
    struct Run {
        int exit_code = -1;
        QString out;
        QString err;
    };

    // Runs the program offscreen with a home and settings of its own.
    Run Start(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home_.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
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

}  // namespace
}  // namespace glyphwick::testing
