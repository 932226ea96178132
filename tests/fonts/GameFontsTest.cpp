#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "fonts/GameFonts.h"
#include "games/GlyphTables.h"
#include "input/NameHistory.h"
#include "modes/GameModes.h"
#include "platform/AppSettings.h"
#include "support/FakeServices.h"
#include "support/GameDataFiles.h"
#include "support/TestCharsets.h"
#include "support/Unprivileged.h"

namespace glyphwick {
namespace {

using namespace testing;  // NOLINT: the builders of game files

// The colour the engine draws a texel channel in over black: t * c * a, rounded.
int Drawn(int texel, int colour, int alpha) {
    return static_cast<int>(std::lround(texel * (colour / 255.0) * alpha / 255.0));
}

QRgb Tinted(QRgb texel, QRgb colour) {
    const int alpha = qAlpha(texel);
    return qRgb(Drawn(qRed(texel), qRed(colour), alpha),
                Drawn(qGreen(texel), qGreen(colour), alpha),
                Drawn(qBlue(texel), qBlue(colour), alpha));
}

// Counts the pixels of surface that differ from expected(x, y) and names the first.
template <typename Expected>
::testing::AssertionResult EveryPixel(const QImage& surface, Expected expected) {
    int wrong = 0;
    QString first;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb want = expected(x, y);
            if (surface.pixel(x, y) != (want | 0xFF000000u)) {
                if (wrong++ == 0) {
                    first = QStringLiteral("(%1, %2) is %3, not %4")
                                .arg(x)
                                .arg(y)
                                .arg(surface.pixel(x, y), 8, 16)
                                .arg(want | 0xFF000000u, 8, 16);
                }
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " pixels differ; " << first.toStdString();
}

TEST(GameFontLoaderTest, QuakeFamilyCellsShowTheIndicesTheyWereBuiltFrom) {
    struct Case {
        GameFamily family;
        bool (*write)(const QString&);
        int columns;      // glyphs to a row in the game's picture
        int transparent;  // the index drawn black
        const char* source;
    };
    const Case cases[] = {
        {GameFamily::kQuake, WriteQuakeData, 16, 0, "gfx.wad in "},
        {GameFamily::kQuake2, WriteQuake2Data, 16, 255, "pics/conchars.pcx in "},
        {GameFamily::kHexen2, WriteHexen2Data, 32, 0, "gfx/menu/conchars.lmp in "},
    };
    const Palette palette = DistinctPalette();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.family).name));
        QTemporaryDir root;
        ASSERT_TRUE(c.write(root.path()));
        const GameFontLoad load = GameFontLoader::Load(c.family, root.path());
        ASSERT_EQ(load.outcome, GameFontLoad::Outcome::kLoaded) << load.error.toStdString();
        EXPECT_TRUE(load.source.startsWith(QLatin1String(c.source))) << load.source.toStdString();
        EXPECT_TRUE(load.source.endsWith(QStringLiteral("pak0.pak")));
        // Byte b's glyph, 8 x 8 at twice the size in cell b; the glyph's pixels were made
        // from b and their place, so a wrong grid, byte or scale shows.
        EXPECT_TRUE(EveryPixel(load.font->Charset(7).Surface(), [&](int x, int y) {
            const int b = (y / 16) * 16 + x / 16;
            const quint8 index = PatternIndex(b, (x % 16) / 2, (y % 16) / 2);
            return index == c.transparent ? qRgb(0, 0, 0) : palette[index];
        }));
        // The colour list is Quake III's; these fonts ignore it.
        EXPECT_EQ(load.font->Charset(1), load.font->Charset(7));
    }
}

TEST(GameFontLoaderTest, Quake3FontIsTheLastSortedPk3sTexelsTimesTheEngineColour) {
    QTemporaryDir root;
    const QImage older = FontTexels(1);
    const QImage newest = FontTexels(2);
    ASSERT_TRUE(WriteQuake3Data(root.path(), older, QStringLiteral("pak0.pk3")));
    ASSERT_TRUE(WriteQuake3Data(root.path(), newest, QStringLiteral("pak6-patch.pk3")));
    ASSERT_TRUE(WriteBytes(root.filePath("baseq3/zz-maps.pk3"), ZipBytes({{"maps/a.bsp", "x"}})));

    // The game's folder, its base folder and a mod folder beside it all lead there.
    QDir(root.path()).mkdir(QStringLiteral("mymod"));
    for (const QString& location : {root.path(), root.filePath("baseq3"), root.filePath("mymod")}) {
        const GameFontLoad load = GameFontLoader::Load(GameFamily::kQuake3Arena, location);
        ASSERT_EQ(load.outcome, GameFontLoad::Outcome::kLoaded) << location.toStdString();
        EXPECT_EQ(load.source, "gfx/2d/bigchars.tga in " + QDir::toNativeSeparators(root.filePath(
                                                               "baseq3/pak6-patch.pk3")));
        const struct {
            int colour;
            QRgb rgb;
        } colours[] = {{7, qRgb(255, 255, 255)}, {1, qRgb(255, 0, 0)}, {5, qRgb(0, 255, 255)}};
        // Each colour asked twice: the second time from the charset the font kept.
        for (const auto& [colour, rgb] : colours) {
            for (int time = 1; time <= 2; ++time) {
                EXPECT_TRUE(
                    EveryPixel(load.font->Charset(colour).Surface(),
                               [&](int x, int y) { return Tinted(newest.pixel(x, y), rgb); }))
                    << "colour " << colour << ", time " << time;
            }
        }
    }
    // An archive named directly gives its own font.
    const GameFontLoad direct =
        GameFontLoader::Load(GameFamily::kQuake3Arena, root.filePath("baseq3/pak0.pk3"));
    ASSERT_EQ(direct.outcome, GameFontLoad::Outcome::kLoaded);
    EXPECT_TRUE(EveryPixel(direct.font->Charset(7).Surface(), [&](int x, int y) {
        return Tinted(older.pixel(x, y), qRgb(255, 255, 255));
    }));
    // A loose file in the base folder comes before every pk3, as in the engine.
    ASSERT_TRUE(WriteBytes(root.filePath("baseq3/gfx/2d/bigchars.tga"),
                           TgaBytes(FontTexels(3), 10, 32, true)));
    const GameFontLoad loose = GameFontLoader::Load(GameFamily::kQuake3Arena, root.path());
    ASSERT_EQ(loose.outcome, GameFontLoad::Outcome::kLoaded);
    EXPECT_EQ(loose.font->Picture(), FontTexels(3));
    // Nothing there.
    QTemporaryDir empty;
    EXPECT_EQ(GameFontLoader::Load(GameFamily::kQuake3Arena, empty.path()).outcome,
              GameFontLoad::Outcome::kNotFound);
}

