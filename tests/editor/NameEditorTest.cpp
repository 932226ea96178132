/*
 * Drives NameEditor through its public calls and checks slots, cursor, marker and composed text
 * after each. The charset and the glyph table both encode the cell number, so a slot's picture and
 * its text can each be traced back to the clicked cell. Composed text is read in two ways:
 * RawSource and CommandLine follow the slots as they are now, while RawSourceText and
 * CommandLineText hold what the last placement or new name wrote. Several tests depend on that
 * difference. Slots count from 1 and the cursor runs one past the last slot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/NameEditor.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::FakeServices;
using testing::MakeCharset;

// A table whose entry n is "<n>" in decimal, so every cell's text is distinct and visible.
GlyphTable NumberTable() {
    GlyphTable table;
    // Relies on a default-constructed table already having its full size; nothing is appended.
    for (std::size_t n = 0; n < table.size(); ++n) {
        table[n] = std::to_string(n);
    }
    return table;
}

// GoogleTest builds a new fixture object for each test, so mode changes and placed glyphs in one
// test do not reach the next.
class NameEditorTest : public ::testing::Test {
  protected:
    // NewName comes last because it writes the shown command line from the prefix and suffix the
    // mode holds at that moment. With kOther a slot's text is the bare table entry, without a
    // colour code.
    void SetUp() override {
        ModeValues& mode = editor.Mode();
        mode.charset = *CharsetBitmap::FromImage(MakeCharset(7));
        mode.glyph_table = NumberTable();
        mode.game_kind = GameKind::kOther;
        mode.command_prefix = "name \"";
        mode.command_suffix = "\" //end";
        editor.NewName();
    }

    // Cell number whose glyph slot n shows (green channel of the test charset), -1 if blank.
    int CellShownIn(int n) const {
        // One pixel is enough because green is the cell number across the whole cell. The null
        // check comes first, as a null QImage has no pixel to read.
        const QImage& glyph = editor.Slot(n).glyph;
        return glyph.isNull() ? -1 : qGreen(glyph.pixel(0, 0));
    }

    // Starts at the current cursor; each click fills a slot and moves on, so the cells land side
    // by side.
    void PlaceCells(std::initializer_list<int> cells) {
        for (int cell : cells) {
            editor.ClickCell(cell);
        }
    }

    // Must stay declared before the editor, whose initializer takes it: members are built in
    // declaration order and destroyed in reverse.
    FakeServices services;
    NameEditor editor{services};
};

// An empty slot holds one space, not an empty string. The 25 spaces are all trailing, so composing
// them gives "" and the command line is just prefix plus suffix.
TEST_F(NameEditorTest, StartsEmptyWithCursorOnSlotOne) {
    EXPECT_EQ(editor.SlotCursor(), 1);
    EXPECT_EQ(editor.MarkerLeftTwips(), 0);
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        EXPECT_EQ(editor.Slot(n).text, " ");
        EXPECT_TRUE(editor.Slot(n).glyph.isNull());
    }
    EXPECT_EQ(editor.RawSource(), "");
    EXPECT_EQ(editor.CommandLine(), "name \"\" //end");
}

TEST_F(NameEditorTest, EveryCellCopiesItsOwnBlockAndTableEntry) {
    for (int n = 0; n < 256; ++n) {
        // Each click moves the cursor to slot 2, so slot 1 is selected again before the next cell.
        editor.SelectSlot(1);
        editor.ClickCell(n);
        const QPoint origin = editor.GlyphOrigin();
        // Cells lie 16 to a row: cell 65 has column 1 and row 4, so its origin is (16, 64).
        ASSERT_EQ(origin, QPoint(16 * (n % 16), 16 * (n / 16))) << "cell " << n;
        ASSERT_EQ(editor.Slot(1).text, std::to_string(n));
        const QImage& glyph = editor.Slot(1).glyph;
        ASSERT_EQ(glyph.size(), QSize(16, 16));
        // Each pixel of the copy comes from the same position inside cell n.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Blue is 16 * x + y, which runs from 0 to 255 without repeats inside a cell, so a
                // shifted or transposed copy would fail. Red is the 7 passed to MakeCharset.
                ASSERT_EQ(glyph.pixel(x, y), qRgb(7, n, 16 * x + y)) << n << ' ' << x << ',' << y;
            }
        }
    }
}

TEST_F(NameEditorTest, CursorAndMarkerFollowEveryTransition) {
    struct Step {
        const char* what;
        std::function<void(NameEditor&)> run;
        int cursor;
    };
    // The steps share one editor and each starts where the previous one ended, so inserting or
    // reordering a step changes the cursor expected after it.
    const std::vector<Step> steps = {
        {"place into 1", [](NameEditor& e) { e.ClickCell(65); }, 2},
        {"delete keeps cursor", [](NameEditor& e) { e.DeleteCharacter(); }, 2},
        {"select 25", [](NameEditor& e) { e.SelectSlot(25); }, 25},
        {"fill 25", [](NameEditor& e) { e.ClickCell(66); }, 26},
        {"overwrite 25", [](NameEditor& e) { e.ClickCell(67); }, 26},
        {"delete at 26 keeps cursor", [](NameEditor& e) { e.DeleteCharacter(); }, 26},
        {"select 1", [](NameEditor& e) { e.SelectSlot(1); }, 1},
        {"select 13", [](NameEditor& e) { e.SelectSlot(13); }, 13},
        {"select out of range is ignored", [](NameEditor& e) { e.SelectSlot(26); }, 13},
        {"place into 13", [](NameEditor& e) { e.ClickCell(1); }, 14},
        {"new name", [](NameEditor& e) { e.NewName(); }, 1},
    };
    for (const Step& step : steps) {
        step.run(editor);
        EXPECT_EQ(editor.SlotCursor(), step.cursor) << step.what;
        // The marker moves 240 twips per slot: cursor 1 gives 0, cursor 13 gives 2880 and cursor
        // 26 gives 6000.
        EXPECT_EQ(editor.MarkerLeftTwips(), 240 * (step.cursor - 1)) << step.what;
    }
}

TEST_F(NameEditorTest, TwentyFiveGlyphsFillEverySlotAndTheNextOverwritesTheLast) {
    // Cells 100 to 124 go into slots 1 to 25, so slot n shows cell 99 + n.
    for (int i = 0; i < 25; ++i) {
        editor.ClickCell(100 + i);
    }
    EXPECT_EQ(editor.SlotCursor(), 26);
    EXPECT_EQ(editor.MarkerLeftTwips(), 6000);
    for (int n = 1; n <= 25; ++n) {
        EXPECT_EQ(CellShownIn(n), 99 + n);
    }
    // Cursor 26 has no slot of its own, so this click writes slot 25 and leaves the cursor at 26.
    // Slot 24 keeps cell 123, which shows nothing shifted.
    editor.ClickCell(200);
    EXPECT_EQ(editor.SlotCursor(), 26);
    EXPECT_EQ(editor.Slot(25).text, "200");
    EXPECT_EQ(CellShownIn(25), 200);
    EXPECT_EQ(CellShownIn(24), 123);
}

TEST_F(NameEditorTest, PlacingAtASelectedSlotReplacesWithoutShifting) {
    for (int i = 0; i < 10; ++i) {
        editor.ClickCell(65 + i);  // slots 1..10 hold 65..74
    }
    editor.SelectSlot(3);
    // Writes slots 3 and 4 and leaves the cursor at 5. Slots 5 to 10 still hold 69 to 74, that is
    // 64 + n.
    PlaceCells({200, 201});
    EXPECT_EQ(editor.SlotCursor(), 5);
    EXPECT_EQ(editor.Slot(3).text, "200");
    EXPECT_EQ(editor.Slot(4).text, "201");
    for (int n = 5; n <= 10; ++n) {
        EXPECT_EQ(editor.Slot(n).text, std::to_string(64 + n));
    }
    EXPECT_EQ(editor.Slot(11).text, " ");
}

TEST_F(NameEditorTest, QuakeThreeKindPutsTheColourCodeFirst) {
    editor.Mode().game_kind = GameKind::kQuake3Arena;
    editor.Mode().color_code = "^1";
    editor.ClickCell(65);
    // The colour code is joined to the slot text when the cell is clicked, so changing it here
    // affects slot 2 and leaves slot 1 at "^165".
    editor.Mode().color_code = "^4";
    editor.ClickCell(66);
    EXPECT_EQ(editor.Slot(1).text, "^165");
    EXPECT_EQ(editor.Slot(2).text, "^466");
    EXPECT_EQ(editor.RawSource(), "^165^466");
}

TEST_F(NameEditorTest, UnknownGameKindReportsAndKeepsTheSlotTextButStillAdvances) {
    editor.ClickCell(65);
    editor.SelectSlot(1);
    // A value the editor has no text rule for. The click then splits: the picture becomes cell 66
    // and the cursor advances, but the text stays "65" and one message is reported.
    editor.Mode().game_kind = static_cast<GameKind>(2);
    editor.ClickCell(66);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "ERROR - Could not determine game.");
    EXPECT_EQ(services.messages[0].title, "");
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::kOk);
    EXPECT_EQ(editor.Slot(1).text, "65");
    EXPECT_EQ(CellShownIn(1), 66);
    EXPECT_EQ(editor.SlotCursor(), 2);
    EXPECT_EQ(editor.RawSourceText(), "65");
    EXPECT_EQ(editor.CommandLineText(), "name \"65\" //end");
}

TEST_F(NameEditorTest, CompositionTrimsOnlyTrailingSpaces) {
    struct Case {
        const char* what;
        std::vector<std::string> name_slots;  // texts of slots 1.. in order
        std::string raw;
    };
    const std::vector<Case> cases = {
        {"inner empty slot stays", {"A", " ", "B"}, "A B"},
        {"space glyph last is trimmed", {"A", " "}, "A"},
        {"colour code before a space stays", {"^7A", "^7 "}, "^7A^7"},
        {"multi-byte entries join without separator", {"4A", "6F", "65"}, "4A6F65"},
        {"three spaces inside stay", {"A", "   ", "B"}, "A   B"},
        {"tab at the end stays", {"A", "\t"}, "A\t"},
        {"line feed and no-break space stay", {"\n", "\xA0"}, "\n\xA0"},
        {"leading spaces stay", {" ", " ", "x"}, "  x"},
        {"all empty", {}, ""},
    };
    for (const Case& c : cases) {
        editor.NewName();
        for (const std::string& text : c.name_slots) {
            // SetGlyph supplies the text directly, bypassing the table and the colour code, so a
            // case can hold any bytes.
            editor.SetGlyph({0, 0}, text);
            editor.PlaceGlyph();
        }
        EXPECT_EQ(editor.RawSource(), c.raw) << c.what;
        EXPECT_EQ(editor.CommandLine(), "name \"" + c.raw + "\" //end") << c.what;
        // With no placement the shown texts are still those NewName wrote, so they are compared
        // only for cases that place something.
        if (!c.name_slots.empty()) {
            EXPECT_EQ(editor.RawSourceText(), c.raw) << c.what;
            EXPECT_EQ(editor.CommandLineText(), "name \"" + c.raw + "\" //end") << c.what;
        }
    }
}

TEST_F(NameEditorTest, DeleteCharacterEmptiesTheCursorSlotButKeepsTheShownTexts) {
    PlaceCells({65, 66, 67});
    editor.SelectSlot(2);
    editor.DeleteCharacter();
    EXPECT_EQ(editor.Slot(2).text, " ");
    EXPECT_TRUE(editor.Slot(2).glyph.isNull());
    EXPECT_EQ(editor.SlotCursor(), 2);
    // Slot 2 now contributes its single space, giving "65 67". The shown texts keep "656667"
    // because deleting does not rewrite them.
    EXPECT_EQ(editor.RawSource(), "65 67");
    EXPECT_EQ(editor.RawSourceText(), "656667");
    EXPECT_EQ(editor.CommandLineText(), "name \"656667\" //end");
    // The next placement recomposes from all slots.
    editor.SelectSlot(4);
    // Slot 4 receives "1", and composing "65", " ", "67" and "1" gives "65 671".
    editor.ClickCell(1);
    EXPECT_EQ(editor.RawSourceText(), "65 671");
}

TEST_F(NameEditorTest, DeleteAfterTheLastPlacedGlyphChangesNothing) {
    // Three placements leave the cursor on slot 4, which is already empty.
    PlaceCells({65, 66, 67});
    const NameEditor::State before = editor.SaveState();
    editor.DeleteCharacter();
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        // Slot counts from 1 while the saved vector counts from 0, hence n - 1.
        EXPECT_EQ(editor.Slot(n), before.name_slots[static_cast<std::size_t>(n - 1)]);
    }
}

TEST_F(NameEditorTest, DeletePastTheEndEmptiesTheLastSlot) {
    for (int i = 0; i < 25; ++i) {
        editor.ClickCell(65);
    }
    // At cursor 26 the deletion falls on slot 25, the same slot a click would overwrite there.
    editor.DeleteCharacter();
    EXPECT_EQ(editor.SlotCursor(), 26);
    EXPECT_EQ(editor.Slot(25).text, " ");
    EXPECT_TRUE(editor.Slot(25).glyph.isNull());
    EXPECT_EQ(editor.Slot(24).text, "65");
}

TEST_F(NameEditorTest, NewNameWritesTheCurrentPrefixAndSuffixAndClearsEverything) {
    PlaceCells({65, 66});
    editor.Mode().command_prefix = "P";
    editor.Mode().command_suffix = "S";
    editor.NewName();
    EXPECT_EQ(editor.RawSourceText(), "");
    EXPECT_EQ(editor.CommandLineText(), "PS");
    EXPECT_EQ(editor.SlotCursor(), 1);
    // A default NameSlot equals an emptied slot: one space and a null glyph.
    EXPECT_EQ(editor.Slot(1), NameSlot{});
    EXPECT_EQ(editor.Slot(2), NameSlot{});
    // The mode is untouched.
    EXPECT_EQ(editor.Mode().glyph_table[65], "65");
}

TEST_F(NameEditorTest, CellsBeyondASmallCharsetCopyBlack) {
    // At 40 by 20 pixels, cell 255 with origin (240, 240) lies wholly outside, while cells 2 and
    // 16 straddle the right and bottom edges.
    editor.Mode().charset = *CharsetBitmap::FromImage(MakeCharset(9, 40, 20));
    editor.ClickCell(255);
    editor.ClickCell(2);   // x 32..47: 8 columns inside, 8 beyond
    editor.ClickCell(16);  // y 16..31: 4 rows inside
    EXPECT_EQ(editor.Slot(1).text, "255");
    const QImage& beyond = editor.Slot(1).glyph;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(beyond.pixel(x, y), qRgb(0, 0, 0));
        }
    }
    const QImage& right_edge = editor.Slot(2).glyph;
    // Column 7 is charset x 39, the last one inside; column 8 is x 40 and copies black. Likewise
    // row 3 below is y 19 and row 4 is y 20.
    EXPECT_EQ(right_edge.pixel(7, 0), qRgb(9, 2, 16 * 7));
    EXPECT_EQ(right_edge.pixel(8, 0), qRgb(0, 0, 0));
    const QImage& bottom_edge = editor.Slot(3).glyph;
    EXPECT_EQ(bottom_edge.pixel(0, 3), qRgb(9, 16, 3));
    EXPECT_EQ(bottom_edge.pixel(0, 4), qRgb(0, 0, 0));
}

TEST_F(NameEditorTest, OverwritingASlotLeavesEarlierCopiesOfItsGlyphAlone) {
    editor.ClickCell(65);
    const NameEditor::State saved = editor.SaveState();
    // Copying a QImage shares its pixels, so a placement that wrote into the shared buffer would
    // change this copy and the saved state too.
    const QImage shown_elsewhere = editor.Slot(1).glyph;
    editor.SelectSlot(1);
    editor.ClickCell(66);
    editor.SelectSlot(1);
    editor.ClickCell(67);
    EXPECT_EQ(CellShownIn(1), 67);
    EXPECT_EQ(qGreen(shown_elsewhere.pixel(5, 5)), 65);
    EXPECT_EQ(qGreen(saved.name_slots[0].glyph.pixel(5, 5)), 65);
    editor.RestoreState(saved);
    EXPECT_EQ(CellShownIn(1), 65);
}

TEST_F(NameEditorTest, TwoClicksOnOneCellFillTwoSlots) {
    PlaceCells({42, 42});
    // Clicking the same cell again places it again, with equal text and picture.
    EXPECT_EQ(editor.Slot(1), editor.Slot(2));
    EXPECT_EQ(editor.RawSource(), "4242");
}

}  // namespace
}  // namespace glyphwick
