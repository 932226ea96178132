#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "editor/NameEditor.h"
#include "input/NameTyping.h"
#include "modes/GameModes.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::FakeServices;
using testing::TagOf;
using testing::TagOfFile;

// A started program's model with typing, over a data folder of tagged test charsets.
struct World {
    explicit World(const QString& data_dir) : modes(editor, services, data_dir) { modes.StartUp(); }
    FakeServices services;
    NameEditor editor{services};
    GameModes modes;
    NameTyping typing{editor, modes};

    std::vector<std::string> Texts(int count) const {
        std::vector<std::string> texts;
        for (int n = 1; n <= count; ++n) {
            texts.push_back(editor.Slot(n).text);
        }
        return texts;
    }
    // The cell each slot shows (the test charsets carry it in green); -1 for a blank glyph.
    std::vector<int> Cells(int count) const {
        std::vector<int> cells;
        for (int n = 1; n <= count; ++n) {
            const QImage& glyph = editor.Slot(n).glyph;
            cells.push_back(glyph.isNull() ? -1 : qGreen(glyph.pixel(0, 0)));
        }
        return cells;
    }
};

class NameTypingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(testing::WriteDataFolder(data.path()));
    }

    std::unique_ptr<World> In(ModeItem item) {
        auto world = std::make_unique<World>(data.path());
        if (item != ModeItem::kQuake3Arena) {
            EXPECT_TRUE(world->modes.Choose(item));
        }
        return world;
    }

    QTemporaryDir data;
};

TEST_F(NameTypingTest, ACharacterPlacesTheCellWhoseEntryItIs) {
    struct Case {
        ModeItem mode;
        QString typed;
        std::vector<std::string> texts;
        std::vector<int> cells;  // -1: an empty slot
        int refused;
    };
    const std::vector<Case> cases = {
        // The Quake III Arena mode puts the colour code in front, as a click does. '~' is the
        // entry of cells 34 and 126: 126 draws the tilde. ':' and '_' have no cell.
        {ModeItem::kQuake3Arena, "Ab~", {"^7A", "^7b", "^7~"}, {65, 98, 126}, 0},
        {ModeItem::kQuake3Arena, "a:_b", {"^7a", "^7b"}, {97, 98}, 2},
        {ModeItem::kQuake3Arena,
         QStringLiteral("\u00E9\u20AC'"),
         {"^7\xE9", "^7\x80", "^7'"},
         {233, 128, 39},
         0},
        // A space is an empty slot; U+0100 has no Windows-1252 byte.
        {ModeItem::kQuake3Arena, QStringLiteral("a b\u0100"), {"^7a", " ", "^7b"}, {97, -1, 98}, 1},
        // Quake family: '"' is the entry of cells 10 (the console cursor), 34 and 162; the
        // game draws it from 34. A grave accent has no cell.
        {ModeItem::kQuakeWorld, "\"A`z", {"\"", "A", "z"}, {34, 65, 122}, 1},
        {ModeItem::kHexen2, QStringLiteral("x \u00A6"), {"x", " ", "\xA6"}, {120, -1, 166}, 0},
        // Hexadecimal: every character is the cell of its byte, written as two digits; the
        // space too.
        {ModeItem::kRivCtfVikingServerMod,
         QStringLiteral("A \u00E9"),
         {"41", "20", "E9"},
         {65, 32, 233},
         0},
        // Generic: cell n yields byte n + 1.
        {ModeItem::kStarCraft,
         QStringLiteral("B0 \u00FF"),
         {"B", "0", " ", "\xFF"},
         {65, 47, -1, 254},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.mode).object_name) + " " + c.typed.toStdString());
        auto w = In(c.mode);
        int refused = 0;
        for (const QChar ch : c.typed) {
            const NameTyping::Outcome outcome = w->typing.Type(QString(ch));
            refused += outcome.refused;
            EXPECT_EQ(outcome.changed, outcome.refused == 0);
        }
        const int count = static_cast<int>(c.texts.size());
        EXPECT_EQ(w->Texts(count), c.texts);
        EXPECT_EQ(w->Cells(count), c.cells);
        EXPECT_EQ(w->editor.Slot(count + 1).text, " ");
        EXPECT_EQ(w->editor.SlotCursor(), count + 1);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(w->editor.RawSourceText(), w->editor.RawSource());
        EXPECT_EQ(w->editor.CommandLineText(), w->editor.CommandLine());
    }
}