// A glyph drawn again alone must be the very cell of the whole charset in that colour: the
// same blend, the black outline kept inside its cell, the cell found at its own place.
TEST(GameFontLoaderTest, AGlyphDrawnAloneIsItsCellOfTheWholeCharset) {
    QImage texels(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Ink against the cell edges and faint texels, different in every cell.
            const int alpha = (x * 7 + y * 13) % 5 == 0 ? 255 : (x + y) % 3 == 0 ? 90 : 0;
            texels.setPixel(x, y, qRgba((x * 3) % 256, (y * 5) % 256, (x ^ y) % 256, alpha));
        }
    }
    const GameFont font = GameFont::Tinted(texels);
    const CharsetBitmap white = font.Charset(7);
    const QRgb tints[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 110, 0), qRgb(17, 200, 90)};
    for (const QRgb tint : tints) {
        const CharsetBitmap whole = font.TintedCharset(tint);
        const CharsetBitmap white_whole = GameFont::TintWhiteArt(white, tint);
        for (const int cell : {0, 15, 16, 65, 240, 255}) {
            SCOPED_TRACE(::testing::Message()
                         << "tint " << std::hex << tint << std::dec << " cell " << cell);
            QImage glyph;
            font.TintedGlyph(tint, cell, glyph);
            EXPECT_EQ(glyph, whole.Glyph(CharsetBitmap::CellOrigin(cell)));
            QImage white_glyph(3, 3, QImage::Format_ARGB32);  // a glyph of other shape first
            GameFont::TintWhiteGlyph(white, tint, cell, white_glyph);
            EXPECT_EQ(white_glyph, white_whole.Glyph(CharsetBitmap::CellOrigin(cell)));
        }
    }
}

TEST(GameFontLoaderTest, BlackGlyphsGetAGreyOutlineInsideTheirCell) {
    QImage texels(256, 256, QImage::Format_ARGB32);
    texels.fill(0);
    const QPoint a = CharsetBitmap::CellOrigin(65);
    for (const QPoint& ink :
         {QPoint(5, 5), QPoint(6, 5), QPoint(5, 6), QPoint(6, 6), QPoint(15, 9)}) {
        texels.setPixel(a + ink, qRgba(200, 200, 200, 255));
    }
    texels.setPixel(a + QPoint(10, 1), qRgba(255, 255, 255, 100));  // faint: not ink
    const CharsetBitmap black = GameFont::Tinted(texels).Charset(0);
    const QRgb grey = qRgb(144, 144, 144);
    const QRgb none = qRgb(0, 0, 0);
    const struct {
        QPoint at;
        QRgb colour;
    } expected[] = {
        {{5, 5}, none}, {{6, 6}, none},  {{4, 4}, grey},   {{7, 7}, grey},
        {{4, 6}, grey}, {{3, 3}, none},  {{8, 8}, none},   {{10, 1}, none},
        {{9, 0}, none}, {{14, 8}, grey}, {{15, 10}, grey}, {{15, 9}, none},
    };
    for (const auto& [at, colour] : expected) {
        EXPECT_EQ(black.Surface().pixel(a + at), colour) << at.x() << "," << at.y();
    }
    // The outline stays inside the cell: the next cell's first column is untouched.
    EXPECT_EQ(black.Surface().pixel(CharsetBitmap::CellOrigin(66) + QPoint(0, 9)), none);
    // Other colours follow the rule alone, without an outline.
    EXPECT_EQ(GameFont::Tinted(texels).Charset(2).Surface().pixel(a + QPoint(4, 4)), none);
}

class GameFontModesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        ASSERT_TRUE(WriteDataFolder(data_.path(), 32));
        ASSERT_TRUE(games_.isValid());
        places_.home = games_.filePath("home");
        places_.install_roots = {games_.filePath("usr/share/games")};
        settings_path_ = games_.filePath("settings/glyphwick.ini");
    }

    struct World {
        World(const QString& data_dir, const QString& settings_path, const GameDataPlaces& places)
            : settings(settings_path), fonts(settings, places), modes(editor, services, data_dir) {
            modes.SetGameFonts(&fonts);
        }
        FakeServices services;
        NameEditor editor{services};
        AppSettings settings;
        GameFonts fonts;
        GameModes modes;
    };

    std::unique_ptr<World> Started() {
        auto world = std::make_unique<World>(data_.path(), settings_path_, places_);
        world->modes.StartUp();
        return world;
    }

    QString Installed(const char* game) const {
        return games_.filePath(QStringLiteral("usr/share/games/") + QLatin1String(game));
    }

    QTemporaryDir data_;
    QTemporaryDir games_;
    GameDataPlaces places_;
    QString settings_path_;
};

