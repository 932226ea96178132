/*
 * Types names glyph by glyph into a real editor, runs the name check on the result and compares
 * its findings with tables of what is expected for each game mode. A fixture owns the editor, the
 * modes and a temporary data folder, and its helper starts the modes, chooses one, clicks the
 * cells and then runs the check, in that order. Findings and expectations are both turned into
 * sortable keys, so the order in which the check reports them does not matter. Other tests pass
 * raw bytes straight to the check, or look at severities, slot handling, mod items and the wording
 * of the messages.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "check/NameCheck.h"
#include "modes/GameModes.h"
#include "support/FakeServices.h"
#include "support/NameClicks.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using E = Engine;
using X = NameEffect;

using testing::Cells;
using testing::Click;
using testing::Letters;

// Glyph numbers count from 1 and number n sets bit n, so bit 0 stays clear: Glyphs({1, 2}) is 6
// and Glyphs({3}) is 8. A number must be below 32, since a wider shift of a 32-bit value is
// undefined.
std::uint32_t Glyphs(std::initializer_list<int> glyphs) {
    std::uint32_t bits = 0;
    for (int g : glyphs) {
        bits |= std::uint32_t{1} << g;
    }
    return bits;
}

// Both ends belong to the range: GlyphRange(12, 14) sets bits 12, 13 and 14, which is 0x7000. If
// first is greater than last the loop does not run and the mask is 0.
std::uint32_t GlyphRange(int first, int last) {
    std::uint32_t bits = 0;
    for (int g = first; g <= last; ++g) {
        bits |= std::uint32_t{1} << g;
    }
    return bits;
}

// One finding as a table row states it. It has no severity and no note, so a change to either does
// not fail the table test; the later tests look at those.
struct Expected {
    NameEffect effect;
    EngineSet engines;
    std::uint32_t glyphs;
    // The default lets a row leave the excerpt out, as the cut rows of Quake III do. It is still
    // compared, so such a row demands a finding whose excerpt is empty too.
    std::string excerpt = {};
};

using Key = std::tuple<int, std::uint32_t, std::uint32_t, std::string>;

// A tuple brings the ordering that std::sort needs and the equality that EXPECT_EQ needs. The
// effect is cast to int and the engine set reduced to its bits so that each part can be compared
// that way.
Key KeyOf(const Expected& e) {
    return {static_cast<int>(e.effect), e.engines.Bits(), e.glyphs, e.excerpt};
}

// The parts must stand in the same order as in the overload for Expected. Two of them have the
// same type, so swapping engines and glyphs here would still compile and only show as failing
// comparisons.
Key KeyOf(const NameFinding& f) {
    return {static_cast<int>(f.effect), f.engines.Bits(), f.glyphs, f.excerpt};
}

// A name to type in one mode and everything the check must say about it. The expected list is
// complete: a finding too many fails the case just as a missing one does, and an empty list
// demands that nothing is found.
struct Case {
    const char* what;
    ModeItem mode;
    std::vector<Click> clicks;
    std::vector<Expected> expected;
};

// Colour list rows.
constexpr int kWhite = 0;
// These are row indices handed to ChooseColor, not colour code digits. A click with a negative
// colour chooses no row and so keeps the one in force.
constexpr int kRed = 1;
constexpr int kBlack = 2;

// The Quake III clients that share findings such as the cut. The ioquake3 servers are an engine of
// their own and are not in this set, which is why a refused accented glyph takes a separate row
// beside the rewritten one.
const EngineSet kQ3 = {E::kQuake3Arena, E::kIoquake3, E::kOpenArena};
// Used where these four clients agree, as for the line feed. For the double quote the same four
// appear as two pairs in two rows, because the check reports them as two findings and the keys
// compare whole engine sets.
const EngineSet kQuakeClients = {E::kNetQuake, E::kDarkPlaces, E::kQuakeWorld, E::kEzQuake};

// Rows with limits come from counting bytes. In Quake III each glyph costs three bytes, two of
// colour code and one of character, so eleven glyphs make 33 bytes and fit in 35, while the
// twelfth would end at 36; of fourteen letters, glyphs 12 to 14 are therefore cut. In the Quake
// modes a glyph is one byte, so 20 letters lose glyphs 16 to 20 in NetQuake, which keeps 15. Each
// name is typed afresh, so rows may be added or moved freely.
std::vector<Case> Cases() {
    return {
        // Quake III Arena: every glyph carries a two-byte colour code.
        {"Quake III: a short name in colours is clean",
         ModeItem::kQuake3Arena,
         {{kRed, 'R'}, {kWhite, 'e'}},
         {}},
        {"Quake III: an accented glyph",
         ModeItem::kQuake3Arena,
         {{kRed, 'R'}, {kWhite, 'e'}, {-1, 0xE9}},
         {{X::kRefused, {E::kIoquake3Servers}, Glyphs({3}), "\xE9"},
          {X::kRewritten, kQ3, Glyphs({3}), "\xE9"}}},
        {"OpenArena: a percent sign reaches the others as a dot",
         ModeItem::kOpenArena,
         Letters("50%off"),
         {{X::kRewritten, {E::kOpenArena}, Glyphs({3}), "%"}}},
        {"Quake III: letters only, eleven glyphs fit",
         ModeItem::kQuake3Arena,
         Letters("abcdefghijk"),
         {}},
        {"Quake III: the twelfth glyph is cut at 35 bytes",
         ModeItem::kQuake3Arena,
         Letters("abcdefghijklmn"),
         {{X::kCut, kQ3, GlyphRange(12, 14)}}},
        {"Quake III: a black glyph among others",
         ModeItem::kQuake3Arena,
         {{kWhite, 'a'}, {kBlack, 'b'}, {kWhite, 'c'}},
         {{X::kBlackColour, {E::kQuake3Arena, E::kIoquake3}, Glyphs({2})}}},
        {"Quake III: all letters black: OpenArena strips every colour",
         ModeItem::kQuake3Arena,
         {{kBlack, 'a'}, {kBlack, 'b'}},
         {{X::kBlackColour, {E::kQuake3Arena, E::kIoquake3}, Glyphs({1, 2})},
          {X::kColoursRemoved, {E::kOpenArena}, Glyphs({1, 2})}}},
        {"Quake III: symbols only: OpenArena finds nothing to keep",
         ModeItem::kQuake3Arena,
         {{kRed, 0xC8}, {-1, 0xC8}},
         {{X::kRefused, {E::kIoquake3Servers}, Glyphs({1, 2}), "\xC8"},
          {X::kRewritten, kQ3, Glyphs({1, 2}), "\xC8"},
          {X::kReplaced, {E::kOpenArena}, Glyphs({1, 2})}}},
        {"Quake III: four space glyphs in a row",
         ModeItem::kQuake3Arena,
         Cells({'a', ' ', ' ', ' ', ' ', 'b'}),
         {{X::kSpaceRun, {E::kQuake3Arena}, Glyphs({5})}}},
        {"Quake III: two three-space glyphs",
         ModeItem::kQuake3Arena,
         Cells({'a', 9, 9, 'b'}),
         {{X::kSpaceRun, {E::kQuake3Arena}, Glyphs({3})}}},
        {"Quake III: a black space first",
         ModeItem::kQuake3Arena,
         {{kBlack, ' '}, {kWhite, 'a'}},
         {{X::kBlackColour, {E::kQuake3Arena, E::kIoquake3}, Glyphs({1})},
          {X::kLeadingSpace, {E::kQuake3Arena}, Glyphs({1})}}},
        // 1.32 counts a space as a visible character; the ioquake3 games do not.
        {"Quake III: spaces only",
         ModeItem::kQuake3Arena,
         Cells({' ', ' '}),
         {{X::kReplaced, {E::kIoquake3}, Glyphs({1, 2})},
          {X::kReplaced, {E::kOpenArena}, Glyphs({1, 2})}}},
        {"Quake III: a semicolon refuses the name",
         ModeItem::kQuake3Arena,
         Cells({'a', ';', 'b'}),
         {{X::kRefused, {E::kQuake3Arena, E::kIoquake3}, Glyphs({2}), ";"},
          {X::kRefused, {E::kOpenArena}, Glyphs({2}), ";"}}},
        {"Quake III: the double quote cell is a tilde",
         ModeItem::kQuake3Arena,
         Cells({'a', 34}),
         {}},

        // Quake and QuakeWorld: one byte per glyph.
        {"Quake: a short name of brown glyphs is clean",
         ModeItem::kQuakeWorld,
         Cells({0xC1, 0xE2, 0x80, 'x'}),
         {}},
        {"Quake: 20 glyphs, NetQuake keeps 15",
         ModeItem::kQuakeWorld,
         Letters("abcdefghijklmnopqrst"),
         {{X::kCut, {E::kNetQuake}, GlyphRange(16, 20)}}},
        {"Quake: the double quote cell",
         ModeItem::kQuakeWorld,
         Cells({'a', 34, 'b'}),
         {{X::kBreaksLine, {E::kNetQuake, E::kDarkPlaces}, Glyphs({2}), "\""},
          {X::kBreaksLine, {E::kQuakeWorld, E::kEzQuake}, Glyphs({2}), "\""}}},
        {"Quake: the line feed cell",
         ModeItem::kQuakeWorld,
         Cells({'a', 9, 'b'}),
         {{X::kBreaksLine, kQuakeClients, Glyphs({2}), "\n"}}},
        {"Quake: a backslash in the middle",
         ModeItem::kQuakeWorld,
         Cells({'a', '\\', 'b'}),
         {{X::kRefused, {E::kQuakeWorld, E::kEzQuake}, Glyphs({2}), "\\"},
          {X::kRefused, {E::kMvdsv}, Glyphs({2}), "\\"}}},
        {"Quake: a backslash at the end",
         ModeItem::kQuakeWorld,
         Cells({'a', '\\'}),
         {{X::kRewritten, {E::kDarkPlaces}, Glyphs({2}), "\\"},
          {X::kRefused, {E::kQuakeWorld, E::kEzQuake}, Glyphs({2}), "\\"},
          {X::kRefused, {E::kMvdsv}, Glyphs({2}), "\\"}}},
        {"Quake: two backslashes",
         ModeItem::kQuakeWorld,
         Cells({'a', '\\', '\\', 'b'}),
         {{X::kRewritten, {E::kDarkPlaces}, Glyphs({2, 3}), "\\\\"},
          {X::kRefused, {E::kQuakeWorld, E::kEzQuake}, Glyphs({2, 3}), "\\"},
          {X::kRefused, {E::kMvdsv}, Glyphs({2, 3}), "\\"}}},
        {"Quake: a dollar before a setting's name",
         ModeItem::kQuakeWorld,
         Letters("x$ab c"),
         {{X::kRewritten, {E::kDarkPlaces}, Glyphs({2, 3, 4}), "$ab"},
          {X::kRefused, {E::kMvdsv}, Glyphs({2}), "$"},
          {X::kRewritten, {E::kEzQuake}, Glyphs({2, 3})}}},
        {"Quake: two dollars",
         ModeItem::kQuakeWorld,
         Letters("a$$b"),
         {{X::kRewritten, {E::kDarkPlaces}, Glyphs({2, 3}), "$$"},
          {X::kRefused, {E::kMvdsv}, Glyphs({2, 3}), "$"},
          {X::kRewritten, {E::kEzQuake}, Glyphs({2, 3})}}},
        {"Quake: a dollar before a space is kept",
         ModeItem::kQuakeWorld,
         Letters("a$ b"),
         {{X::kRefused, {E::kMvdsv}, Glyphs({2}), "$"},
          {X::kRewritten, {E::kEzQuake}, Glyphs({2, 3})}}},
        {"Quake: low bytes",
         ModeItem::kQuakeWorld,
         Cells({'a', 1, 'b', 14}),
         {{X::kDropped, {E::kQuakeWorld, E::kEzQuake}, Glyphs({2}), "\x01"},
          {X::kDropped, {E::kMvdsv}, Glyphs({2}), "\x01"}}},
        {"Quake: a player called console",
         ModeItem::kQuakeWorld,
         Letters("Console"),
         {{X::kReplaced, {E::kMvdsv}, GlyphRange(1, 7)}}},
        {"Quake: spaces with and without bit 7 at the start",
         ModeItem::kQuakeWorld,
         Cells({0xA0, 0xA0, 'a'}),
         {{X::kDropped, {E::kMvdsv}, Glyphs({1, 2})}}},
        {"DarkPlaces: a backslash at the end reaches the server as a quote",
         ModeItem::kDarkPlaces,
         Letters("a\\"),
         {{X::kRewritten, {E::kDarkPlaces}, Glyphs({2}), "\\"}}},

        // Quake II.
        {"Quake II: a semicolon",
         ModeItem::kQuake2,
         Cells({'a', ';'}),
         {{X::kRefused, {E::kQuake2}, Glyphs({2}), ";"},
          {X::kRefused, {E::kYamagiQuake2}, Glyphs({2}), ";"}}},
        {"Quake II: high glyphs",
         ModeItem::kQuake2,
         Cells({0xC1, 0x85, 'z'}),
         {{X::kDropped, {E::kQuake2, E::kYamagiQuake2}, Glyphs({2}), "\x85"},
          {X::kRewritten, {E::kQuake2, E::kYamagiQuake2}, Glyphs({1}), "\xC1"}}},
        {"Quake II: 16 glyphs, two dropped",
         ModeItem::kQuake2,
         Cells({'a', 'b', 0x85, 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 0x85, 'l', 'm', 'n'}),
         {{X::kDropped, {E::kQuake2, E::kYamagiQuake2}, Glyphs({3, 13}), "\x85"}}},
        {"Quake II: 17 glyphs",
         ModeItem::kQuake2,
         Letters("abcdefghijklmnopq"),
         {{X::kCut, {E::kQuake2, E::kYamagiQuake2}, GlyphRange(16, 17)}}},
        {"Quake II: a double quote and a line feed",
         ModeItem::kQuake2,
         Cells({'a', 34, 9}),
         {{X::kBreaksLine, {E::kQuake2, E::kYamagiQuake2}, Glyphs({3}), "\n"},
          {X::kBreaksLine, {E::kQuake2, E::kYamagiQuake2}, Glyphs({2}), "\""}}},

        // Hexen II.
        {"Hexen II: a brace",
         ModeItem::kHexen2,
         Letters("ab{cd"),
         {{X::kCut, {E::kHexen2}, GlyphRange(3, 5), "{"}}},
        {"Hexen II: a brace beyond 15 bytes",
         ModeItem::kHexen2,
         Letters("abcdefghijklmnop{"),
         {{X::kCut, {E::kHexen2}, GlyphRange(16, 17)}}},

        // Modes without engine rules.
        {"hexadecimal: 25 glyphs",
         ModeItem::kRivCtfVikingServerMod,
         Letters("abcdefghijklmnopqrstuvwxy"),
         {}},
        {"generic: a double quote and a line feed", ModeItem::kStarCraft, Cells({33, 9}), {}},
    };
}

// The table test runs all its cases on one fixture object, so state left by one name is still
// there when the next begins; CheckAfter has to start from StartUp for that reason.
class NameCheckTest : public ::testing::Test {
  protected:
    // A fatal failure here makes the test framework skip the test body, so no test goes on with a
    // missing or half-written data folder.
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        // The modes object already holds this path, having been built with the fixture, but the
        // files need to exist only before StartUp and Choose are called in the test body.
        ASSERT_TRUE(testing::WriteDataFolder(data_.path(), 16));
    }

    // Leaves the name in editor_, so a test can go on editing it after the call and run the check
    // again. The returned check describes the name as it stood at the end of the clicks.
    NameCheck CheckAfter(ModeItem mode, const std::vector<Click>& clicks) {
        modes_.StartUp();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed choice is reported, and the clicks then go on in whatever mode
        // is current.
        EXPECT_TRUE(modes_.Choose(mode));
        for (const Click& click : clicks) {
            // The colour is chosen before the cell is clicked, so it applies to that glyph. In
            // {kRed, 'R'}, {kWhite, 'e'}, {-1, 0xE9} the third glyph is typed with white still
            // chosen.
            if (click.colour >= 0) {
                modes_.ChooseColor(click.colour);
            }
            editor_.ClickCell(click.cell);
        }
        return NameCheck::Run(editor_);
    }

    // The declaration order of these four members matters: the editor is built from the services,
    // and the modes from the editor, the services and the folder's path. Members are built from
    // top to bottom and destroyed in reverse, so each one outlives those that depend on it.
    QTemporaryDir data_;
    testing::FakeServices services_;
    NameEditor editor_{services_};
    GameModes modes_{editor_, services_, data_.path()};
};

TEST_F(NameCheckTest, FindingsPerModeAndName) {
    for (const Case& c : Cases()) {
        // Adds the case's text to failures inside this pass of the loop, including those reported
        // from within CheckAfter.
        SCOPED_TRACE(c.what);
        const NameCheck check = CheckAfter(c.mode, c.clicks);
        std::vector<Key> expected;
        for (const Expected& e : c.expected) {
            expected.push_back(KeyOf(e));
        }
        std::vector<Key> found;
        // The descriptions are gathered only for the failure message, since the keys alone would
        // print as bare numbers.
        std::string shown;
        for (const NameFinding& f : check.Findings()) {
            found.push_back(KeyOf(f));
            shown += Describe(f).toStdString() + "\n";
        }
        // Both sides are sorted, and duplicates are kept, so the comparison is of the two
        // collections with their counts. A finding reported twice fails against a single expected
        // row.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << shown;
    }
}

// Names the editor does not write in these modes (it puts a colour code before each glyph, and
// has no glyph for the quote), as a pasted config line can hold them.
TEST(NameCheckBytesTest, WhatTheClientSendsIsReadAgainByTheServer) {
    // Each row names one finding that must be present, by effect, glyphs and excerpt, and a piece
    // of its note. Unlike the table of typed names, it does not demand that there be no others.
    struct BytesCase {
        const char* what;
        Engine engine;
        std::string_view name;
        // Passed on as the last argument of Run. Only the row with the doubled backslash sets it.
        bool escaped;
        NameEffect effect;
        std::uint32_t glyphs;
        std::string excerpt;
        std::string_view note_part;
    };
    const BytesCase cases[] = {
        {"ioquake3 takes the rest of the line after a quote", E::kIoquake3, "a\"b", false,
         X::kBreaksLine, Glyphs({2}), "\"", "takes the whole rest of the line"},
        {"id's 1.32 stops at the quote", E::kQuake3Arena, "a\"b", false, X::kBreaksLine,
         Glyphs({2}), "\"", "the name stops"},
        {"DarkPlaces' server reads a backslash pair as one", E::kDarkPlaces, "a\\\\b", true,
         X::kRewritten, Glyphs({2, 3}), "\\\\", "as one"},
        {"DarkPlaces: ${name} loses its braces", E::kDarkPlaces, "${ab}x", false, X::kRewritten,
         GlyphRange(1, 5), "${ab}", "drops the braces"},
    };
    for (const BytesCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Run reports glyphs through this map from byte index to slot number. One byte is one
        // glyph here, so byte i belongs to slot i + 1: the quote in a"b is byte 1 and is reported
        // as glyph 2.
        std::vector<std::uint8_t> slot_of(c.name.size());
        for (std::size_t i = 0; i < slot_of.size(); ++i) {
            slot_of[i] = static_cast<std::uint8_t>(i + 1);
        }
        const NameCheck check = NameCheck::Run(EngineSet{c.engine}, c.name, slot_of, c.escaped);
        // The note is left out of the search, so that a finding with the right place but the wrong
        // wording fails on the note below and prints it, instead of seeming to be missing.
        const auto it = std::find_if(
            check.Findings().begin(), check.Findings().end(), [&](const NameFinding& f) {
                return f.effect == c.effect && f.glyphs == c.glyphs && f.excerpt == c.excerpt;
            });
        // Must be fatal, as the next line dereferences the iterator.
        ASSERT_NE(it, check.Findings().end());
        EXPECT_NE(it->note.find(c.note_part), std::string_view::npos) << it->note;
    }
}

TEST_F(NameCheckTest, ErrorsAreTheLineTheRefusalsAndTheLostName) {
    // Quote and backslash in one name give findings of several effects at once, so the loop sees
    // more than one kind.
    NameCheck check = CheckAfter(ModeItem::kQuakeWorld, Cells({'a', 34, 'b', '\\'}));
    for (const NameFinding& f : check.Findings()) {
        // The rule is checked in both directions: these three effects must be errors, and a
        // finding with any other effect must not be one.
        const bool error =
            f.effect == X::kBreaksLine || f.effect == X::kRefused || f.effect == X::kReplaced;
        EXPECT_EQ(f.severity == Severity::kError, error) << Describe(f).toStdString();
    }
    // The backslash at glyph 4 would be a refusal in QuakeWorld if the name got that far, as the
    // table's row with a backslash at the end shows. Behind the quote at glyph 2 it must add no
    // error of its own.
    EXPECT_EQ(check.Glyphs(Severity::kError), Glyphs({2}));
    // Two breaks for a single quote, matching the table's double quote row: one for NetQuake with
    // DarkPlaces and one for QuakeWorld with ezQuake.
    ASSERT_EQ(check.LineBreaks().size(), 2u);

    // Thirteen glyphs of three bytes make 39, so glyphs 12 and 13 fall past the 35 bytes. A cut
    // name is a warning, and the error count has to stay at zero.
    check = CheckAfter(ModeItem::kQuake3Arena, Letters("abcdefghijklm"));
    EXPECT_EQ(check.Count(Severity::kError), 0);
    EXPECT_EQ(check.Glyphs(Severity::kWarning), GlyphRange(12, 13));
}

TEST_F(NameCheckTest, TheCheckFollowsTheSlotsNotTheShownText) {
    // After Delete Character the boxes still show the glyph; Save Name writes the slots.
    CheckAfter(ModeItem::kQuake2, Cells({'a', 34}));
    editor_.SelectSlot(2);
    editor_.DeleteCharacter();
    // Shows that the quote is still in the text on screen. Without this line, the clean result
    // below could also come from a deletion that had cleared the text.
    EXPECT_NE(editor_.RawSourceText().find('"'), std::string::npos);
    EXPECT_TRUE(NameCheck::Run(editor_).Clean());
    // An empty slot between two glyphs is a space of the name.
    editor_.SelectSlot(3);
    // Slot 2 is still empty, so the name is now a, a space and a backslash. The finding has to
    // name glyph 3; a check that skipped the empty slot would say 2.
    editor_.ClickCell('\\');
    const NameCheck check = NameCheck::Run(editor_);
    // Fatal, because front() on an empty list of findings is undefined.
    ASSERT_FALSE(check.Clean());
    EXPECT_EQ(check.Findings().front().glyphs, Glyphs({3}));
}

TEST_F(NameCheckTest, AModItemKeepsTheRulesOfTheModeItWasChosenIn) {
    const QString bitmap = data_.filePath(QStringLiteral("q3a/q3-red.bmp"));
    CheckAfter(ModeItem::kQuake3Arena, {});
    // The fake services hand out queued answers, so the file has to be queued before Choose asks
    // for one.
    services_.QueueFile(bitmap);
    ASSERT_TRUE(modes_.Choose(ModeItem::kQuakeWorldMod));
    // Twelve letters tell the two rule sets apart. With Quake III's colour codes they take 36
    // bytes and the last is cut; by the QuakeWorld rules they would be twelve bytes, within even
    // NetQuake's 15, and nothing would be found.
    for (char c : std::string_view("abcdefghijkl")) {
        editor_.ClickCell(static_cast<unsigned char>(c));
    }
    const NameCheck check = NameCheck::Run(editor_);
    ASSERT_EQ(check.Findings().size(), 1u);
    EXPECT_EQ(check.Findings().front().effect, X::kCut);
    EXPECT_EQ(check.Findings().front().engines, kQ3);
    // A failed switch changes nothing, the rules included.
    services_.QueueFileChoice(std::nullopt);
    EXPECT_FALSE(modes_.Choose(ModeItem::kHexen2Mod));
    EXPECT_EQ(NameCheck::Run(editor_).Findings().front().engines, kQ3);
}

TEST(NameCheckTextTest, GlyphListsAndDescriptions) {
    // Runs are shortened only from three glyphs on: 4 and 5 stay two numbers, while 7, 8 and 9
    // become 7-9. The last item is joined with "and", whether it is a number or a run.
    EXPECT_EQ(GlyphList(Glyphs({4})), "glyph 4");
    EXPECT_EQ(GlyphList(Glyphs({4, 9})), "glyphs 4 and 9");
    EXPECT_EQ(GlyphList(Glyphs({4, 5})), "glyphs 4 and 5");
    EXPECT_EQ(GlyphList(GlyphRange(12, 25)), "glyphs 12-25");
    EXPECT_EQ(GlyphList(Glyphs({1, 3, 7, 8, 9})), "glyphs 1, 3 and 7-9");

    // Some bytes have a name in words. Of the others, 0xE9 is shown as its Latin-1 letter, while
    // 0x81, a control code in Latin-1, is given in hexadecimal.
    EXPECT_EQ(ByteName('"'), "the double quote");
    EXPECT_EQ(ByteName(0x0A), "the line feed");
    EXPECT_EQ(ByteName(0x81), "the byte 0x81");
    EXPECT_EQ(ByteName(0xE9), QStringLiteral("the \"\u00E9\""));

    const std::uint8_t slot_of[] = {1, 2, 3};
    // Both engines stop at the quote in the same way, so they must share one finding, and the
    // description lists both before the byte, the glyph and the note.
    const NameCheck check = NameCheck::Run({E::kQuake2, E::kYamagiQuake2}, "a\"b", slot_of);
    ASSERT_EQ(check.Findings().size(), 1u);
    EXPECT_EQ(Describe(check.Findings().front()),
              "Quake II 3.20, Yamagi Quake II: the double quote at glyph 2: ends the quoted "
              "name there: the name stops.");
}

}  // namespace
}  // namespace glyphwick
