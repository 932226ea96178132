/*
 * Checks name colouring from the blend of a gradient up to the bytes a game server keeps. The
 * first tests try gradients, their text form and the modes' byte limits by themselves. The
 * fixture's tests build an editor, its modes and a studio over a folder of test charsets, place
 * glyphs, and compare the composed name with literal strings or decode it with the mode's codec.
 * Colour reaches the slots by two routes: one is chosen in the mode and then painted on the
 * selection, or a gradient is fitted first and the resulting fit applied. The last test matches
 * the studio's names against a table of names recorded with the servers.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "check/NameEngines.h"
#include "check/NamePath.h"
#include "check/NameRules.h"
#include "games/GameColours.h"
#include "games/Gradient.h"
#include "games/Oklab.h"
#include "input/NameHistory.h"
#include "modes/ColourStudio.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "platform/AppSettings.h"
#include "support/EngineNameTables.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::FakeServices;

// Takes two 0xRRGGBB colours and measures them in OKLab. It serves to ask which of two colours a
// tint lies nearer to, since a game's own colours need not hit the ends of a gradient exactly.
double Distance(std::uint32_t x, std::uint32_t y) {
    return OklabDistance(ToOklab(x), ToOklab(y));
}

TEST(GradientTest, BlendsInOklabBetweenTheStopsAroundT) {
    const Gradient g = *Gradient::Of({{0.0, 0xFF0000}, {0.5, 0x0000FF}, {1.0, 0xFFFFFF}});
    struct Case {
        double t;
        Oklab expected;
    };
    const Oklab red = ToOklab(0xFF0000);
    const Oklab blue = ToOklab(0x0000FF);
    const Oklab white = ToOklab(0xFFFFFF);
    // The fraction given to Mix is the place of t between its neighbouring stops: 0.25 is halfway
    // from 0.0 to 0.5, and 0.6 gives (0.6 - 0.5) / 0.5 = 0.2. Outside 0 to 1 the colour of the
    // nearest end stop holds.
    const std::vector<Case> cases = {
        {-1.0, red},
        {0.0, red},
        {0.25, Mix(red, blue, 0.5)},
        {0.5, blue},
        {0.6, Mix(blue, white, 0.2)},
        {1.0, white},
        {2.0, white},
    };
    for (const Case& c : cases) {
        // The tolerance absorbs rounding: in doubles (0.6 - 0.5) / 0.5 is not exactly 0.2.
        EXPECT_LT(OklabDistance(g.At(c.t), c.expected), 1e-9) << c.t;
    }
    // Not the sRGB average: the middle of red and blue keeps its lightness in OKLab.
    EXPECT_NE(g.RgbAt(0.25), 0x800080u);
}

TEST(GradientTest, StopsStayTwoToSixAndInOrder) {
    // One stop is too few and seven are too many; both give no gradient instead of a trimmed one.
    EXPECT_FALSE(Gradient::Of({{0.0, 0}}));
    EXPECT_FALSE(Gradient::Of(std::vector<Gradient::Stop>(7, {0.5, 0})));
    // Out of range or out of order positions are pulled into place.
    const Gradient pulled = *Gradient::Of({{-3.0, 1}, {0.7, 2}, {0.2, 3}, {9.0, 4}});
    // -3.0 rises to 0.0 and 9.0 falls to 1.0. The third stop asked for 0.2 but follows one at 0.7,
    // so it moves up to 0.7: the order of the list wins over the positions.
    EXPECT_EQ(pulled.Stops()[0].position, 0.0);
    EXPECT_EQ(pulled.Stops()[2].position, 0.7);
    EXPECT_EQ(pulled.Stops()[3].position, 1.0);

    Gradient g = *Gradient::Of({{0.0, 0xFF0000}, {1.0, 0x0000FF}});
    // With two stops left, removal is refused, so a gradient keeps both its ends.
    EXPECT_FALSE(g.RemoveStop(0));
    int index = -1;
    ASSERT_TRUE(g.AddStop(0.5, &index));
    EXPECT_EQ(index, 1);
    // A new stop takes the colour the gradient already had at that position, so adding one does
    // not by itself change the blend. The expected value comes from a fresh copy without the stop.
    EXPECT_EQ(g.Stops()[1].rgb, Gradient::Of({{0.0, 0xFF0000}, {1.0, 0x0000FF}})->RgbAt(0.5));
    while (g.StopCount() < Gradient::kMaxStops) {
        // Several stops may share a position, so adding at 0.9 again and again succeeds until the
        // limit is reached.
        ASSERT_TRUE(g.AddStop(0.9));
    }
    EXPECT_FALSE(g.AddStop(0.1));
    // A dragged stop halts at its neighbours.
    EXPECT_EQ(g.MoveStop(1, 0.95), g.Stops()[2].position);
    // The lower neighbour is the first stop at 0.0, so a drag to -1.0 ends there. The call above
    // was halted from the other side, at the 0.9 of stop 2. MoveStop returns the position reached,
    // not the one asked for.
    EXPECT_EQ(g.MoveStop(1, -1.0), 0.0);
    ASSERT_TRUE(g.RemoveStop(1));
    EXPECT_EQ(g.StopCount(), Gradient::kMaxStops - 1);
}

TEST(GradientTest, ReverseMirrorsTheColours) {
    Gradient g = Gradient::Fire();
    const Gradient before = g;
    g.Reverse();
    for (const double t : {0.0, 0.2, 0.5, 0.83, 1.0}) {
        // A reversed gradient shows at t what the original showed at 1 - t, for example at 0.2 the
        // old colour of 0.8. Reversing twice must bring the original back, which the second loop
        // checks.
        EXPECT_EQ(g.RgbAt(t), before.RgbAt(1.0 - t)) << t;
    }
    g.Reverse();
    for (const double t : {0.0, 0.4, 1.0}) {
        EXPECT_EQ(g.RgbAt(t), before.RgbAt(t)) << t;
    }
}

TEST(GradientTest, TextRoundTripsAndRefusesWhatIsNotOne) {
    for (const Gradient& g : {Gradient::Rainbow(), Gradient::Fire(), Gradient::Ice()}) {
        const std::optional<Gradient> back = Gradient::FromText(g.ToText());
        ASSERT_TRUE(back) << g.ToText().toStdString();
        EXPECT_EQ(back->Stops().size(), g.Stops().size());
        for (std::size_t i = 0; i < g.Stops().size(); ++i) {
            EXPECT_EQ(back->Stops()[i].rgb, g.Stops()[i].rgb);
            // The text form may round a position, so positions are compared within a thousandth,
            // while the colours must come back exactly.
            EXPECT_NEAR(back->Stops()[i].position, g.Stops()[i].position, 1e-3);
        }
    }
    // Among these are a lone stop, a stop without its position, digits that are not hexadecimal,
    // positions that run backwards or past 1, and a colour that is too short. Text is held to a
    // stricter rule than a list of stops, whose bad positions are pulled into place.
    for (const char* bad : {"", "FF0000@0", "FF0000@0 00FF00", "FF0000@0 GG0000@1",
                            "FF0000@0.5 00FF00@0.2", "FF0000@0 00FF00@1.5", "FF00@0 00FF00@1"}) {
        EXPECT_FALSE(Gradient::FromText(QString::fromLatin1(bad))) << bad;
    }
}

TEST(KeptBytesTest, TheLeastLimitOfTheModesEngines) {
    struct Case {
        ModeItem item;
        // Empty where the mode's engines give no limit, which is different from a limit of zero.
        std::optional<int> kept;
    };
    for (const Case& c : std::vector<Case>{{ModeItem::kOpenArena, 35},
                                           {ModeItem::kDarkPlaces, 127},
                                           {ModeItem::kEtLegacy, 35},
                                           {ModeItem::kIcq, std::nullopt}}) {
        EXPECT_EQ(KeptBytes(EnginesOf(c.item).engines), c.kept) << static_cast<int>(c.item);
    }
}

// Members are built in the order declared, and that order matters: the editor needs the services,
// the modes need both, and the studio needs the editor and the modes. StartUp runs in the
// constructor's body, when all of them exist.
struct World {
    explicit World(const QString& data_dir) : modes(editor, services, data_dir) { modes.StartUp(); }
    FakeServices services;
    NameEditor editor{services};
    GameModes modes;
    ColourStudio studio{editor, modes};

    // Picks a colour by its code, as a row of the mode's colour list. A code the mode lacks gives
    // a negative row; the assertion then fails the test but leaves just this helper, so the caller
    // runs on in the old colour.
    void Colour(std::string_view code) {
        const int row = modes.RowOfCode(code);
        ASSERT_GE(row, 0) << code;
        modes.ChooseColor(row);
    }
    // Fills slots from the cursor on, using each character's byte directly as its cell number.
    // That suits modes where cell and byte agree; elsewhere another glyph appears. A space makes
    // an empty slot, and an empty code keeps the colour in force.
    void Place(std::string_view code, std::string_view cells) {
        if (!code.empty()) {
            Colour(code);
        }
        for (const char c : cells) {
            if (c == ' ') {
                editor.PlaceBlank();
            } else {
                // Without the cast, a byte above 127 would become a negative cell where char is
                // signed.
                editor.ClickCell(static_cast<unsigned char>(c));
            }
        }
    }
    const std::string& Raw() const { return editor.RawSourceText(); }
};

class ColourStudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(testing::WriteDataFolder(data.path()));
    }
    // Gives each call a World of its own, so nothing placed or chosen in one mode reaches another.
    // The data folder belongs to the fixture and outlives the worlds a test holds.
    std::unique_ptr<World> In(ModeItem item) {
        auto world = std::make_unique<World>(data.path());
        EXPECT_TRUE(world->modes.Choose(item));
        return world;
    }

    QTemporaryDir data;
};

TEST_F(ColourStudioTest, SelectionRunsEitherWayAndGoesWithTheNextPlacement) {
    auto w = In(ModeItem::kOpenArena);
    EXPECT_FALSE(w->editor.HasSelection());
    w->editor.SelectAll();
    EXPECT_FALSE(w->editor.HasSelection()) << "an empty name has nothing to select";
    w->Place("", "AB CD");
    w->editor.Select(4, 2);
    EXPECT_EQ(w->editor.SelectionFirst(), 2);
    EXPECT_EQ(w->editor.SelectionLast(), 4);
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(w->editor.IsSelected(slot), slot >= 2 && slot <= 4) << slot;
    }
    w->editor.Select(0, 3);  // out of range: unchanged
    EXPECT_EQ(w->editor.SelectionFirst(), 2);
    w->editor.SelectAll();
    // The whole name runs from slot 1 to slot 5, because the empty slot between B and C counts as
    // part of it.
    EXPECT_EQ(w->editor.SelectionFirst(), 1);
    EXPECT_EQ(w->editor.SelectionLast(), 5);
    // Moving the cursor to a slot drops the selection, just as placing a glyph does further down.
    w->editor.SelectSlot(2);
    EXPECT_FALSE(w->editor.HasSelection());
    w->editor.Select(1, 2);
    w->Place("", "E");
    EXPECT_FALSE(w->editor.HasSelection());
}

TEST_F(ColourStudioTest, ASelectionTakesTheColourChosenAsOneUndoStep) {
    auto w = In(ModeItem::kOpenArena);
    NameHistory history(w->editor, w->modes);
    w->Place("", "ABCDE");
    // A copy is needed here: Raw returns a reference to the editor's own text, which changes with
    // the painting below.
    const std::string before = w->Raw();
    ASSERT_EQ(before, "^7A^7B^7C^7D^7E");
    const QImage white_c = w->editor.Slot(3).glyph;
    w->editor.Select(2, 4);
    // Choosing the colour and painting with it both happen inside the recorded action, so one Undo
    // takes back the two together. PaintSelection uses the colour in force, so the choice has to
    // come first.
    history.Record(QStringLiteral("Colour"), [&] {
        w->Colour("^1");
        EXPECT_EQ(w->studio.PaintSelection(), 3);
    });
    // One code for the run; E keeps its own.
    EXPECT_EQ(w->Raw(), "^7A^1BCD^7E");
    const std::uint32_t red = *w->modes.TintOfCode("^1");
    EXPECT_EQ(w->editor.Slot(3).tint, red);
    EXPECT_EQ(w->editor.Slot(5).tint, 0xFFFFFFu);
    // The glyph picture is redrawn in the new colour.
    EXPECT_EQ(w->editor.Slot(3).glyph,
              w->editor.Mode().charset.Glyph(CharsetBitmap::CellOrigin('C')));
    EXPECT_NE(w->editor.Slot(3).glyph, white_c);
    EXPECT_EQ(history.Steps(), 1);
    history.Undo();
    EXPECT_EQ(w->Raw(), before);
    EXPECT_EQ(w->editor.Slot(3).tint, 0xFFFFFFu);
}

TEST_F(ColourStudioTest, AGlyphGetsItsCodeBackWhenTheColourBeforeItChanges) {
    auto w = In(ModeItem::kOpenArena);
    w->Place("", "ABCDE");
    w->editor.SelectAll();
    w->Colour("^1");
    w->studio.PaintSelection();
    ASSERT_EQ(w->Raw(), "^1ABCDE");
    struct Case {
        const char* what;
        std::function<void(World&)> change;
        std::string raw;
    };
    // In the painted name A alone carries "^1" and the others inherit it. Whatever changes the
    // colour in effect before a glyph must therefore give that glyph a code again: with C in
    // green, D needs its own "^1". An empty slot changes no colour, so C needs none when B is
    // emptied.
    const std::vector<Case> cases = {
        {"C painted green",
         [](World& x) {
             x.editor.Select(3, 3);
             x.Colour("^2");
             x.studio.PaintSelection();
         },
         "^1AB^2C^1DE"},
        {"A placed over in green",
         [](World& x) {
             x.editor.SelectSlot(1);
             x.Place("^2", "A");
         },
         "^2A^1BCDE"},
        {"B left empty",
         [](World& x) {
             x.editor.SelectSlot(2);
             x.editor.PlaceBlank();
         },
         "^1A CDE"},
        {"A left empty",
         [](World& x) {
             x.editor.SelectSlot(1);
             x.editor.PlaceBlank();
         },
         " ^1BCDE"},
        {"A deleted",
         [](World& x) {
             // Raw reads the text box, which DeleteCharacter does not refresh. The placements
             // after it recompose the name, and emptying slot 1 again leaves B as the first glyph,
             // so B has to take over the code.
             x.editor.SelectSlot(1);
             x.editor.DeleteCharacter();
             x.editor.PlaceGlyph();
             x.editor.SelectSlot(1);
             x.editor.PlaceBlank();
         },
         " ^1BCDE"},
    };
    const NameEditor::State painted = w->editor.SaveState();
    const NameCodec& codec = w->modes.CurrentCodec();
    for (const Case& c : cases) {
        // Each case starts from the same painted name, so the order of the cases does not matter.
        w->editor.RestoreState(painted);
        c.change(*w);
        EXPECT_EQ(w->Raw(), c.raw) << c.what;
        // The game reads every glyph in the colour the preview shows.
        const DecodedName decoded = codec.Decode(w->Raw());
        // Follows the name as a game would: a code stays in effect until the next one. In "^1A
        // CDE" the code read with A is still the one compared for C, D and E, which have none of
        // their own.
        std::string in_effect;
        int slot = 0;
        for (const CodedSlot& read : decoded.read) {
            // Counted before empty slots are skipped, so that the decoded entries stay lined up
            // with the editor's slots.
            ++slot;
            if (read.cell < 0) {
                continue;
            }
            if (!read.colour.empty()) {
                in_effect = read.colour;
            }
            EXPECT_EQ(in_effect, w->editor.Slot(slot).colour) << c.what << " slot " << slot;
        }
    }
}

// Glyphs painted in one colour share one code, except where the bytes before a glyph would
// read with it as a colour code: the name must read back as the glyphs placed.
TEST_F(ColourStudioTest, AGlyphThatWouldCompleteACodeKeepsItsCode) {
    struct Case {
        ModeItem item;
        std::string glyphs;
        std::string code;
        std::string raw;
    };
    const Case cases[] = {
        // "^A" would be a colour code in ioquake3.
        {ModeItem::kIoquake3, "^A", "^1", "^1^^1A"},
        // "^x" starts one in DarkPlaces ("^x1FF"); after "^1x" the rest share the code.
        {ModeItem::kDarkPlaces, "^x1FF", "^1", "^1^^1x1FF"},
    };
    for (const Case& c : cases) {
        auto w = In(c.item);
        if (c.item == ModeItem::kDarkPlaces) {
            w->modes.SetDarkPlacesForm(GlyphForm::kBytes);
        }
        for (const char glyph : c.glyphs) {
            // The codec is asked for the cell of each byte, so the test does not rely on cell and
            // byte being the same number.
            const int cell =
                w->modes.CurrentCodec().Lookup().CellOf(static_cast<unsigned char>(glyph));
            ASSERT_GE(cell, 0) << glyph;
            w->editor.ClickCell(cell);
        }
        w->editor.SelectAll();
        w->Colour(c.code);
        w->studio.PaintSelection();
        EXPECT_EQ(w->Raw(), c.raw) << c.glyphs;
        const DecodedName read = w->modes.CurrentCodec().Decode(w->Raw());
        // The count catches a glyph swallowed by a code. Written as "^1^x1FF", the DarkPlaces name
        // would read as two colour codes and no glyph at all, instead of five glyphs.
        ASSERT_EQ(read.read.size(), c.glyphs.size()) << c.glyphs;
        for (std::size_t i = 0; i < c.glyphs.size(); ++i) {
            EXPECT_EQ(read.read[i].cell, w->editor.Slot(static_cast<int>(i) + 1).cell)
                << c.glyphs << " glyph " << i;
        }
    }
}

TEST_F(ColourStudioTest, AGradientIsCoarsenedUntilTheNameFitsTheGame) {
    struct Case {
        ModeItem item;
        std::size_t limit;
    };
    for (const Case& c : std::vector<Case>{
             {ModeItem::kOpenArena, 35}, {ModeItem::kEtLegacy, 35}, {ModeItem::kDarkPlaces, 127}}) {
        auto w = In(c.item);
        // Fills all 25 slots, which leaves little room for codes. Under a limit of 35, ten bytes
        // remain, enough for five two-byte codes. In DarkPlaces a five-byte code for each glyph
        // would make 150 bytes, over its 127.
        w->Place("", "ABCDEFGHIJKLMNOPQRSTUVWXY");
        // Nothing is selected, so the fit covers the whole name. The second argument asks for one
        // colour per word; here it is off.
        const ColourStudio::Fit fit = w->studio.FitGradient(Gradient::Rainbow(), false);
        SCOPED_TRACE(static_cast<int>(c.item));
        EXPECT_EQ(fit.means, ColourStudio::Means::kCodes);
        EXPECT_EQ(fit.limit, static_cast<int>(c.limit));
        EXPECT_TRUE(fit.fits);
        EXPECT_TRUE(fit.coarsened);
        EXPECT_GE(fit.steps, 4);
        EXPECT_EQ(w->studio.Apply(fit), 25);
        // Counted as the codec writes it.
        EXPECT_EQ(w->Raw().size(), fit.bytes);
        EXPECT_LE(w->Raw().size(), c.limit);
        // One more colour would not have fitted... unless more colours gave no other codes.
        const DecodedName decoded = w->modes.CurrentCodec().Decode(w->Raw());
        ASSERT_EQ(decoded.read.size(), 25u);
        EXPECT_TRUE(decoded.problems.empty());
        // A glyph without a code of its own continues the run before it, so the number of codes is
        // the number of colour runs. It must equal the steps reported, which means no two
        // neighbouring steps ended in the same code.
        int codes = 0;
        for (const CodedSlot& read : decoded.read) {
            codes += read.colour.empty() ? 0 : 1;
        }
        EXPECT_EQ(codes, fit.steps);
        // Starts red, ends violet, as near as the game has.
        const std::uint32_t first = w->editor.Slot(1).tint;
        const std::uint32_t last = w->editor.Slot(25).tint;
        EXPECT_LT(Distance(first, 0xFF0000), Distance(first, 0x8000FF));
        EXPECT_LT(Distance(last, 0x8000FF), Distance(last, 0xFF0000));
    }
}

TEST_F(ColourStudioTest, DarkPlacesTakesAnyColourAndShortNamesAGlyphEach) {
    auto w = In(ModeItem::kDarkPlaces);
    w->Place("", "ABCDEF");
    const ColourStudio::Fit fit = w->studio.FitGradient(Gradient::Rainbow(), false);
    EXPECT_FALSE(fit.coarsened);
    EXPECT_EQ(fit.steps, 6);
    w->studio.Apply(fit);
    // A named colour where it is as near as any "^xRGB": two bytes instead of five.
    EXPECT_EQ(w->Raw(), "^1A^xF80B^3C^2D^x08FE^x80FF");
}

TEST_F(ColourStudioTest, PerWordGivesEachWordOneColourOverTheSelectionOnly) {
    auto w = In(ModeItem::kOpenArena);
    w->Place("", "AB CD EF");
    // Slots 4 to 8 hold "CD EF". The space between is not counted as a glyph, so four glyphs in
    // two words give two steps, the first word red and the second blue. A and B lie outside and
    // keep their codes.
    w->editor.Select(4, 8);
    const ColourStudio::Fit fit =
        w->studio.FitGradient(*Gradient::Of({{0.0, 0xFF0000}, {1.0, 0x0000FF}}), true);
    EXPECT_EQ(fit.glyphs, 4);
    EXPECT_EQ(fit.steps, 2);
    w->studio.Apply(fit);
    EXPECT_EQ(w->Raw(), "^7A^7B ^1CD ^4EF");
}

TEST_F(ColourStudioTest, QuakeGlyphsTakeTheNearerHalf) {
    auto w = In(ModeItem::kQuakeWorld);
    w->Place("", "abcd");
    const std::string before = w->Raw();
    // White to brown: the first half stays white, the rest turns brown.
    const ColourStudio::Fit fit = w->studio.FitGradient(
        *Gradient::Of({{0.0, QuakeHalves()[0].rgb}, {1.0, QuakeHalves()[1].rgb}}), false);
    EXPECT_EQ(fit.means, ColourStudio::Means::kHalves);
    EXPECT_EQ(fit.steps, 2);
    EXPECT_EQ(w->studio.Apply(fit), 4);
    const std::vector<int> cells = {w->editor.Slot(1).cell, w->editor.Slot(2).cell,
                                    w->editor.Slot(3).cell, w->editor.Slot(4).cell};
    // The brown copy of a glyph lies 128 cells above the white one, so c and d change cells while
    // a and b stay.
    EXPECT_EQ(cells, (std::vector<int>{'a', 'b', 'c' + 128, 'd' + 128}));
    // Colour here is a choice of glyph and not a code, so it costs no bytes.
    EXPECT_EQ(w->Raw().size(), before.size());
    EXPECT_EQ(w->Raw().substr(0, 2), "ab");
}

// The Quake charsets have their digits in gold too: a gold gradient turns digits gold and
// leaves other glyphs in the nearer half; white or brown takes a gold digit back.
TEST_F(ColourStudioTest, QuakeDigitsTakeTheGoldWhereItIsNearest) {
    struct Case {
        const char* what;
        ModeItem item;
        std::vector<int> placed;
        std::uint32_t rgb;
        std::vector<int> cells;
    };
    // The gold digits run from cell 18 for 0 to cell 27 for 9. Cell 146, which is 18 + 128, is
    // treated as a gold 0 too, so white turns it into a plain '0'. A letter has no gold copy and
    // takes the nearer half.
    const int gold_zero = 18;
    const Case cases[] = {
        {"gold on digits of both halves",
         ModeItem::kQuakeWorld,
         {'0', '9' + 128, 'a'},
         QuakeGold().rgb,
         {gold_zero, gold_zero + 9, 'a'}},
        {"white takes a gold digit back",
         ModeItem::kQuakeWorld,
         {gold_zero + 5, 146},
         0xFFFFFF,
         {'5', '0'}},
        {"brown takes a gold digit back",
         ModeItem::kQuakeWorld,
         {gold_zero + 7},
         QuakeHalves()[1].rgb,
         {'7' + 128}},
        {"gold in the hexadecimal mode",
         ModeItem::kRivCtfVikingServerMod,
         {'3', 'x'},
         QuakeGold().rgb,
         {gold_zero + 3, 'x'}},
    };
    for (const Case& c : cases) {
        auto w = In(c.item);
        for (const int cell : c.placed) {
            w->editor.ClickCell(cell);
        }
        // Both ends have the same colour, so every glyph is asked for that one colour and its
        // position in the name plays no part.
        const ColourStudio::Fit fit =
            w->studio.FitGradient(*Gradient::Of({{0.0, c.rgb}, {1.0, c.rgb}}), false);
        ASSERT_EQ(fit.means, ColourStudio::Means::kHalves) << c.what;
        w->studio.Apply(fit);
        std::vector<int> cells;
        for (std::size_t i = 0; i < c.placed.size(); ++i) {
            cells.push_back(w->editor.Slot(static_cast<int>(i) + 1).cell);
        }
        EXPECT_EQ(cells, c.cells) << c.what;
        // The name holds the bytes of the glyphs it shows.
        EXPECT_EQ(w->modes.CurrentCodec().Decode(w->Raw()).read.size(), c.placed.size()) << c.what;
    }
}

TEST_F(ColourStudioTest, ModesWithoutColoursAreLeftAlone) {
    auto w = In(ModeItem::kIcq);
    w->Place("", "AB");
    // Kept as a copy to show that neither painting nor applying a fit without means touches the
    // name. Both report zero glyphs changed.
    const std::string before = w->Raw();
    w->editor.SelectAll();
    EXPECT_EQ(w->studio.PaintSelection(), 0);
    const ColourStudio::Fit fit = w->studio.FitGradient(Gradient::Rainbow(), false);
    EXPECT_EQ(fit.means, ColourStudio::Means::kNone);
    EXPECT_EQ(w->studio.Apply(fit), 0);
    EXPECT_EQ(w->Raw(), before);
}

TEST(RecentGradientsTest, KeepsTheLastEightNewestFirstBetweenRuns) {
    QTemporaryDir dir;
    const QString file = dir.filePath("glyphwick.ini");
    AppSettings settings(file);
    RecentGradients recent;
    for (int i = 0; i < 10; ++i) {
        // The first stop's colour serves as a serial number, so the checks below can tell the
        // gradients apart.
        EXPECT_FALSE(recent.Remember(
            *Gradient::Of({{0.0, static_cast<std::uint32_t>(i)}, {1.0, 0xFFFFFF}}), &settings));
    }
    // Used again: moved to the front, not kept twice.
    EXPECT_FALSE(recent.Remember(*Gradient::Of({{0.0, 5}, {1.0, 0xFFFFFF}}), &settings));
    // Ten were remembered, so 0 and 1 have dropped out. After 5 is used again the order is 5, 9,
    // 8, 7, 6, 4, 3, 2.
    ASSERT_EQ(recent.All().size(), 8u);
    EXPECT_EQ(recent.All()[0].Stops()[0].rgb, 5u);
    EXPECT_EQ(recent.All()[1].Stops()[0].rgb, 9u);

    // A second AppSettings over the same file plays the part of the next run.
    AppSettings reread(file);
    QStringList texts = reread.RecentGradients();
    // An entry that cannot be read is passed over and takes none of the eight places, so the
    // eighth gradient still loads.
    texts.insert(1, QStringLiteral("not a gradient"));
    reread.SetRecentGradients(texts);
    RecentGradients next;
    next.Load(reread);
    ASSERT_EQ(next.All().size(), 8u);
    EXPECT_EQ(next.All()[0], recent.All()[0]);
    EXPECT_EQ(next.All()[7], recent.All()[7]);
}

}  // namespace
// The names the engine tests send (tests/engines) are the ones the studio makes: what the
// servers were seen to keep is what the panel counted.
TEST_F(ColourStudioTest, ARainbowOverTwentyFiveGlyphsIsANameTheServersKeepWhole) {
    // The rows are a view of a table kept elsewhere, so the span copies nothing and the table must
    // outlive it.
    struct Case {
        ModeItem item;
        Engine engine;
        std::span<const engines::EngineNameRow> rows;
    };
    for (const Case& c :
         {Case{ModeItem::kOpenArena, Engine::kOpenArena, engines::kOpenArenaNames},
          Case{ModeItem::kDarkPlaces, Engine::kDarkPlaces, engines::kDarkPlacesNames}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        auto w = In(c.item);
        // Exactly 25 characters without a space, so the gradient colours a glyph in every slot.
        w->Place("", "GlyphwickRainbowNameTest!");
        const ColourStudio::Fit fit = w->studio.FitGradient(Gradient::Rainbow(), false);
        EXPECT_TRUE(fit.fits);
        EXPECT_EQ(w->studio.Apply(fit), 25);
        // The name is looked up byte for byte. A change in how the studio fits or writes a
        // gradient therefore shows up here as a missing row, and the recorded names would no
        // longer speak for what the studio makes.
        const auto row = std::find_if(c.rows.begin(), c.rows.end(),
                                      [&](const auto& r) { return r.name == w->Raw(); });
        // This has to stop the test before the row is read below, since the end of the table is no
        // row.
        ASSERT_NE(row, c.rows.end()) << w->Raw();
        EXPECT_EQ(row->seen, engines::Seen::kKeeps);
        // Every byte of the name arrives; DarkPlaces adds its "^7" after a name that ends in
        // another colour, as the check's model of the server says.
        EXPECT_EQ(row->server.substr(0, w->Raw().size()), w->Raw());
        EXPECT_EQ(w->Raw().size(), fit.bytes);
        const std::optional<NamePath> kept = ServerKeepsName(c.engine, w->Raw());
        ASSERT_TRUE(kept.has_value());
        // The whole result is compared, with anything the server adds at the end, where the check
        // above covers just the name's own bytes.
        EXPECT_EQ(kept->server, row->server);
    }
}

}  // namespace glyphwick