TEST_F(GameFontModesTest, AnInstalledGameShowsItsFontAndTheChoiceIsRemembered) {
    const QImage texels = FontTexels(4);
    ASSERT_TRUE(WriteQuake3Data(Installed("openarena"), texels));
    const CharsetBitmap white = GameFont::Tinted(texels).Charset(7);
    const CharsetBitmap red = GameFont::Tinted(texels).Charset(1);

    auto w = Started();
    EXPECT_TRUE(w->services.messages.empty());
    EXPECT_EQ(w->editor.Mode().charset, white);
    EXPECT_TRUE(w->modes.ShowsGameFont());
    EXPECT_EQ(w->modes.ArtFamily(), GameFamily::kQuake3Arena);
    // The colour list draws the same font in the engine's colour; glyphs are copied from it.
    w->modes.ChooseColor(1);
    EXPECT_EQ(w->editor.Mode().charset, red);
    EXPECT_EQ(w->editor.Mode().color_code, "^1");
    w->editor.ClickCell(65);
    EXPECT_EQ(w->editor.Slot(1).text, "^1A");
    EXPECT_EQ(w->editor.Slot(1).glyph, red.Glyph(CharsetBitmap::CellOrigin(65)));

    // "Built-in art": the map and the glyph placed from it change, the name's text does
    // not, and the next run remembers it.
    ASSERT_TRUE(w->modes.UseGameFont(false));
    EXPECT_EQ(TagOf(w->editor.Mode().charset.Surface()), TagOfFile("q3a/q3-red.bmp"));
    EXPECT_FALSE(w->modes.ShowsGameFont());
    EXPECT_EQ(w->editor.Mode().color_code, "^1");
    EXPECT_EQ(w->editor.Slot(1).text, "^1A");
    EXPECT_EQ(w->editor.Slot(1).glyph,
              w->editor.Mode().charset.Glyph(CharsetBitmap::CellOrigin(65)));
    w.reset();
    w = Started();
    EXPECT_EQ(TagOf(w->editor.Mode().charset.Surface()), TagOfFile("q3a/q3-white.bmp"));
    EXPECT_FALSE(w->fonts.WantsGameFont(GameFamily::kQuake3Arena));
    // The other games keep their own choice.
    EXPECT_TRUE(w->fonts.WantsGameFont(GameFamily::kQuake));

    ASSERT_TRUE(w->modes.UseGameFont(true));
    EXPECT_EQ(w->editor.Mode().charset, white);
    w.reset();
    w = Started();
    EXPECT_EQ(w->editor.Mode().charset, white);
    EXPECT_TRUE(w->services.messages.empty());
}

TEST_F(GameFontModesTest, GameFolderPointsAtAGameNotFoundOnItsOwn) {
    auto w = Started();
    ASSERT_TRUE(w->modes.Choose(ModeItem::kQuakeWorld));
    // No Quake data anywhere: the built-in art, and asking for the game's font says so.
    EXPECT_EQ(TagOf(w->editor.Mode().charset.Surface()), TagOfFile("qw/quakeworld.bmp"));
    EXPECT_EQ(w->modes.ArtFamily(), GameFamily::kQuake);
    const NameEditor::State editor_before = w->editor.SaveState();
    EXPECT_FALSE(w->modes.UseGameFont(true));
    ASSERT_EQ(w->services.messages.size(), 1u);
    EXPECT_TRUE(w->services.messages[0].text.startsWith("ERROR - No Quake font was found"));
    EXPECT_EQ(w->editor.SaveState(), editor_before);

    // Cancelled: nothing happens.
    EXPECT_FALSE(w->modes.ChooseGameFolder());
    ASSERT_EQ(w->services.file_requests.size(), 1u);
    const FileDialogRequest& request = w->services.file_requests[0];
    EXPECT_EQ(request.kind, FileDialogKind::kFolder);
    EXPECT_EQ(request.title, "Game folder");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].pattern, "*.pak");
    EXPECT_EQ(request.initial_dir, places_.home);

    // A folder without the game's data is refused.
    QTemporaryDir elsewhere;
    w->services.QueueFile(elsewhere.path());
    EXPECT_FALSE(w->modes.ChooseGameFolder());
    ASSERT_EQ(w->services.messages.size(), 2u);
    EXPECT_EQ(w->services.messages[1].text,
              "ERROR - There is no Quake font in \"" + QDir::toNativeSeparators(elsewhere.path()) +
                  "\": gfx.wad is in none of its folders (id1) or archives.");
    EXPECT_EQ(w->editor.SaveState(), editor_before);

    // The game's folder: its font is shown and remembered for the next run.
    QTemporaryDir quake;
    ASSERT_TRUE(WriteQuakeData(quake.path()));
    w->services.QueueFile(quake.path());
    ASSERT_TRUE(w->modes.ChooseGameFolder());
    const CharsetBitmap font =
        GameFontLoader::Load(GameFamily::kQuake, quake.path()).font->Charset(7);
    EXPECT_EQ(w->editor.Mode().charset, font);
    EXPECT_TRUE(w->modes.ShowsGameFont());
    EXPECT_EQ(w->modes.ModeLine(), "Mode: Quake (1)/QuakeWorld");
    w.reset();
    w = Started();
    EXPECT_EQ(w->fonts.PickedFolder(GameFamily::kQuake), quake.path());
    ASSERT_TRUE(w->modes.Choose(ModeItem::kRivCtfVikingServerMod));  // the QuakeWorld charset
    EXPECT_EQ(w->editor.Mode().charset, font);
    EXPECT_EQ(w->editor.Mode().glyph_table, HexadecimalTable());
    // The dialog opens where the game was picked.
    w->modes.ChooseGameFolder();
    EXPECT_EQ(w->services.file_requests.back().initial_dir, quake.path());
}