TEST_F(NameTypingTest, TypingOverwritesFromTheSelectedSlotAndStaysOnSlot25AtTheEnd) {
    auto w = In(ModeItem::kQuakeWorld);
    w->typing.Type(u"abc");
    w->editor.SelectSlot(2);
    w->typing.Type(u"X");
    EXPECT_EQ(w->Texts(3), (std::vector<std::string>{"a", "X", "c"}));
    EXPECT_EQ(w->editor.SlotCursor(), 3);

    w->editor.SelectSlot(25);
    w->typing.Type(u"yz");
    EXPECT_EQ(w->editor.Slot(25).text, "z");
    EXPECT_EQ(w->editor.SlotCursor(), NameEditor::kCursorPastEnd);
}

TEST_F(NameTypingTest, TheAlternateHalfTypesTheColouredCopies) {
    struct Case {
        ModeItem mode;
        bool available;
        std::vector<std::string> texts;  // of typing "Ab" with the alternate half on
        std::vector<int> cells;
    };
    const std::vector<Case> cases = {
        {ModeItem::kQuakeWorld, true, {"\xC1", "\xE2"}, {193, 226}},
        {ModeItem::kQuake2, true, {"\xC1", "\xE2"}, {193, 226}},
        {ModeItem::kHexen2, true, {"\xC1", "\xE2"}, {193, 226}},
        {ModeItem::kRivCtfVikingServerMod, true, {"C1", "E2"}, {193, 226}},
        // No coloured half: the toggle does nothing.
        {ModeItem::kQuake3Arena, false, {"^7A", "^7b"}, {65, 98}},
        {ModeItem::kIcq, false, {"A", "b"}, {64, 97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.mode).object_name));
        auto w = In(c.mode);
        EXPECT_EQ(w->typing.AlternateAvailable(), c.available);
        w->typing.SetAlternate(true);
        w->typing.Type(u"Ab");
        EXPECT_EQ(w->Texts(2), c.texts);
        EXPECT_EQ(w->Cells(2), c.cells);
    }

    // A glyph already in the upper half has no coloured copy; off again, the plain half.
    auto w = In(ModeItem::kQuakeWorld);
    w->typing.SetAlternate(true);
    EXPECT_EQ(w->typing.Type(QStringLiteral("\u00E9")).refused, 1);
    EXPECT_EQ(w->editor.SlotCursor(), 1);
    w->typing.SetAlternate(false);
    w->typing.Type(u"A");
    EXPECT_EQ(w->Cells(1), std::vector<int>{65});
}

TEST_F(NameTypingTest, CaretAndDigitChooseTheColourAsInTheGame) {
    auto w = In(ModeItem::kQuake3Arena);
    EXPECT_FALSE(w->typing.Type(u"^").changed);
    EXPECT_TRUE(w->typing.CaretPending());
    const NameTyping::Outcome red = w->typing.Type(u"1");
    EXPECT_FALSE(red.changed);
    EXPECT_EQ(w->modes.ColourRowInForce(), 1);
    EXPECT_EQ(w->editor.Mode().color_code, "^1");
    EXPECT_EQ(TagOf(w->editor.Mode().charset.Surface()), TagOfFile("q3a/q3-red.bmp"));
    w->typing.Type(u"A");
    // The list order is not the digits' order: "^0" is Black, row 2.
    w->typing.Type(u"^0");
    EXPECT_EQ(w->modes.ColourRowInForce(), 2);
    w->typing.Type(u"B");
    // A caret before anything but 0-7 is a glyph of its own; "^^" places one and waits again.
    w->typing.Type(u"^8^^x");
    EXPECT_EQ(w->Texts(7),
              (std::vector<std::string>{"^1A", "^0B", "^0^", "^08", "^0^", "^0^", "^0x"}));
    EXPECT_EQ(TagOf(w->editor.Slot(1).glyph), TagOfFile("q3a/q3-red.bmp"));
    EXPECT_EQ(TagOf(w->editor.Slot(2).glyph), TagOfFile("q3a/q3-black.bmp"));
    EXPECT_EQ(w->editor.RawSourceText(), "^1A^0B^0^^08^0^^0^^0x");

    // Backspace takes back a waiting caret and nothing else.
    w->typing.Type(u"^");
    EXPECT_TRUE(w->typing.Backspace());
    EXPECT_FALSE(w->typing.CaretPending());
    EXPECT_EQ(w->editor.SlotCursor(), 8);
    w->typing.Type(u"5");
    EXPECT_EQ(w->editor.Slot(8).text, "^05");

    // Outside the Quake III Arena mode a caret is a plain glyph.
    auto q = In(ModeItem::kQuakeWorld);
    q->typing.Type(u"^1");
    EXPECT_EQ(q->Texts(2), (std::vector<std::string>{"^", "1"}));
}

