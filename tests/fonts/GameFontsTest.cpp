#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "fonts/GameFonts.h"
#include "games/GlyphTables.h"
#include "modes/GameModes.h"
#include "platform/AppSettings.h"
#include "support/FakeServices.h"
#include "support/GameDataFiles.h"
#include "support/TestCharsets.h"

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
        for (const auto& [colour, rgb] : colours) {
            EXPECT_TRUE(EveryPixel(load.font->Charset(colour).Surface(),
                                   [&](int x, int y) { return Tinted(newest.pixel(x, y), rgb); }))
                << "colour " << colour;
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

    // "Built-in art": only the map changes, and the next run remembers it.
    const auto placed = w->editor.SaveState().name_slots;
    ASSERT_TRUE(w->modes.UseGameFont(false));
    EXPECT_EQ(TagOf(w->editor.Mode().charset.Surface()), TagOfFile("q3a/q3-red.bmp"));
    EXPECT_FALSE(w->modes.ShowsGameFont());
    EXPECT_EQ(w->editor.Mode().color_code, "^1");
    EXPECT_EQ(w->editor.SaveState().name_slots, placed);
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

// Bad game data is refused with a message naming the file and the fault, and the mode, the
// map and the name stay as they were.
TEST_F(GameFontModesTest, BadGameDataIsRefusedAndChangesNothing) {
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
        const char* file;  // under the game's folder
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"truncated pk3", ModeItem::kQuake3Arena, "baseq3/pak0.pk3",
         good_pk3.left(good_pk3.size() / 2), "pak0.pk3: it is not a zip archive"},
        {"corrupt pk3", ModeItem::kQuake3Arena, "baseq3/pak0.pk3", corrupt_pk3, "is corrupt"},
        {"zip bomb", ModeItem::kQuake3Arena, "baseq3/pak0.pk3",
         ZipBytes({{"gfx/2d/bigchars.tga", QByteArray(9 << 20, '\0')}}),
         "its entry \"gfx/2d/bigchars.tga\" declares 9437184 bytes (at most 8388608 are read)"},
        {"odd TGA depth", ModeItem::kQuake3Arena, "baseq3/pak0.pk3",
         ZipBytes({{"gfx/2d/bigchars.tga", odd_depth}}),
         "pak0.pk3: it is a TGA picture of 16 bits per pixel"},
        {"font of the wrong size", ModeItem::kQuake3Arena, "baseq3/pak0.pk3",
         ZipBytes({{"gfx/2d/bigchars.tga", TgaBytes(texels.copy(0, 0, 128, 256), 2, 32, false)}}),
         "the font is 128 x 256 pixels, not 256 x 256"},
        {"truncated pak", ModeItem::kQuakeWorld, "id1/pak0.pak",
         PakBytes({{"gfx.wad", wad}}).chopped(1), "pak0.pak: its directory (64 bytes at byte"},
        {"entry past the end", ModeItem::kQuakeWorld, "id1/pak0.pak", pointing_past,
         "pak0.pak: its entry \"gfx.wad\" ("},
        {"huge declared size", ModeItem::kQuakeWorld, "id1/pak0.pak",
         PakBytes({{"gfx.wad", QByteArray(9 << 20, 'w')}}),
         "its entry \"gfx.wad\" declares 9437184 bytes (at most 8388608 are read)"},
        {"lump of the wrong size", ModeItem::kRivCtfVikingServerMod, "id1/pak0.pak",
         PakBytes({{"gfx.wad", Wad2Bytes({{"CONCHARS", conchars.left(16000)}})},
                   {"gfx/palette.lmp", palette}}),
         "its CONCHARS lump is 16000 bytes, not 16384 (128 x 128)"},
        {"huge lump count", ModeItem::kQuakeWorld, "id1/gfx.wad",
         wad.left(4) + Le32(0x7FFFFFFF) + wad.mid(8), "lies outside the file"},
        {"no palette", ModeItem::kQuakeWorld, "id1/pak0.pak", PakBytes({{"gfx.wad", wad}}),
         "there is no gfx/palette.lmp to colour it with"},
        {"PCX of the wrong size", ModeItem::kQuake2, "baseq2/pak0.pak",
         PakBytes({{"pics/conchars.pcx", PcxBytes(PatternGlyphs(64, 64, 8), DistinctPalette())}}),
         "the font is 64 x 64 pixels, not 128 x 128"},
        {"truncated PCX", ModeItem::kQuake2, "baseq2/pics/conchars.pcx",
         PcxBytes(PatternGlyphs(128, 128, 16), DistinctPalette()).left(2000) + palette,
         "conchars.pcx: its picture data ends after"},
        {"Hexen II lump of the wrong size", ModeItem::kHexen2, "data1/gfx/menu/conchars.lmp",
         QByteArray(32767, '\x01'), "it is 32767 bytes, not 32768 (256 x 128)"},
        {"palette of the wrong size", ModeItem::kHexen2, "data1/pak0.pak",
         PakBytes({{"gfx/menu/conchars.lmp", QByteArray(32768, '\x01')},
                   {"gfx/palette.lmp", palette.left(700)}}),
         "a palette is 768 bytes, this one 700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir game;
        ASSERT_TRUE(WriteBytes(game.filePath(QLatin1String(c.file)), c.bytes));
        auto w = Started();
        ASSERT_TRUE(w->modes.Choose(ModeItem::kStarCraft));
        w->editor.ClickCell(40);
        w->fonts.UseForThisRun(*FamilyOfMode(c.item), game.path());
        const NameEditor::State editor_before = w->editor.SaveState();
        const GameModes::State modes_before = w->modes.SaveState();

        EXPECT_FALSE(w->modes.Choose(c.item));

        ASSERT_EQ(w->services.messages.size(), 1u);
        const QString text = w->services.messages[0].text;
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("ERROR - Could not read the %1 font from ")
                                .arg(QLatin1String(InfoOf(*FamilyOfMode(c.item)).name.data()))))
            << text.toStdString();
        EXPECT_NE(text.indexOf(QDir::toNativeSeparators(game.path())), -1) << text.toStdString();
        EXPECT_NE(text.indexOf(QLatin1String(c.message)), -1) << text.toStdString();
        EXPECT_EQ(w->editor.SaveState(), editor_before);
        EXPECT_EQ(w->modes.SaveState(), modes_before);
    }
}