TEST_F(GameFontModesTest, OnlyTheArtOfAGameCanBeReplaced) {
    ASSERT_TRUE(WriteQuake3Data(Installed("quake3"), FontTexels(5)));
    auto w = Started();
    const QString mod = data_.filePath("mod.bmp");
    ASSERT_TRUE(MakeCharset(77).save(mod, "BMP"));
    w->services.QueueFile(mod);
    ASSERT_TRUE(w->modes.Choose(ModeItem::kQuakeWorldMod));
    EXPECT_FALSE(w->modes.ArtFamily().has_value());
    EXPECT_FALSE(w->modes.ShowsGameFont());
    const NameEditor::State before = w->editor.SaveState();
    EXPECT_FALSE(w->modes.UseGameFont(true));
    EXPECT_FALSE(w->modes.UseGameFont(false));
    EXPECT_FALSE(w->modes.ChooseGameFolder());
    EXPECT_EQ(w->editor.SaveState(), before);
    EXPECT_EQ(w->services.file_requests.size(), 1u);  // the MOD's own
    // The colour list brings the game's font back in the Quake III table's mode.
    w->modes.ChooseColor(0);
    EXPECT_TRUE(w->modes.ShowsGameFont());
    ASSERT_TRUE(w->modes.Choose(ModeItem::kStarCraft));
    EXPECT_FALSE(w->modes.ArtFamily().has_value());
    EXPECT_EQ(TagOf(w->editor.Mode().charset.Surface()), TagOfFile("generic/ascii.bmp"));
    EXPECT_TRUE(w->services.messages.empty());
}

TEST_F(GameFontModesTest, APickedFolderComesFirstAndIsPassedOverOnceGone) {
    ASSERT_TRUE(WriteQuake3Data(Installed("quake3"), FontTexels(6)));
    QTemporaryDir picked;
    ASSERT_TRUE(WriteQuake3Data(picked.path(), FontTexels(7)));
    {
        AppSettings settings(settings_path_);
        settings.SetGameFolder(QStringLiteral("q3a"), picked.path());
        QString error;
        ASSERT_TRUE(settings.Save(&error));
    }
    EXPECT_EQ(Started()->editor.Mode().charset, GameFont::Tinted(FontTexels(7)).Charset(7));
    ASSERT_TRUE(picked.remove());
    auto w = Started();
    EXPECT_EQ(w->editor.Mode().charset, GameFont::Tinted(FontTexels(6)).Charset(7));
    EXPECT_TRUE(w->services.messages.empty());
}