TEST_F(NameTypingTest, BackspaceEmptiesTheSlotBeforeTheCursorAndRecomposes) {
    auto w = In(ModeItem::kQuake3Arena);
    EXPECT_FALSE(w->typing.Backspace());  // nothing before slot 1
    w->typing.Type(u"abc");
    EXPECT_TRUE(w->typing.Backspace());
    EXPECT_EQ(w->editor.SlotCursor(), 3);
    EXPECT_EQ(w->editor.Slot(3).text, " ");
    EXPECT_TRUE(w->editor.Slot(3).glyph.isNull());
    // Unlike Delete Character, the boxes show the shorter name at once.
    EXPECT_EQ(w->editor.RawSourceText(), "^7a^7b");
    EXPECT_EQ(w->editor.CommandLineText(), "name \"^7a^7b\" //GWK G2 v4.26");

    // From the middle: the slot before goes, the slots after stay.
    w->editor.SelectSlot(2);
    EXPECT_TRUE(w->typing.Backspace());
    EXPECT_EQ(w->Texts(2), (std::vector<std::string>{" ", "^7b"}));
    EXPECT_EQ(w->editor.SlotCursor(), 1);
    EXPECT_EQ(w->editor.RawSourceText(), " ^7b");

    // Past the end the glyph before the cursor is slot 25's.
    w->editor.SelectSlot(25);
    w->typing.Type(u"z");
    ASSERT_EQ(w->editor.SlotCursor(), NameEditor::kCursorPastEnd);
    EXPECT_TRUE(w->typing.Backspace());
    EXPECT_EQ(w->editor.SlotCursor(), 25);
    EXPECT_EQ(w->editor.Slot(25).text, " ");
}

TEST_F(NameTypingTest, PasteTurnsTextIntoGlyphsByTheTypingRule) {
    struct Case {
        ModeItem mode;
        QString text;
        std::string raw;
        int refused;
        std::vector<int> cells;  // of the first slots
    };
    const std::vector<Case> cases = {
        {ModeItem::kQuake3Arena, "Big Bob\n", "^7B^7i^7g ^7B^7o^7b", 0, {66, 105, 103, -1}},
        // Codes colour the glyphs after them; a coded space is the space glyph.
        {ModeItem::kQuake3Arena, "^1Big^4 Bob", "^1B^1i^1g^4 ^4B^4o^4b", 0, {66, 105, 103, 32}},
        // A name line pastes its name.
        {ModeItem::kQuake3Arena, "seta name \"^2Neo\"\r\n", "^2N^2e^2o", 0, {78, 101, 111}},
        {ModeItem::kQuakeWorld,
         "name \"A\"b\" //GWK G2 v4.26 // GWK G2 v4.26",
         "A\"b",
         0,
         {65, 34, 98}},
        // A saved name's carets are glyphs it was given, not another game's codes.
        {ModeItem::kQuakeWorld,
         "name \"a^1b$x41\" //GWK G2 v4.26",
         "a^1b$x41",
         0,
         {97, 94, 49, 98, 36}},
        {ModeItem::kQuakeWorld, QStringLiteral("a\u0100_\U0001F600b"), "a_b", 2, {97, 95, 98}},
        {ModeItem::kQuake3Arena, QStringLiteral("a_b"), "^7a^7b", 1, {97, 98}},
        // The hexadecimal form is read as pairs in that mode, plain text as characters.
        {ModeItem::kRivCtfVikingServerMod, "name \"4A6F\"u", "4A6F", 0, {74, 111}},
        {ModeItem::kRivCtfVikingServerMod, "Jo e", "4A6F2065", 0, {74, 111, 32, 101}},
        {ModeItem::kIcq, "Hi there", "Hi there", 0, {71, 104, -1, 115}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.mode).object_name) + " " + c.text.toStdString());
        auto w = In(c.mode);
        const NameTyping::Outcome outcome = w->typing.Paste(c.text);
        EXPECT_TRUE(outcome.changed);
        EXPECT_EQ(outcome.refused, c.refused);
        EXPECT_EQ(outcome.dropped, 0);
        EXPECT_EQ(w->editor.RawSourceText(), c.raw);
        EXPECT_EQ(w->editor.RawSource(), c.raw);
        EXPECT_EQ(w->Cells(static_cast<int>(c.cells.size())), c.cells);
    }
}

