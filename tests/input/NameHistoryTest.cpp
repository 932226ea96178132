#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <ostream>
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
    NameHistory history{editor, modes};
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

// What the window shows of the name and its mode at one moment.
struct Shown {
    ModeItem item = ModeItem::kQuake3Arena;
    std::string mode_line;
    const NameFormat* format = nullptr;
    bool colour_list = false;
    std::array<NameSlot, NameEditor::kSlotCount> name_slots;
    int cursor = 0;
    std::string raw_box;
    std::string command_box;
    std::string raw;

    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.mode_line << " | " << shown.raw_box << " | " << shown.command_box
               << " | cursor " << shown.cursor;
}

// One thing the user does: a click on a cell, a colour code, a Game menu item (a MOD item
// with its bitmap chosen in the dialog).
struct Act {
    enum class Kind { kClick, kCode, kMode } kind;
    int cell = 0;
    std::string code;
    ModeItem item = ModeItem::kQuake3Arena;
};
Act ClickOn(char c) {
    return {Act::Kind::kClick, static_cast<unsigned char>(c), {}, ModeItem::kQuake3Arena};
}
Act Code(std::string code) {
    return {Act::Kind::kCode, 0, std::move(code)};
}
Act SwitchTo(ModeItem item) {
    return {Act::Kind::kMode, 0, {}, item};
}

TEST(NameHistoryModesTest, UndoAndRedoAcrossModeSwitchesBringTheModeBackWithTheSlots) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(testing::WriteDataFolder(data.path()));
    const QString mod_bitmap = data.filePath("mod.bmp");
    ASSERT_TRUE(testing::MakeCharset(99).save(mod_bitmap, "BMP"));
    struct Case {
        const char* what;
        std::vector<Act> acts;
        // The Raw Source Code box after the last step is undone.
        std::string raw_before_last;
    };
    const std::vector<Case> cases = {
        {"a red name, then QuakeWorld",
         {Code("^1"), ClickOn('a'), ClickOn('b'), SwitchTo(ModeItem::kQuakeWorld)},
         "^1a^1b"},
        {"the games' own codes",
         {SwitchTo(ModeItem::kOpenArena), Code("^8"), ClickOn('a'), SwitchTo(ModeItem::kDarkPlaces),
          Code("^x37C"), ClickOn('b'), SwitchTo(ModeItem::kEtLegacy), Code("^["), ClickOn('c'),
          SwitchTo(ModeItem::kQuake2)},
         "^[c"},
        {"a mode that keeps the name",
         {ClickOn('A'), ClickOn('B'), SwitchTo(ModeItem::kStarCraft), ClickOn('C'),
          SwitchTo(ModeItem::kQuake3Arena)},
         "^7A^7BD"},  // the generic table writes cell 67 as D
        {"a MOD mode",
         {SwitchTo(ModeItem::kQuakeWorld), ClickOn('q'), SwitchTo(ModeItem::kQuakeWorldMod),
          ClickOn('m'), SwitchTo(ModeItem::kUrbanTerror), ClickOn('u')},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakeServices services;
        NameEditor editor{services};
        GameModes modes{editor, services, data.path()};
        modes.StartUp();
        NameHistory history{editor, modes};
        const auto shown = [&] {
            Shown now;
            now.item = modes.CurrentItem();
            now.mode_line = modes.ModeLine();
            now.format = editor.Mode().format;
            now.colour_list = modes.ColorListEnabled();
            now.name_slots = editor.SaveState().name_slots;
            now.cursor = editor.SlotCursor();
            now.raw_box = editor.RawSourceText();
            now.command_box = editor.CommandLineText();
            now.raw = editor.RawSource();
            return now;
        };
        // What the window showed after each step, the start first.
        std::vector<Shown> steps = {shown()};
        for (const Act& act : c.acts) {
            switch (act.kind) {
                case Act::Kind::kClick:
                    history.Record(QStringLiteral("Place"), [&] { editor.ClickCell(act.cell); });
                    break;
                case Act::Kind::kCode:
                    ASSERT_TRUE(modes.ChooseCode(act.code)) << act.code;
                    break;
                case Act::Kind::kMode:
                    if (act.item == ModeItem::kQuakeWorldMod) {
                        services.QueueFile(mod_bitmap);
                    }
                    history.Record(QStringLiteral("Game Mode"),
                                   [&] { ASSERT_TRUE(modes.Choose(act.item)); });
                    break;
            }
            if (history.Steps() == static_cast<int>(steps.size())) {
                steps.push_back(shown());
            }
        }
        // Every click and every switch is a step, whether it emptied the name or not.
        ASSERT_EQ(steps.size(), 1 + std::count_if(c.acts.begin(), c.acts.end(), [](const Act& a) {
                                    return a.kind != Act::Kind::kCode;
                                }));

        history.Undo();
        EXPECT_EQ(editor.RawSourceText(), c.raw_before_last);
        history.Redo();
        for (std::size_t back = steps.size() - 1; back > 0; --back) {
            EXPECT_EQ(shown(), steps[back]) << "undone to step " << back;
            history.Undo();
        }
        EXPECT_EQ(shown(), steps[0]);
        EXPECT_FALSE(history.CanUndo());
        for (std::size_t step = 1; step < steps.size(); ++step) {
            history.Redo();
            EXPECT_EQ(shown(), steps[step]) << "redone to step " << step;
        }
        EXPECT_FALSE(history.CanRedo());
        // Entering a MOD mode again takes the bitmap it was chosen with, without a dialog.
        const auto dialogs = std::count_if(c.acts.begin(), c.acts.end(), [](const Act& a) {
            return a.kind == Act::Kind::kMode && a.item == ModeItem::kQuakeWorldMod;
        });
        EXPECT_EQ(services.file_requests.size(), static_cast<std::size_t>(dialogs));
        EXPECT_TRUE(services.messages.empty());
    }
}

// The MOD bitmap is gone: the mode comes back as the step kept it, and the name with it.
TEST_F(NameHistoryTest, AModModeWhoseBitmapIsGoneComesBackAsItWas) {
    const QString mod_bitmap = data.filePath("mod.bmp");
    ASSERT_TRUE(testing::MakeCharset(99).save(mod_bitmap, "BMP"));
    ASSERT_TRUE(modes.Choose(ModeItem::kQuakeWorld));
    services.QueueFile(mod_bitmap);
    ASSERT_TRUE(modes.Choose(ModeItem::kQuakeWorldMod));
    Click(65);
    const ModeValues mod_values = editor.Mode();
    history.Record(QStringLiteral("Game Mode"), [&] { modes.Choose(ModeItem::kQuake3Arena); });
    ASSERT_TRUE(QFile::remove(mod_bitmap));

    history.Undo();
    EXPECT_EQ(modes.ModeLine(), "Mode: Quake (1)/QuakeWorld MOD");
    EXPECT_EQ(modes.CurrentItem(), ModeItem::kQuakeWorldMod);
    EXPECT_TRUE(editor.Mode() == mod_values);
    EXPECT_EQ(editor.RawSourceText(), "A");
    EXPECT_EQ(editor.CommandLineText(), "name \"A\" //GWK G2 v4.26");
    // The bitmap that could not be read again is told.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(mod_bitmap));
}

}  // namespace
}  // namespace glyphwick