TEST_F(GameFontModesTest, AColourClickOnBadDataChangesNeitherCodeNorMap) {
    ASSERT_TRUE(WriteQuake3Data(Installed("quake3"), FontTexels(9)));
    auto w = Started();
    ASSERT_TRUE(w->modes.ShowsGameFont());
    ASSERT_TRUE(WriteBytes(Installed("quake3") + "/baseq3/pak0.pk3", "PK garbage"));
    const NameEditor::State before = w->editor.SaveState();
    w->modes.ChooseColor(1);
    ASSERT_EQ(w->services.messages.size(), 1u);
    EXPECT_EQ(w->editor.SaveState(), before);
    EXPECT_EQ(w->editor.Mode().color_code, "^7");
}

TEST_F(GameFontModesTest, BadDataAtStartUpIsReportedAndTheBuiltInArtShown) {
    ASSERT_TRUE(WriteBytes(Installed("quake3") + "/baseq3/pak0.pk3", "PK not really"));
    auto w = Started();
    ASSERT_EQ(w->services.messages.size(), 1u);
    EXPECT_NE(w->services.messages[0].text.indexOf("not a zip archive"), -1);
    EXPECT_EQ(TagOf(w->editor.Mode().charset.Surface()), TagOfFile("q3a/q3-white.bmp"));
    EXPECT_EQ(w->modes.ModeLine(), "Mode: Quake III: Arena");
    EXPECT_FALSE(w->modes.ShowsGameFont());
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