// Game data that cannot be read or used is passed over for the next good copy along the
// game's search, and told in the font note. A folder picked with "Game folder…" holding
// nothing but the bad copy is refused with a message naming the file and the fault, and the
// mode, the map and the name stay as they were.
TEST_F(GameFontModesTest, BadGameDataIsPassedOverForTheNextGoodCopy) {
    const QImage texels = FontTexels(8);
    const QByteArray tga = TgaBytes(texels, 2, 32, false);
    const QByteArray good_pk3 = ZipBytes({{"gfx/2d/bigchars.tga", tga}});
    QByteArray corrupt_pk3 = good_pk3;
    for (qsizetype i = 60; i < 70; ++i) {
        corrupt_pk3[i] = static_cast<char>(corrupt_pk3[i] ^ 0x33);
    }
    QByteArray odd_depth = tga;
    odd_depth[16] = 16;
    const QByteArray palette = PaletteBytes(DistinctPalette());
    const QByteArray conchars = PatternGlyphs(128, 128, 16).indices;
    const QByteArray wad = Wad2Bytes({{"CONCHARS", conchars}});
    QByteArray pointing_past = PakBytes({{"gfx.wad", wad}, {"gfx/palette.lmp", palette}});
    pointing_past.replace(pointing_past.size() - 128 + 60, 4, Le32(wad.size() + 1000));
    struct Case {
        const char* what;
        ModeItem item;
        const char* file;  // in a mod folder searched before the game's base folder
        QByteArray bytes;
        const char* message;
        // The glyphs in it are good and are drawn with the palette found behind it.
        bool glyphs_from_mod = false;
    };
    const Case cases[] = {
        {"truncated pk3", ModeItem::kQuake3Arena, "zz.pk3", good_pk3.left(good_pk3.size() / 2),
         "zz.pk3: it is not a zip archive"},
        {"corrupt pk3", ModeItem::kQuake3Arena, "zz.pk3", corrupt_pk3, "is corrupt"},
        {"zip bomb", ModeItem::kQuake3Arena, "zz.pk3",
         ZipBytes({{"gfx/2d/bigchars.tga", QByteArray(9 << 20, '\0')}}),
         "its entry \"gfx/2d/bigchars.tga\" declares 9437184 bytes (at most 8388608 are read)"},
        {"odd TGA depth", ModeItem::kQuake3Arena, "zz.pk3",
         ZipBytes({{"gfx/2d/bigchars.tga", odd_depth}}),
         "zz.pk3: it is a TGA picture of 16 bits per pixel"},
        {"font of the wrong size", ModeItem::kQuake3Arena, "gfx/2d/bigchars.tga",
         TgaBytes(texels.copy(0, 0, 128, 256), 2, 32, false),
         "bigchars.tga: the font is 128 x 256 pixels, not 256 x 256"},
        {"truncated pak", ModeItem::kQuakeWorld, "pak0.pak",
         PakBytes({{"gfx.wad", wad}}).chopped(1), "pak0.pak: its directory (64 bytes at byte"},
        {"entry past the end", ModeItem::kQuakeWorld, "pak0.pak", pointing_past,
         "pak0.pak: its entry \"gfx.wad\" ("},
        {"huge declared size", ModeItem::kQuakeWorld, "pak0.pak",
         PakBytes({{"gfx.wad", QByteArray(9 << 20, 'w')}}),
         "its entry \"gfx.wad\" declares 9437184 bytes (at most 8388608 are read)"},
        {"lump of the wrong size", ModeItem::kRivCtfVikingServerMod, "pak0.pak",
         PakBytes({{"gfx.wad", Wad2Bytes({{"CONCHARS", conchars.left(16000)}})},
                   {"gfx/palette.lmp", palette}}),
         "its CONCHARS lump is 16000 bytes, not 16384 (128 x 128)"},
        {"huge lump count", ModeItem::kQuakeWorld, "gfx.wad",
         wad.left(4) + Le32(0x7FFFFFFF) + wad.mid(8), "lies outside the file"},
        {"PCX of the wrong size", ModeItem::kQuake2, "pak0.pak",
         PakBytes({{"pics/conchars.pcx", PcxBytes(PatternGlyphs(64, 64, 8), DistinctPalette())}}),
         "the font is 64 x 64 pixels, not 128 x 128"},
        {"truncated PCX", ModeItem::kQuake2, "pics/conchars.pcx",
         PcxBytes(PatternGlyphs(128, 128, 16), DistinctPalette()).left(2000) + palette,
         "conchars.pcx: its picture data ends after"},
        {"Hexen II lump of the wrong size", ModeItem::kHexen2, "gfx/menu/conchars.lmp",
         QByteArray(32767, '\x01'), "it is 32767 bytes, not 32768 (256 x 128)"},
        {"palette of the wrong size", ModeItem::kHexen2, "pak0.pak",
         PakBytes({{"gfx/menu/conchars.lmp", QByteArray(32768, '\x01')},
                   {"gfx/palette.lmp", palette.left(700)}}),
         "a palette is 768 bytes, this one 700", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameFamily family = *FamilyOfMode(c.item);
        QTemporaryDir game;
        const QString mod = game.filePath("mod");
        ASSERT_TRUE(WriteBytes(mod + '/' + QLatin1String(c.file), c.bytes));
        auto w = Started();
        ASSERT_TRUE(w->modes.Choose(c.item));
        w->editor.ClickCell(40);
        const NameEditor::State editor_before = w->editor.SaveState();
        const GameModes::State modes_before = w->modes.SaveState();

        // Alone, the bad copy makes the folder useless: refused, saying what is wrong.
        w->services.QueueFile(mod);
        EXPECT_FALSE(w->modes.ChooseGameFolder());
        ASSERT_EQ(w->services.messages.size(), 1u);
        const QString text = w->services.messages[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR - Could not read the %1 font from ")
                                        .arg(QLatin1String(InfoOf(family).name.data()))))
            << text.toStdString();
        EXPECT_NE(text.indexOf(QDir::toNativeSeparators(mod)), -1) << text.toStdString();
        EXPECT_NE(text.indexOf(QLatin1String(c.message)), -1) << text.toStdString();
        EXPECT_EQ(w->editor.SaveState(), editor_before);
        EXPECT_EQ(w->modes.SaveState(), modes_before);
        EXPECT_FALSE(w->modes.FontNoteNow().has_value());

        // With the game's own data behind it, the folder gives the good font; the bad copy
        // is told in the note.
        switch (family) {
            case GameFamily::kQuake3Arena:
            case GameFamily::kOpenArena:
                ASSERT_TRUE(WriteQuake3Data(game.path(), texels));
                break;
            case GameFamily::kQuake:
                ASSERT_TRUE(WriteQuakeData(game.path()));
                break;
            case GameFamily::kQuake2:
                ASSERT_TRUE(WriteQuake2Data(game.path()));
                break;
            case GameFamily::kHexen2:
                ASSERT_TRUE(WriteHexen2Data(game.path()));
                break;
        }
        w->services.QueueFile(mod);
        ASSERT_TRUE(w->modes.ChooseGameFolder());
        EXPECT_EQ(w->services.messages.size(), 1u);
        EXPECT_TRUE(w->modes.ShowsGameFont());
        const GameFontLoad good =
            GameFontLoader::Load(family, c.glyphs_from_mod ? mod : game.path());
        ASSERT_EQ(good.outcome, GameFontLoad::Outcome::kLoaded);
        EXPECT_EQ(w->editor.Mode().charset, good.font->Charset(7));
        const std::optional<GameModes::FontNote> note = w->modes.FontNoteNow();
        ASSERT_TRUE(note.has_value());
        EXPECT_NE(note->summary.indexOf(QLatin1String(c.message)), -1)
            << note->summary.toStdString();
        EXPECT_NE(note->details.indexOf(QDir::toNativeSeparators(mod)), -1)
            << note->details.toStdString();
    }
}

