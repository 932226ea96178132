// The window drawing the games' own fonts: OpenArena's from Debian's data (CI installs it;
// elsewhere the tests that need it are skipped), the others from small folders built here.
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

#include "OpenArenaFont.h"
#include "WindowFixture.h"
#include "editor/PreviewStrip.h"
#include "fonts/GameFont.h"
#include "fonts/GameFonts.h"
#include "platform/AppSettings.h"
#include "support/GameDataFiles.h"
#include "support/TestCharsets.h"
#include "window/CharacterMap.h"
#include "window/NameCheckLine.h"
#include "window/PopupMenus.h"

namespace glyphwick::testing {
namespace {

// Gives the window a font finder that looks in a temporary folder, so a test decides which game
// data exists by writing it there before it chooses the mode.
class GameFontWindowTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(games_.isValid());
        // Home and install root are separate, so a test can put broken data in one and good data
        // in the other.
        places_.home = games_.filePath(QStringLiteral("home"));
        places_.install_roots = {games_.filePath(QStringLiteral("games"))};
        settings_ = std::make_unique<AppSettings>(games_.filePath(QStringLiteral("glyphwick.ini")));
        fonts_ = std::make_unique<GameFonts>(*settings_, places_);
        // A plain pointer is passed on; fonts_ keeps the ownership.
        modes_->SetGameFonts(fonts_.get());
        // The window was set up before it had any fonts, so it is drawn again with them.
        window_->Refresh();
    }

    void TearDown() override {
        WindowFixture::TearDown();
        // fonts_ is destroyed with this class, before the members of the fixture it derives from,
        // so modes_ must let go of it first.
        modes_->SetGameFonts(nullptr);
    }

    // Grabs the widget as it is drawn, which includes the frame around the cell under the pointer.
    QImage Map() const { return Find(QStringLiteral("CharMapBG"))->grab().toImage(); }

