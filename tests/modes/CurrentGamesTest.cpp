/*
 * Drives the modes of OpenArena, ioquake3, DarkPlaces, ET: Legacy and Urban Terror end to end: a
 * test picks a mode, chooses colours by code, clicks cells, and compares the raw name, the console
 * command and the name check with exact expectations. The fixture writes a data folder into a
 * temporary directory, and each World over it stands for a separate run of the program. Worlds
 * share state only through that folder and, where a test attaches one, a settings file, which is
 * how remembered choices are tested. The last two tests need no World and call the tinting and the
 * name check directly.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "check/NameCheck.h"
#include "check/NameRules.h"
#include "fonts/GameFont.h"
#include "games/GameColours.h"
#include "games/GlyphTables.h"
#include "input/NameHistory.h"
#include "modes/GameModes.h"
#include "platform/AppSettings.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::FakeServices;

// Members are built in declaration order, so modes stays last: services and editor must exist when
// they are passed to it. The constructor also runs StartUp, so a World begins in Quake III Arena
// with ^7 in force.
struct World {
    explicit World(const QString& data_dir) : modes(editor, services, data_dir) { modes.StartUp(); }
    FakeServices services;
    NameEditor editor{services};
    GameModes modes;

    // Chooses the row of the colour list holding code, then places the cells.
    void Place(std::string_view code, std::string_view cells) {
        // An empty code leaves the colour in force alone. A code the mode does not list gives row
        // -1, and the assertion then ends Place before a cell is clicked. It ends only Place: the
        // calling test runs on with the failure recorded.
        if (!code.empty()) {
            const int row = modes.RowOfCode(code);
            ASSERT_GE(row, 0) << code;
            modes.ChooseColor(row);
        }
        for (const char c : cells) {
            // Where char is signed, '\x80' would arrive as cell -128 instead of 128 without the
            // cast.
            editor.ClickCell(static_cast<unsigned char>(c));
        }
    }
};

class CurrentGamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(testing::WriteDataFolder(data.path()));
    }
    // A function that returns a value cannot use the ASSERT macros, so a failed switch is only
    // recorded and the test still gets its World.
    std::unique_ptr<World> In(ModeItem item) {
        auto world = std::make_unique<World>(data.path());
        EXPECT_TRUE(world->modes.Choose(item));
        return world;
    }

    QTemporaryDir data;
};

TEST_F(CurrentGamesTest, EachGameHasItsModeColoursAndEngines) {
    // named_colours leaves out the picker row, so last_named_code sits at index named_colours - 1.
    // DarkPlaces has 10 named colours and a picker, which makes 11 rows.
    struct Case {
        ModeItem item;
        std::string mode_line;
        int named_colours;
        std::string last_named_code;
        bool picker;
        bool escapes;
        EngineSet engines;
        std::string code;  // a code of the game's own, and what a glyph placed in it writes
        std::string raw;
    };
    const std::vector<Case> cases = {
        {ModeItem::kOpenArena,
         "Mode: OpenArena",
         9,
         "^8",
         false,
         false,
         {Engine::kOpenArena},
         "^8",
         "^8A^8b"},
        {ModeItem::kIoquake3,
         "Mode: ioquake3/Quake3e",
         8,
         "^7",
         false,
         false,
         {Engine::kIoquake3, Engine::kIoquake3Servers},
         "^4",
         "^4A^4b"},
        {ModeItem::kDarkPlaces,
         "Mode: DarkPlaces (Xonotic)",
         10,
         "^9",
         true,
         true,
         {Engine::kDarkPlaces},
         "^9",
         "^9A^9b"},
        {ModeItem::kEtLegacy,
         "Mode: Enemy Territory: Legacy",
         32,
         "^O",
         false,
         false,
         {Engine::kEtLegacy},
         "^[",
         "^[A^[b"},
        {ModeItem::kUrbanTerror,
         "Mode: Urban Terror",
         8,
         "^7",
         false,
         false,
         {Engine::kUrbanTerror},
         "^1",
         "^1A^1b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode_line);
        auto w = In(c.item);
        EXPECT_TRUE(w->services.messages.empty());
        EXPECT_EQ(w->modes.ModeLine(), c.mode_line);
        EXPECT_TRUE(w->modes.ColorListEnabled());
        EXPECT_TRUE(w->modes.ColourSwatches());
        const ModeValues& mode = w->editor.Mode();
        EXPECT_EQ(mode.glyph_table, Quake3ArenaTable());
        EXPECT_EQ(mode.game_kind, GameKind::kQuake3Arena);
        EXPECT_EQ(mode.color_code, "^7");
        EXPECT_EQ(mode.format->Escapes('$'), c.escapes);
        EXPECT_EQ(EngineSet::FromBits(mode.name_engines), c.engines);
        EXPECT_EQ(w->editor.CommandLineText(), "name \"\" //GWK G2 v4.26");

        const std::vector<GameModes::ColourRow> rows = w->modes.ColourRows();
        // Fatal, because the next line indexes the rows with named_colours - 1.
        ASSERT_GE(static_cast<int>(rows.size()), c.named_colours);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.named_colours - 1)].code, c.last_named_code);
        // No settings are attached here, so no recently picked codes follow the picker and it is
        // the last row.
        EXPECT_EQ(static_cast<int>(rows.size()), c.named_colours + (c.picker ? 1 : 0));
        EXPECT_EQ(rows.back().picker, c.picker);

        w->Place(c.code, "Ab");
        EXPECT_EQ(w->editor.RawSourceText(), c.raw);
        EXPECT_EQ(w->editor.CommandLineText(), "name \"" + c.raw + "\" //GWK G2 v4.26");
    }
}

TEST_F(CurrentGamesTest, LeavingAGameForQuakeThreeArenaTakesItsColoursAndEscapesAway) {
    auto w = In(ModeItem::kDarkPlaces);
    ASSERT_TRUE(w->modes.Choose(ModeItem::kQuake3Arena));
    EXPECT_FALSE(w->modes.ColourSwatches());
    EXPECT_FALSE(w->editor.Mode().format->Escapes('$'));
    EXPECT_EQ(w->modes.ColourRows().size(), kColorList.size());
    // The Quake III Arena list ends at ^7, so a row for ^8 could only be left over from the game
    // before.
    EXPECT_EQ(w->modes.RowOfCode("^8"), -1);
    w->Place("", "a$");
    EXPECT_EQ(w->editor.CommandLineText(), "name \"^7a^7$\" //GWK G2 v4.26");
}

// DarkPlaces' console reads "\\" and "$$" inside quotes as one byte: the box shows the name as
// the game will, the command and the saved line the escaped form, and the check no longer
// warns about escapes it does not meet.
TEST_F(CurrentGamesTest, DarkPlacesDoublesBackslashAndDollarInTheCommandOnly) {
    auto w = In(ModeItem::kDarkPlaces);
    // The literal is the six characters a, \, $, b, $, $. Each gets its own ^7, so the last two
    // dollars are not neighbours in the raw name and each is doubled by itself: ^7$$^7$$.
    w->Place("", "a\\$b$$");
    const std::string raw = "^7a^7\\^7$^7b^7$^7$";
    const std::string line = "name \"^7a^7\\\\^7$$^7b^7$$^7$$\" //GWK G2 v4.26";
    EXPECT_EQ(w->editor.RawSourceText(), raw);
    EXPECT_EQ(w->editor.RawSource(), raw);
    EXPECT_EQ(w->editor.CommandLineText(), line);
    EXPECT_EQ(w->editor.CommandLine(), line);
    EXPECT_TRUE(NameCheck::Run(w->editor).Clean());

    // The same bytes in the QuakeWorld mode, which writes them as they are, are warned about.
    auto q = In(ModeItem::kQuakeWorld);
    q->Place("", "a\\$b");
    EXPECT_EQ(q->editor.CommandLineText(), "name \"a\\$b\" //GWK G2 v4.26");
    EXPECT_FALSE(NameCheck::Run(q->editor).Clean());
}

// Xonotic reads its text as UTF-8: the DarkPlaces mode writes the glyphs outside printable
// ASCII as U+E000 + byte, three bytes each, unless the user asks for classic DarkPlaces. The
// choice rewrites the name in force, is remembered, and the check counts the bytes written.
TEST_F(CurrentGamesTest, DarkPlacesWritesXonoticsUtf8UnlessAskedForOneByteEach) {
    QTemporaryDir settings_dir;
    const QString settings_file = settings_dir.filePath("glyphwick.ini");
    auto w = In(ModeItem::kDarkPlaces);
    AppSettings settings(settings_file);
    w->modes.SetSettings(&settings);
    ASSERT_EQ(w->modes.DarkPlacesForm(), GlyphForm::kPrivateUtf8);
    // The literal is in two pieces because the a would otherwise be read as a further hex digit of
    // \x80.
    w->Place("^1", std::string("\x80"
                               "a\x01\x1F",
                               4));
    ASSERT_TRUE(w->modes.ChooseCode("^x37C"));
    w->Place("", "$");
    // Cell 0x80 becomes U+E080, which UTF-8 writes as EE 82 80; 0x01 becomes U+E001, EE 80 81;
    // 0x1F becomes U+E01F, EE 80 9F. The printable a and $ stay one byte each.
    const std::string utf8 = "^1\xEE\x82\x80^1a^1\xEE\x80\x81^1\xEE\x80\x9F^x37C$";
    const std::string bytes = "^1\x80^1a^1\x01^1\x1F^x37C$";
    EXPECT_EQ(w->editor.RawSourceText(), utf8);
    // The raw name ends in a single $, which the command doubles, so the expected text drops the
    // last byte and adds $$.
    EXPECT_EQ(w->editor.CommandLineText(),
              "name \"" + utf8.substr(0, utf8.size() - 1) + "$$\" //GWK G2 v4.26");

    w->modes.SetDarkPlacesForm(GlyphForm::kBytes);
    EXPECT_EQ(w->editor.RawSourceText(), bytes);
    EXPECT_EQ(w->editor.RawSource(), bytes);
    EXPECT_EQ(w->editor.CommandLineText(),
              "name \"" + bytes.substr(0, bytes.size() - 1) + "$$\" //GWK G2 v4.26");
    // Glyphs placed from now on follow the choice.
    w->Place("", "\x81");
    EXPECT_EQ(w->editor.RawSource(), bytes + "^x37C\x81");
    w->modes.SetDarkPlacesForm(GlyphForm::kPrivateUtf8);
    EXPECT_EQ(w->editor.RawSource(), utf8 + "^x37C\xEE\x82\x81");

    // Another mode is not touched by the choice, and the next run keeps it.
    w->modes.SetDarkPlacesForm(GlyphForm::kBytes);
    auto q = In(ModeItem::kOpenArena);
    // This World has no settings attached, so its choice cannot overwrite the one-byte form that
    // the first World saved and the reread below expects.
    q->modes.SetDarkPlacesForm(GlyphForm::kPrivateUtf8);
    q->Place("^1", "\x80");
    EXPECT_EQ(q->editor.RawSource(), "^1\x80");
    AppSettings reread(settings_file);
    World next(data.path());
    next.modes.SetSettings(&reread);
    EXPECT_EQ(next.modes.DarkPlacesForm(), GlyphForm::kBytes);
    ASSERT_TRUE(next.modes.Choose(ModeItem::kDarkPlaces));
    next.Place("^1", "\x80");
    EXPECT_EQ(next.editor.RawSource(), "^1\x80");

    // Undo brings back glyphs placed before the switch, in the form in force.
    auto h = In(ModeItem::kDarkPlaces);
    NameHistory history(h->editor, h->modes);
    // Both glyphs are recorded in the UTF-8 form and the form is switched outside the history.
    // Undo therefore has to return to the one-glyph name written in bytes, not to the text as it
    // was when recorded.
    history.Record(QStringLiteral("Place"), [&] { h->Place("^1", "\x80"); });
    history.Record(QStringLiteral("Place"), [&] { h->Place("^1", "\x81"); });
    h->modes.SetDarkPlacesForm(GlyphForm::kBytes);
    EXPECT_EQ(h->editor.RawSource(), "^1\x80^1\x81");
    history.Undo();
    EXPECT_EQ(h->editor.RawSource(), "^1\x80");
    EXPECT_EQ(h->editor.RawSourceText(), "^1\x80");
    history.Redo();
    EXPECT_EQ(h->editor.CommandLineText(), "name \"^1\x80^1\x81\" //GWK G2 v4.26");

    // 16 glyphs of cell 0x80, each "^x37C": 128 bytes in Xonotic's form, one more than the
    // game keeps; 96 one byte each.
    for (const GlyphForm form : {GlyphForm::kPrivateUtf8, GlyphForm::kBytes}) {
        auto d = In(ModeItem::kDarkPlaces);
        d->modes.SetDarkPlacesForm(form);
        ASSERT_TRUE(d->modes.ChooseCode("^x37C"));
        d->Place("", std::string(16, '\x80'));
        const NameCheck check = NameCheck::Run(d->editor);
        if (form == GlyphForm::kBytes) {
            EXPECT_TRUE(check.Clean());
            continue;
        }
        // The first 15 glyphs take 120 bytes and the sixteenth takes bytes 121 to 128, so its last
        // byte falls past the 127 that are kept. Slots count from 1, which puts this glyph at bit
        // 16 of the mask, not bit 15.
        ASSERT_EQ(check.Findings().size(), 1u);
        EXPECT_EQ(check.Findings()[0].effect, NameEffect::kCut);
        EXPECT_EQ(check.Findings()[0].glyphs, std::uint32_t{1} << 16);
    }
}

TEST_F(CurrentGamesTest, ThePickerWritesTheNearestHexCodeAndRemembersIt) {
    QTemporaryDir settings_dir;
    const QString settings_file = settings_dir.filePath("glyphwick.ini");
    auto w = In(ModeItem::kDarkPlaces);
    AppSettings settings(settings_file);
    w->modes.SetSettings(&settings);
    // The picker row comes straight after the named colours, so their number is its index.
    const int picker = static_cast<int>(ColoursOf(ColourSet::kDarkPlaces).size());
    ASSERT_TRUE(w->modes.ColourRows()[static_cast<std::size_t>(picker)].picker);

    // Cancelled: nothing changes.
    w->modes.ChooseColor(picker);
    EXPECT_EQ(w->editor.Mode().color_code, "^7");
    // With no colour queued the fake dialog answers as if cancelled, but the request is still
    // recorded. It opens on white, the colour of ^7.
    ASSERT_EQ(w->services.colour_requests.size(), 1u);
    EXPECT_EQ(w->services.colour_requests[0], 0xFFFFFFu);

    // A hex digit d stands for the channel value 17 * d: 248 is nearest to 15 * 17 = 255, 138 to 8
    // * 17 = 136 and 5 to 0, which gives F80.
    w->services.QueueColour(0xF88A05);  // 248, 138, 5: nearest 255, 136, 0
    w->modes.ChooseColor(picker);
    EXPECT_EQ(w->editor.Mode().color_code, "^xF80");
    w->Place("", "A");
    EXPECT_EQ(w->editor.RawSourceText(), "^xF80A");
    // The dialog opens next time on the colour in force.
    w->modes.ChooseColor(picker);
    EXPECT_EQ(w->services.colour_requests.back(), 0xFF8800u);

    // The picked code is a row of its own, now and in the next run.
    const int recent = w->modes.RowOfCode("^xF80");
    EXPECT_EQ(recent, picker + 1);
    AppSettings reread(settings_file);
    World next(data.path());
    next.modes.SetSettings(&reread);
    ASSERT_TRUE(next.modes.Choose(ModeItem::kDarkPlaces));
    EXPECT_EQ(next.modes.RowOfCode("^xF80"), picker + 1);
    // No colour is queued in this World, so a dialog opened here would have left the code at ^7.
    // Reaching ^xF80 shows that the row applies its own code.
    next.modes.ChooseColor(picker + 1);
    EXPECT_EQ(next.editor.Mode().color_code, "^xF80");
    EXPECT_TRUE(next.services.messages.empty());
}

TEST_F(CurrentGamesTest, RecentCodesFromTheSettingsFileAreCheckedAndKeptFew) {
    QTemporaryDir settings_dir;
    AppSettings settings(settings_dir.filePath("glyphwick.ini"));
    // Two of the five entries are not valid codes and one is a repeat, which leaves ^x123 and
    // ^xABC in their stored order. With the picker row that makes picker + 3 rows.
    settings.SetRecentColourCodes({"^x123", "name \"x\"", "^xZZZ", "^x123", "^xABC"});
    auto w = In(ModeItem::kDarkPlaces);
    w->modes.SetSettings(&settings);
    const int picker = static_cast<int>(ColoursOf(ColourSet::kDarkPlaces).size());
    const std::vector<GameModes::ColourRow> rows = w->modes.ColourRows();
    ASSERT_EQ(static_cast<int>(rows.size()), picker + 3);
    EXPECT_EQ(rows[static_cast<std::size_t>(picker + 1)].code, "^x123");
    EXPECT_EQ(rows[static_cast<std::size_t>(picker + 2)].code, "^xABC");

    // The factor 0x111111 gives greys that fall exactly on a hex digit, from 0x000000 to 0xBBBBBB,
    // so the twelve picks are twelve different codes. Eight are kept, newest first, and the last
    // pick, ^xBBB, leads.
    for (std::uint32_t rgb = 0; rgb < 12; ++rgb) {
        w->services.QueueColour(rgb * 0x111111);
        w->modes.ChooseColor(picker);
    }
    EXPECT_EQ(settings.RecentColourCodes().size(), 8);
    EXPECT_EQ(settings.RecentColourCodes().front(), "^xBBB");
}

// The engine multiplies white glyphs by the colour: the built-in art in a colour is the white
// art times that colour, channel by channel.
TEST(TintWhiteArtTest, MultipliesEachPixelByTheColour) {
    QImage white(CharsetBitmap::kSize, CharsetBitmap::kSize, QImage::Format_RGB32);
    white.fill(Qt::black);
    white.setPixel(0, 0, qRgb(255, 255, 255));
    white.setPixel(1, 0, qRgb(128, 128, 128));
    white.setPixel(2, 0, qRgb(255, 0, 255));
    const CharsetBitmap tinted =
        GameFont::TintWhiteArt(*CharsetBitmap::FromImage(white), qRgb(255, 110, 0));
    const QImage& out = tinted.Surface();
    // The mask drops the alpha byte. A channel is the product divided by 255: grey 128 in a green
    // of 110 gives 14080 / 255 = 55.2, stored as 55.
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, qRgb(255, 110, 0) & 0xFFFFFFu);
    EXPECT_EQ(out.pixel(1, 0) & 0xFFFFFF, qRgb(128, 55, 0) & 0xFFFFFFu);
    EXPECT_EQ(out.pixel(2, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(out.pixel(3, 0) & 0xFFFFFF, 0u);
}

TEST(CurrentGameRulesTest, TheChecksOfTheNewEnginesFollowTheirSources) {
    struct Case {
        const char* what;
        Engine engine;
        std::string name;
        std::vector<NameEffect> effects;
    };
    const std::string long_name(40, 'a');
    const std::vector<Case> cases = {
        {"ET: Legacy keeps 35 bytes", Engine::kEtLegacy, long_name, {NameEffect::kCut}},
        {"ET: Legacy refuses a semicolon", Engine::kEtLegacy, "a;b", {NameEffect::kRefused}},
        {"Urban Terror refuses a backslash", Engine::kUrbanTerror, "a\\b", {NameEffect::kRefused}},
        {"Urban Terror: a quote ends the name",
         Engine::kUrbanTerror,
         "a\"b",
         {NameEffect::kBreaksLine}},
        {"DarkPlaces keeps 127 bytes",
         Engine::kDarkPlaces,
         std::string(130, 'a'),
         {NameEffect::kCut}},
        {"a clean name", Engine::kEtLegacy, "^1abc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One entry for each byte of the name, all pointing at glyph 1: only the effects are
        // compared, so it does not matter which glyph a finding names.
        const std::vector<std::uint8_t> glyph_of(c.name.size(), 1);
        const NameCheck check = NameCheck::Run(EngineSet{c.engine}, c.name, glyph_of);
        std::vector<NameEffect> effects;
        for (const NameFinding& f : check.Findings()) {
            effects.push_back(f.effect);
        }
        EXPECT_EQ(effects, c.effects);
    }
}

}  // namespace
}  // namespace glyphwick