// Each game's data is searched once a run: colours and modes of the game draw from the font
// found then, even when the disk changed since; "The game's font" searches again.
TEST_F(GameFontModesTest, EachGameIsSearchedOnceARunAndAgainWhenAsked) {
    const QImage texels = FontTexels(9);
    ASSERT_TRUE(WriteQuake3Data(Installed("quake3"), texels));
    auto w = Started();
    ASSERT_TRUE(w->modes.ShowsGameFont());
    ASSERT_TRUE(QDir(Installed("quake3")).removeRecursively());
    const GameFont font = GameFont::Tinted(texels);

    w->modes.ChooseColor(1);
    EXPECT_EQ(w->editor.Mode().color_code, "^1");
    EXPECT_EQ(w->editor.Mode().charset, font.Charset(1));
    ASSERT_TRUE(w->modes.Choose(ModeItem::kIoquake3));
    w->modes.ChooseColor(w->modes.RowOfCode("^3"));
    EXPECT_EQ(w->editor.Mode().charset, font.TintedCharset(qRgb(255, 255, 0)));
    ASSERT_TRUE(w->modes.Choose(ModeItem::kQuake3Arena));
    EXPECT_EQ(w->editor.Mode().charset, font.Charset(7));
    EXPECT_TRUE(w->services.messages.empty());

    // Asked for, the font is looked for again, and it is gone.
    EXPECT_FALSE(w->modes.UseGameFont(true));
    ASSERT_EQ(w->services.messages.size(), 1u);
    EXPECT_TRUE(w->services.messages[0].text.startsWith("ERROR - No Quake III Arena font"));
    EXPECT_EQ(w->editor.Mode().charset, font.Charset(7));
    // Put back, it is found when asked for.
    const QImage other = FontTexels(10);
    ASSERT_TRUE(WriteQuake3Data(Installed("quake3"), other));
    ASSERT_TRUE(w->modes.UseGameFont(true));
    EXPECT_EQ(w->editor.Mode().charset, GameFont::Tinted(other).Charset(7));
}

// The search for the start-up's font, run ahead on a thread of its own while the window is
// built, is the search StartUp would run. What drops a search drops one still running too: a
// search again (after a folder was picked), a location for this run, a kept folder.
TEST_F(GameFontModesTest, TheStartFontSearchedAheadIsTheOneStartUpFinds) {
    const QImage texels = FontTexels(11);
    ASSERT_TRUE(WriteQuake3Data(Installed("openarena"), texels));
    const auto family = GameFamily::kQuake3Arena;
    auto plain = Started();
    World ahead(data_.path(), settings_path_, places_);
    ahead.modes.SearchStartFontAhead();
    ahead.modes.StartUp();
    EXPECT_EQ(ahead.editor.Mode().charset, GameFont::Tinted(texels).Charset(7));
    EXPECT_EQ(ahead.editor.Mode().charset, plain->editor.Mode().charset);
    ASSERT_NE(ahead.fonts.Searched(family), nullptr);
    EXPECT_EQ(ahead.fonts.Searched(family)->source, plain->fonts.Searched(family)->source);
    // Asked what was found while the search still runs, the answer waits for it.
    World waiting(data_.path(), settings_path_, places_);
    waiting.fonts.SearchAhead(family, 7);
    const GameFontLoad* searched = waiting.fonts.Searched(family);
    ASSERT_NE(searched, nullptr);
    EXPECT_EQ(searched->outcome, GameFontLoad::Outcome::kLoaded);

    // Not among the usual places: only what follows the search ahead finds it.
    const QString elsewhere = games_.filePath("elsewhere");
    const QImage newer = FontTexels(12);
    ASSERT_TRUE(WriteQuake3Data(elsewhere, newer));
    const struct {
        const char* what;
        std::function<void(GameFonts&)> drop;
    } drops[] = {
        {"searched again",
         [&](GameFonts& fonts) {
             QString error;
             ASSERT_TRUE(fonts.Remember(family, true, elsewhere, &error));
             fonts.SearchAgain(family);
         }},
        {"a location for this run",
         [&](GameFonts& fonts) { fonts.UseForThisRun(family, elsewhere); }},
        {"a kept folder",
         [&](GameFonts& fonts) { fonts.Keep(family, GameFontLoader::Load(family, elsewhere)); }},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        World w(data_.path(), games_.filePath(QLatin1String(drop.what) + ".ini"), places_);
        w.fonts.SearchAhead(family, 7);
        drop.drop(w.fonts);
        const GameFontLoad& found = w.fonts.Find(family);
        ASSERT_EQ(found.outcome, GameFontLoad::Outcome::kLoaded);
        EXPECT_EQ(found.font->Charset(7), GameFont::Tinted(newer).Charset(7));
    }
}