    void ClickColour(int row) {
        auto* list = Find<QListWidget>(QStringLiteral("List1"));
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    QTemporaryDir games_;
    GameDataPlaces places_;
    // The order of these members matters: fonts_ is built on *settings_ and, being declared after
    // it, is destroyed first.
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
    // Names the data to use outright, since the folders of this fixture hold none.
    fonts_->UseForThisRun(GameFamily::kQuake3Arena, kOpenArena);
    Action(QStringLiteral("Q3A"))->trigger();
    ASSERT_TRUE(services_.messages.empty());
    // The map is compared pixel by pixel with the texels; at a ratio of 2 the grabbed image would
    // have twice as many in each direction.
    ASSERT_EQ(Map().devicePixelRatio(), 1.0);
    EXPECT_TRUE(MapShows(Map(), {}, texels, qRgb(255, 255, 255)));

    ClickColour(1);  // Red, ^1
    // Multiplying by pure red keeps the red channel of a texel and turns green and blue to 0.
    EXPECT_TRUE(MapShows(Map(), {}, texels, qRgb(255, 0, 0)));
    ClickColour(3);  // Magenta, ^6
    EXPECT_TRUE(MapShows(Map(), {}, texels, qRgb(255, 0, 255)));

    // What a click places and the glyph view shows come from the same pixels.
    ClickCell(65);
    EXPECT_EQ(editor_.Slot(1).text, "^6A");
    EXPECT_EQ(editor_.Slot(1).glyph, editor_.Mode().charset.Glyph(CharsetBitmap::CellOrigin(65)));
    MoveTo(QStringLiteral("CharMapBG"), CharacterMap::CellRect(66).center());
    const QImage view = Find(QStringLiteral("RegViewChar"))->grab().toImage();
    // Cell 66 is in column 2 of row 4, so its pixels start at (32, 64) and the one compared is
    // (37, 72). Setting the alpha byte makes the values comparable whatever the format of the
    // grabbed image.
    EXPECT_EQ(view.pixel(5, 8) | 0xFF000000u,
              Drawn(texels.pixel(CharsetBitmap::CellOrigin(66) + QPoint(5, 8)), qRgb(255, 0, 255)));
}

TEST_F(GameFontWindowTest, TheGameMenuSwitchesBetweenTheGamesFontAndTheBuiltInArt) {
    // Written before the mode is chosen, so that the data is there when its font is looked for.
    ASSERT_TRUE(WriteQuake3Data(games_.filePath(QStringLiteral("games/quake3")), FontTexels(3)));
    Action(QStringLiteral("Q3A"))->trigger();
    QAction* folder = Action(QStringLiteral("GameFolder"));
    QAction* game_font = Action(QStringLiteral("GameFont"));
    QAction* built_in = Action(QStringLiteral("BuiltInArt"));
    // At most one of the two choices is ticked. In a mode without a game font both are greyed and
    // unticked, which is why built_in also depends on enabled.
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
    // The items stay enabled although no font was found, so the user can still point to a folder.
    expect_items(true, false);
    // The generic art has no game font.
    Action(QStringLiteral("ICQ"))->trigger();
    expect_items(false, false);

    // Game folder… in the Quake II mode: the game's font from the folder picked.
    Action(QStringLiteral("Quake2"))->trigger();
    QTemporaryDir quake2;
    ASSERT_TRUE(WriteQuake2Data(quake2.path()));
    // This folder lies outside the places searched, so the font can come from nowhere but the
    // answer queued here.
    services_.QueueFile(quake2.path());
    folder->trigger();
    expect_items(true, true);
    // The texels are drawn at double size: pixel 2 of the top row comes from texel 1, hence the
    // pattern index for (1, 0) of cell 65.
    EXPECT_EQ(Map().pixel(CharsetBitmap::CellOrigin(65) + QPoint(2, 0)) | 0xFF000000u,
              DistinctPalette()[PatternIndex(65, 1, 0)]);
    EXPECT_TRUE(services_.messages.empty());
}

// A switch of font reaches every view at once: the preview (and the bitmap exported from it),
// the glyph view and the map; each placed glyph keeps its own colour.
TEST_F(GameFontWindowTest, EveryViewFollowsASwitchOfFontAtOnce) {
    const QImage texels = FontTexels(3);
    ASSERT_TRUE(WriteQuake3Data(games_.filePath(QStringLiteral("games/quake3")), texels));
    Action(QStringLiteral("Q3A"))->trigger();
    ClickCell(65);
    ClickColour(1);  // Red, ^1
    ClickCell(66);
    // Done after the clicks, because the glyph view follows the pointer and each click moves it.
    MoveTo(QStringLiteral("CharMapBG"), CharacterMap::CellRect(67).center());
    const auto glyph_in_box = [&](int slot) {
        return window_->PreviewImage().copy(
            QRect(PreviewStrip::GlyphBoxRect(slot).topLeft(), QSize(16, 16)));
    };
    // Slot 1 was filled before red was chosen and slot 2 after it, so one is compared with the
    // white charset and the other with the red. The map and the glyph view follow the current
    // colour, red.
    const auto shown = [&](const CharsetBitmap& white, const CharsetBitmap& red) {
        EXPECT_EQ(glyph_in_box(1), white.Glyph(CharsetBitmap::CellOrigin(65)));
        EXPECT_EQ(glyph_in_box(2), red.Glyph(CharsetBitmap::CellOrigin(66)));
        EXPECT_EQ(Find(QStringLiteral("RegViewChar"))
                      ->grab()
                      .toImage()
                      .copy(0, 0, 16, 16)
                      .convertToFormat(QImage::Format_RGB32),
                  red.Glyph(CharsetBitmap::CellOrigin(67)));
        // A cell away from the hover frame.
        EXPECT_EQ(Map()
                      .copy(QRect(CharsetBitmap::CellOrigin(65), QSize(16, 16)))
                      .convertToFormat(QImage::Format_RGB32),
                  red.Glyph(CharsetBitmap::CellOrigin(65)));
    };
    // Built straight from the texels, without the font finder, so the expected pixels do not
    // depend on the search being tested. 7 and 1 are the codes of white and red.
    const GameFont font = GameFont::Tinted(texels);
    shown(font.Charset(7), font.Charset(1));

    Action(QStringLiteral("BuiltInArt"))->trigger();
    const auto built_in = [&](const char* relative) {
        return *CharsetBitmap::Load(data_dir_.filePath(QLatin1String(relative))).bitmap;
    };
    shown(built_in("q3a/q3-white.bmp"), built_in("q3a/q3-red.bmp"));
    Action(QStringLiteral("GameFont"))->trigger();
    shown(font.Charset(7), font.Charset(1));
    EXPECT_TRUE(services_.messages.empty());
}

// Game data that cannot be read is told on the name check's line, not in a box; opening the
// line's details tells everything once, and the note goes.
TEST_F(GameFontWindowTest, PlacesPassedOverAreToldOnTheNameCheckLine) {
    ASSERT_TRUE(WriteQuake3Data(games_.filePath(QStringLiteral("games/openarena")), FontTexels(4)));
    const QString bad = places_.home + QStringLiteral("/.q3a/baseq3/pak0.pk3");
    ASSERT_TRUE(WriteBytes(bad, "PK not a zip"));
    Action(QStringLiteral("Q3A"))->trigger();
    EXPECT_TRUE(services_.messages.empty());
    // The broken archive does not end the search: the good data under the other root is still
    // used.
    EXPECT_TRUE(MapShows(Map(), {}, FontTexels(4), qRgb(255, 255, 255)));
    auto* line = Find<NameCheckLine>(QStringLiteral("NameCheck"));
    EXPECT_TRUE(line->Summary().startsWith(
        QStringLiteral("Skipped 1 place while looking for the Quake III Arena font: ") +
        QDir::toNativeSeparators(bad)))
        << line->Summary().toStdString();
    // Another colour of the same mode neither raises a box nor clears the note.
    ClickColour(1);
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(editor_.Mode().color_code, "^1");
    EXPECT_TRUE(line->ShowsNote());

    ClickAt(line, QPoint(line->width() / 2, line->height() / 2));
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.indexOf(QStringLiteral("not a zip archive")), -1)
        << services_.messages[0].text.toStdString();
    // The details count as read once they have been opened, so the note does not come back with
    // the next colour.
    EXPECT_FALSE(line->ShowsNote());
    EXPECT_TRUE(line->Summary().isEmpty());
    ClickColour(2);
    EXPECT_FALSE(line->ShowsNote());
    EXPECT_EQ(services_.messages.size(), 1u);
}

}  // namespace
}  // namespace glyphwick::testing
