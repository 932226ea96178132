#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "editor/NameEditor.h"
#include "input/NameHistory.h"
#include "modes/GameModes.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

class NameHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(testing::WriteDataFolder(data.path()));
        modes.StartUp();
    }

    // What the window does for a click on cell n.
    void Click(int n) {
        history.Record(QStringLiteral("Place Glyph"), [&] { editor.ClickCell(n); });
    }
    std::string Raw() const { return editor.RawSource(); }

    QTemporaryDir data;
    testing::FakeServices services;
    NameEditor editor{services};
    GameModes modes{editor, services, data.path()};
    NameHistory history{editor};
};

TEST_F(NameHistoryTest, UndoAndRedoStepThroughPlacedGlyphs) {
    EXPECT_FALSE(history.CanUndo());
    Click(65);
    Click(66);
    Click(67);
    history.Undo();
    history.Undo();
    EXPECT_EQ(Raw(), "^7A");
    EXPECT_EQ(editor.SlotCursor(), 2);
    EXPECT_TRUE(editor.Slot(2).glyph.isNull());
    // The boxes show the state undone to.
    EXPECT_EQ(editor.RawSourceText(), "^7A");
    EXPECT_EQ(editor.CommandLineText(), "name \"^7A\" //GWK G2 v4.26");
    EXPECT_TRUE(history.CanRedo());

    history.Redo();
    EXPECT_EQ(Raw(), "^7A^7B");
    EXPECT_EQ(editor.RawSourceText(), "^7A^7B");
    EXPECT_EQ(editor.SlotCursor(), 3);
    EXPECT_FALSE(editor.Slot(2).glyph.isNull());

    // A new step drops what could have been redone.
    Click(68);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(Raw(), "^7A^7B^7D");
    history.Undo();
    history.Undo();
    history.Undo();
    EXPECT_EQ(Raw(), "");
    EXPECT_EQ(editor.SlotCursor(), 1);
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(NameHistoryTest, ASelectionIsTakenBackWithTheChangeAfterIt) {
    Click(65);
    Click(66);
    Click(67);
    editor.SelectSlot(1);  // no step of its own
    EXPECT_EQ(history.Steps(), 3);
    Click(88);
    EXPECT_EQ(Raw(), "^7X^7B^7C");
    history.Undo();
    EXPECT_EQ(Raw(), "^7A^7B^7C");
    EXPECT_EQ(editor.SlotCursor(), 4);
    history.Redo();
    EXPECT_EQ(Raw(), "^7X^7B^7C");
    EXPECT_EQ(editor.SlotCursor(), 2);
}

TEST_F(NameHistoryTest, DeleteAndNewNameAreStepsThatKeepTheBoxesAsTheyShowed) {
    Click(65);
    Click(66);
    editor.SelectSlot(1);
    history.Record(QStringLiteral("Delete Character"), [&] { editor.DeleteCharacter(); });
    // Delete Character leaves the boxes as they were; so do its undo and redo.
    EXPECT_EQ(editor.RawSourceText(), "^7A^7B");
    history.Undo();
    EXPECT_EQ(Raw(), "^7A^7B");
    EXPECT_EQ(editor.RawSourceText(), "^7A^7B");
    history.Redo();
    EXPECT_EQ(Raw(), " ^7B");
    EXPECT_EQ(editor.RawSourceText(), "^7A^7B");

    history.Record(QStringLiteral("New Name"), [&] { editor.NewName(); });
    EXPECT_EQ(Raw(), "");
    history.Undo();
    EXPECT_EQ(Raw(), " ^7B");
    EXPECT_EQ(editor.SlotCursor(), 1);

    // Changing nothing is no step: a second Delete on the empty slot, a colour.
    const int steps = history.Steps();
    history.Record(QStringLiteral("Delete Character"), [&] { editor.DeleteCharacter(); });
    history.Record(QStringLiteral("Colour"), [&] { modes.ChooseColor(1); });
    EXPECT_EQ(history.Steps(), steps);
}

TEST_F(NameHistoryTest, UndoAcrossAModeSwitchBringsTheSlotsBackButNotTheMode) {
    Click(65);
    Click(66);
    history.Record(QStringLiteral("Game Mode"), [&] { modes.Choose(ModeItem::kStarCraft); });
    // The generic modes keep the name: no step.
    EXPECT_EQ(history.Steps(), 2);
    Click(67);  // generic: byte 68
    history.Record(QStringLiteral("Game Mode"), [&] { modes.Choose(ModeItem::kQuakeWorld); });
    EXPECT_EQ(Raw(), "");

    history.Undo();
    EXPECT_EQ(modes.ModeLine(), "Mode: Quake (1)/QuakeWorld");
    EXPECT_EQ(Raw(), "^7A^7BD");
    EXPECT_EQ(editor.SlotCursor(), 4);
    // The Command Line box wraps the name in the mode in force.
    EXPECT_EQ(editor.CommandLineText(), "name \"^7A^7BD\" //GWK G2 v4.26");
    history.Undo();
    EXPECT_EQ(Raw(), "^7A^7B");
    EXPECT_EQ(modes.ModeLine(), "Mode: Quake (1)/QuakeWorld");
    history.Redo();
    history.Redo();
    EXPECT_EQ(Raw(), "");
    EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace glyphwick