// A name is one line: plain text pastes its first line that holds more than blanks, and the
// control characters that came with it from elsewhere (a line break, an escape) are never
// placed as glyphs; a tab is a space. A name line's name keeps every byte it was saved with.
TEST_F(NameTypingTest, PasteTakesOneLineAndNoControlCharacters) {
    struct Case {
        ModeItem mode;
        QString text;
        std::string raw;
        int lines_left_out;
        int controls;
        std::vector<int> cells;  // of the first slots
    };
    const std::vector<Case> cases = {
        {ModeItem::kQuake2, "Big\nBob", "Big", 1, 0, {66, 105, 103, -1}},
        {ModeItem::kQuake2, "Big\r\nBob\r\n", "Big", 1, 0, {66, 105, 103, -1}},
        {ModeItem::kQuake2, "Big\rBob", "Big", 1, 0, {66, 105, 103, -1}},
        // Blank lines before it are passed over; only lines with text count as left out.
        {ModeItem::kQuakeWorld, "\n \t\r\nBob\n\n\nx\n", "Bob", 1, 0, {66, 111, 98, -1}},
        {ModeItem::kQuake2, "a\tb", "a b", 0, 0, {97, -1, 98}},
        {ModeItem::kQuake2, QStringLiteral("a\u0001b\u007F\u001Bc"), "abc", 0, 3, {97, 98, 99}},
        {ModeItem::kQuake3Arena, "^1A\n^2B", "^1A", 1, 0, {65, -1}},
        {ModeItem::kRivCtfVikingServerMod, "Jo\ne", "4A6F", 1, 0, {74, 111, -1}},
        // A name line among other lines: its name, a byte 0x01 (cell 1) and all.
        {ModeItem::kQuakeWorld,
         QStringLiteral("// mine\nname \"a\u0001b\"\n// end"),
         "a\x01"
         "b",
         0,
         0,
         {97, 1, 98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.mode).object_name) + " " + c.text.toStdString());
        auto w = In(c.mode);
        const NameTyping::Outcome outcome = w->typing.Paste(c.text);
        EXPECT_EQ(outcome.lines_left_out, c.lines_left_out);
        EXPECT_EQ(outcome.controls, c.controls);
        EXPECT_EQ(outcome.refused, 0);
        EXPECT_EQ(w->editor.RawSource(), c.raw);
        EXPECT_EQ(w->Cells(static_cast<int>(c.cells.size())), c.cells);
    }

    // Nothing but control characters: nothing placed, all of them told.
    auto w = In(ModeItem::kQuake2);
    const NameTyping::Outcome none = w->typing.Paste(QStringLiteral("\u0001\u0002"));
    EXPECT_FALSE(none.changed);
    EXPECT_EQ(none.controls, 2);
    EXPECT_EQ(w->editor.SlotCursor(), 1);
}

TEST_F(NameTypingTest, PasteLeavesTheColourOfTheLastCodeAndSelectsIt) {
    auto w = In(ModeItem::kQuake3Arena);
    w->typing.Paste(QStringLiteral("^1A^5B"));
    EXPECT_EQ(w->modes.ColourRowInForce(), 7);  // Cyan
    EXPECT_EQ(w->editor.Mode().color_code, "^5");
    EXPECT_EQ(TagOf(w->editor.Slot(1).glyph), TagOfFile("q3a/q3-red.bmp"));
    EXPECT_EQ(TagOf(w->editor.Slot(2).glyph), TagOfFile("q3a/q3-cyan.bmp"));
    w->typing.Type(u"C");
    EXPECT_EQ(w->editor.Slot(3).text, "^5C");
}

TEST_F(NameTypingTest, PasteFillsTheSlotsThatRemainAndCountsTheRest) {
    auto w = In(ModeItem::kQuakeWorld);
    w->editor.SelectSlot(20);
    const NameTyping::Outcome outcome = w->typing.Paste(QStringLiteral("abcdefgh"));
    EXPECT_EQ(outcome.dropped, 2);
    EXPECT_EQ(w->editor.Slot(20).text, "a");
    EXPECT_EQ(w->editor.Slot(25).text, "f");
    EXPECT_EQ(w->editor.SlotCursor(), NameEditor::kCursorPastEnd);

    // With the cursor past the end nothing fits, and slot 25 is not overwritten.
    const NameTyping::Outcome none = w->typing.Paste(QStringLiteral("xyz"));
    EXPECT_FALSE(none.changed);
    EXPECT_EQ(none.dropped, 3);
    EXPECT_EQ(w->editor.Slot(25).text, "f");

    // Colour codes take no slot: 25 coded glyphs fit from slot 1.
    auto q = In(ModeItem::kQuake3Arena);
    std::string coded;
    for (int i = 0; i < 26; ++i) {
        coded += "^" + std::to_string(i % 8) + "x";
    }
    const NameTyping::Outcome fitted = q->typing.Paste(QString::fromStdString(coded));
    EXPECT_EQ(fitted.dropped, 1);
    EXPECT_EQ(q->editor.Slot(25).text, "^0x");
    // The code after the last glyph that fitted does not change the colour.
    EXPECT_EQ(q->editor.Mode().color_code, "^0");
}

}  // namespace
}  // namespace glyphwick