// What cannot be read at start-up (a damaged archive, a FIFO where an archive or the font
// should be, a folder a game run as root left behind) gives way to the next game's font: no
// message box, the font note tells it once, and colour clicks neither repeat it nor fail.
TEST_F(GameFontModesTest, AtStartUpAnUnreadablePlaceGivesWayToTheNextOne) {
    const QImage texels = FontTexels(11);
    ASSERT_TRUE(WriteQuake3Data(Installed("openarena"), texels, QStringLiteral("pak6.pk3")));
    const QString home_base = places_.home + "/.q3a/baseq3";
    const auto fifo = [](const QString& path) {
        return QDir().mkpath(QFileInfo(path).path()) &&
               ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    };
    struct Case {
        const char* what;
        QString bad;
        std::function<bool(const QString&)> make;
        const char* error;
        bool unprivileged = false;
    };
    const Case cases[] = {
        {"damaged pk3", home_base + "/pak0.pk3",
         [](const QString& path) { return WriteBytes(path, "PK not really"); },
         "not a zip archive"},
        {"FIFO named like a pk3", home_base + "/zz.pk3", fifo, "not a regular file"},
        {"FIFO in place of the font", home_base + "/gfx/2d/bigchars.tga", fifo,
         "not a regular file"},
        {"folder only root can read", home_base,
         [](const QString& path) {
             return QDir().mkpath(path) &&
                    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
         },
         "the folder cannot be read", true},
    };
    // What the program shows: message boxes, whether the map is the good font, the note, and
    // the same after a click on Red.
    const auto run = [&]() -> QString {
        QStringList seen;
        auto w = Started();
        const GameFont font = GameFont::Tinted(texels);
        const std::optional<GameModes::FontNote> note = w->modes.FontNoteNow();
        seen << QString::number(w->services.messages.size())
             << QString::number(w->editor.Mode().charset == font.Charset(7))
             << (note ? note->summary : QString());
        w->modes.DismissFontNote();
        w->modes.ChooseColor(1);
        seen << QString::number(w->services.messages.size())
             << QString::fromStdString(w->editor.Mode().color_code)
             << QString::number(w->editor.Mode().charset == font.Charset(1))
             << QString::number(w->modes.FontNoteNow().has_value());
        return seen.join('|');
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(places_.home).removeRecursively() || !QFileInfo::exists(places_.home));
        ASSERT_TRUE(c.make(c.bad));
        std::optional<QString> seen;
        if (c.unprivileged) {
            // The child runs as a user without privileges: the folders it reads must be open.
            for (const QString& dir : {data_.path(), games_.path()}) {
                ASSERT_TRUE(QFile::setPermissions(
                    dir, QFile::permissions(dir) | QFileDevice::ReadOther | QFileDevice::ExeOther));
            }
            seen = RunUnprivileged(run);
        } else {
            seen = run();
        }
        ASSERT_TRUE(seen.has_value());
        const QStringList parts = seen->split('|');
        ASSERT_EQ(parts.size(), 7) << seen->toStdString();
        EXPECT_EQ(parts[0], "0") << "a message box at start-up";
        EXPECT_EQ(parts[1], "1") << "the map is not OpenArena's font";
        // No translator is loaded here, so the source text's plural form shows.
        EXPECT_TRUE(
            parts[2].startsWith("Skipped 1 places while looking for the Quake III Arena font: " +
                                QDir::toNativeSeparators(c.bad) + ": "))
            << parts[2].toStdString();
        EXPECT_NE(parts[2].indexOf(QLatin1String(c.error)), -1) << parts[2].toStdString();
        EXPECT_EQ(parts.mid(3).join('|'), "0|^1|1|0") << seen->toStdString();
        QFile::setPermissions(
            c.bad, QFile::permissions(c.bad) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
}

// Placed glyphs follow a change of font at once, each drawn from the new font in its own
// colour, and undo and redo bring glyphs back in the font the map shows.
TEST_F(GameFontModesTest, SwitchingTheFontRedrawsEveryPlacedGlyphInItsOwnColour) {
    const QImage texels = FontTexels(12);
    ASSERT_TRUE(WriteQuake3Data(Installed("quake3"), texels));
    ASSERT_TRUE(WriteQuakeData(Installed("quake")));
    const GameFont quake3 = GameFont::Tinted(texels);
    const GameFont quake = *GameFontLoader::Load(GameFamily::kQuake, Installed("quake")).font;
    const auto bitmap = [&](std::string_view relative) {
        return *CharsetBitmap::Load(data_.filePath(QString::fromLatin1(
                                        relative.data(), static_cast<qsizetype>(relative.size()))))
                    .bitmap;
    };
    const auto built_in_tint = [&](QRgb rgb) {
        return qRed(rgb) + qGreen(rgb) + qBlue(rgb) == 0
                   ? bitmap("q3a/q3-black.bmp")
                   : GameFont::TintWhiteArt(bitmap("q3a/q3-white.bmp"), rgb);
    };
    struct Placed {
        const char* code;  // the colour clicked before the glyph, or nullptr
        int cell;
        QRgb rgb;
    };
    struct Case {
        const char* what;
        ModeItem item;
        std::vector<Placed> placed;
        std::function<CharsetBitmap(const Placed&)> game_font;
        std::function<CharsetBitmap(const Placed&)> built_in;
    };
    const Case cases[] = {
        {"Quake III Arena's colour list",
         ModeItem::kQuake3Arena,
         {{nullptr, 0, qRgb(255, 255, 255)},
          {"^1", 1, qRgb(255, 0, 0)},
          {"^0", 16, qRgb(0, 0, 0)},
          {"^4", 17, qRgb(0, 0, 255)}},
         [&](const Placed& p) { return quake3.TintedCharset(p.rgb); },
         [&](const Placed& p) {
             for (const ColorEntry& entry : kColorList) {
                 if (p.code != nullptr ? entry.code == p.code : entry.code == "^7") {
                     return bitmap(entry.bitmap);
                 }
             }
             return CharsetBitmap();
         }},
        {"a game played today",
         ModeItem::kIoquake3,
         {{nullptr, 0, qRgb(255, 255, 255)},
          {"^1", 1, qRgb(255, 0, 0)},
          {"^0", 16, qRgb(0, 0, 0)},
          {"^6", 17, qRgb(255, 0, 255)}},
         [&](const Placed& p) { return quake3.TintedCharset(p.rgb); },
         [&](const Placed& p) { return built_in_tint(p.rgb); }},
        {"Quake",
         ModeItem::kQuakeWorld,
         {{nullptr, 0, 0}, {nullptr, 1, 0}, {nullptr, 16, 0}},
         [&](const Placed&) { return quake.Charset(7); },
         [&](const Placed&) { return bitmap(kQuakeWorldBitmap); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = Started();
        ASSERT_TRUE(w->modes.Choose(c.item));
        ASSERT_TRUE(w->modes.ShowsGameFont());
        NameHistory history(w->editor, w->modes);
        for (const Placed& p : c.placed) {
            if (p.code != nullptr) {
                w->modes.ChooseColor(w->modes.RowOfCode(p.code));
            }
            history.Record("Place", [&] { w->editor.ClickCell(p.cell); });
        }
        const auto shows = [&](const std::function<CharsetBitmap(const Placed&)>& font,
                               std::size_t count) {
            for (std::size_t i = 0; i < c.placed.size(); ++i) {
                const NameSlot& slot = w->editor.Slot(static_cast<int>(i) + 1);
                if (i >= count) {
                    EXPECT_TRUE(slot.glyph.isNull()) << "slot " << i + 1;
                    continue;
                }
                const Placed& p = c.placed[i];
                EXPECT_EQ(slot.glyph, font(p).Glyph(CharsetBitmap::CellOrigin(p.cell)))
                    << "slot " << i + 1;
            }
        };
        const std::size_t all = c.placed.size();
        shows(c.game_font, all);
        const auto shown_first = w->editor.SaveState().name_slots;

        ASSERT_TRUE(w->modes.UseGameFont(false));
        shows(c.built_in, all);
        EXPECT_EQ(w->editor.Mode().charset, c.built_in(c.placed.back()));
        history.Undo();
        shows(c.built_in, all - 1);
        history.Redo();
        shows(c.built_in, all);

        ASSERT_TRUE(w->modes.UseGameFont(true));
        EXPECT_EQ(w->editor.SaveState().name_slots, shown_first);
        ASSERT_TRUE(w->modes.UseGameFont(false));
        history.Undo();
        ASSERT_TRUE(w->modes.UseGameFont(true));
        history.Redo();
        EXPECT_EQ(w->editor.SaveState().name_slots, shown_first);
        EXPECT_TRUE(w->services.messages.empty());
    }

    // Another game folder: its font, in each glyph's colour.
    auto w = Started();
    w->modes.ChooseColor(1);
    w->editor.ClickCell(1);
    QTemporaryDir picked;
    const QImage other = FontTexels(13);
    ASSERT_TRUE(WriteQuake3Data(picked.path(), other));
    w->services.QueueFile(picked.path());
    ASSERT_TRUE(w->modes.ChooseGameFolder());
    EXPECT_EQ(w->editor.Slot(1).glyph,
              GameFont::Tinted(other).Charset(1).Glyph(CharsetBitmap::CellOrigin(1)));
}

TEST(GameDataPlacesTest, LooksForEachGameInTheUsualFoldersQuake3First) {
    GameDataPlaces places;
    places.home = QStringLiteral("/home/u");
    places.install_roots = {QStringLiteral("/usr/share/games")};
    places.steam_libraries = {QStringLiteral("/home/u/.steam/steam/steamapps/common")};
    const QStringList quake3 = places.Candidates(GameFamily::kQuake3Arena);
    EXPECT_EQ(quake3.mid(0, 6), QStringList({
                                    "/usr/share/games/quake3",
                                    "/usr/share/games/Quake III Arena",
                                    "/usr/share/games/Quake3",
                                    "/usr/share/games/ioquake3",
                                    "/home/u/.steam/steam/steamapps/common/Quake 3 Arena",
                                    "/home/u/.q3a",
                                }));
    EXPECT_LT(quake3.indexOf("/home/u/.config/Quake3"),
              quake3.indexOf("/usr/share/games/openarena"));
    EXPECT_TRUE(quake3.contains("/home/u/.local/share/OpenArena"));
    EXPECT_EQ(places.Candidates(GameFamily::kHexen2),
              QStringList({"/usr/share/games/hexen2", "/usr/share/games/Hexen2",
                           "/usr/share/games/Hexen II",
                           "/home/u/.steam/steam/steamapps/common/Hexen 2", "/home/u/.hexen2"}));
}

TEST(AppSettingsTest, KeepsEachGamesChoiceInItsOwnFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("sub/glyphwick.ini");
    {
        AppSettings settings(file);
        EXPECT_TRUE(settings.UsesGameFont("q3a"));
        EXPECT_EQ(settings.GameFolder("q3a"), QString());
        settings.SetUsesGameFont("q3a", false);
        settings.SetGameFolder("quake2", "/games/q2");
        QString error;
        ASSERT_TRUE(settings.Save(&error)) << error.toStdString();
    }
    AppSettings again(file);
    EXPECT_FALSE(again.UsesGameFont("q3a"));
    EXPECT_TRUE(again.UsesGameFont("quake2"));
    EXPECT_EQ(again.GameFolder("quake2"), "/games/q2");
    EXPECT_EQ(again.FileName(), file);

    // A file that cannot be written says so.
    ASSERT_TRUE(WriteBytes(dir.filePath("plain"), "x"));
    AppSettings blocked(dir.filePath("plain/glyphwick.ini"));
    blocked.SetUsesGameFont("q3a", false);
    QString error;
    EXPECT_FALSE(blocked.Save(&error));
    EXPECT_NE(error.indexOf("cannot be written"), -1) << error.toStdString();
}

}  // namespace
}  // namespace glyphwick
