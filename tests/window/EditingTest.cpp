/*
 * Drives the window through synthetic key presses, mouse clicks, menu actions and a file drop,
 * then reads the outcome back from the widgets and from the shared editor state. The raw box and
 * the command box show the name as text, while the slot cursor and the cell shown in a slot tell
 * how it is held. Typing, undo, colour codes, pasting and opening files go through the same
 * window, so a test sets the mode and the focus first and checks afterwards. File dialogs, the
 * clipboard and message boxes are stood in for by the fixture's services, which a test fills
 * before it triggers the action that uses them.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "WindowFixture.h"
#include "editor/PreviewStrip.h"
#include "window/OutputBox.h"

namespace glyphwick::testing {
namespace {

// Adds typing, reading of the output boxes and the hint, and the writing of input files to the
// window fixture. The readers return plain strings, so a test can compare a whole name in one
// line.
class EditingTest : public WindowFixture {
  protected:
    // Typed on the keyboard, into whatever has the focus.
    void Type(const QString& text) {
        // With no focus widget the keys go to the window itself, so a test that sets no focus
        // still types somewhere defined.
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
        QTest::keyClicks(target, text);
    }
    // Returned as bytes and not as a QString, because some modes put bytes above 127 into the
    // name, such as 0xE1.
    std::string RawBox() const { return Find<OutputBox>(QStringLiteral("Text2"))->Bytes(); }
    std::string CommandBox() const { return Find<OutputBox>(QStringLiteral("Text3"))->Bytes(); }
    QString Hint() const {
        const auto* hint = Find<QLabel>(QStringLiteral("TypingHint"));
        // A hidden label may still hold an old text; returning an empty string for it makes "no
        // hint is showing" testable with isEmpty().
        return hint->isVisible() ? hint->text() : QString();
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = work_dir_.filePath(name);
        QFile file(path);
        // A short write fails the test just like a failed open, so a later check never runs
        // unnoticed against half a file. The file is closed when the function returns, before a
        // caller hands the path on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
};

// Slots count from 1: three typed letters fill slots 1 to 3 and leave the cursor at 4, and two
// undos bring it back to 2. Typing is undone letter by letter, not as one step for the word.
TEST_F(EditingTest, TypeANameUndoTwiceRedoOnce) {
    Find(QStringLiteral("CharMapBG"))->setFocus();
    Type(QStringLiteral("Bob"));
    EXPECT_EQ(RawBox(), "^7B^7o^7b");
    EXPECT_EQ(CellShownIn(1), 66);
    EXPECT_EQ(editor_.SlotCursor(), 4);

    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RawBox(), "^7B");
    EXPECT_EQ(CommandBox(), "name \"^7B\" //GWK G2 v4.26");
    // -1 stands for a slot that shows no cell.
    EXPECT_EQ(CellShownIn(2), -1);
    EXPECT_EQ(editor_.SlotCursor(), 2);

    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(RawBox(), "^7B^7o");
    EXPECT_EQ(editor_.SlotCursor(), 3);
    EXPECT_EQ(CellShownIn(2), 111);
    // Ctrl+Y and Ctrl+Shift+Z both redo. This one restores the last of the two undone letters, so
    // nothing is left to redo and the action goes grey.
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(RawBox(), "^7B^7o^7b");
    EXPECT_FALSE(Find<QAction>(QStringLiteral("Redo"))->isEnabled());
}

TEST_F(EditingTest, TheMapKeepsItsKeysAndSpaceLeavesAnEmptySlot) {
    Find(QStringLiteral("CharMapBG"))->setFocus();
    // Right adds 1 and Down adds a row of 16, so a walk from cell 0 ends at cell 17.
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);  // Enter places the cell walked to
    // Label3 counts the cells from 1, which is why it reads 18 for this cell further down.
    EXPECT_EQ(CellShownIn(1), 17);
    Key(Qt::Key_Space);
    Type(QStringLiteral("x"));
    // The empty slot is a lone space without a colour code. It shows no cell, yet it takes up a
    // place: the x lands in slot 3.
    EXPECT_EQ(editor_.Slot(2).text, " ");
    EXPECT_EQ(CellShownIn(2), -1);
    EXPECT_EQ(editor_.Slot(3).text, "^7x");
    // The map still walks from where it was.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("Label3"))->text(), "Char Number: 18");

    // Backspace moves the cursor from 4 back to 3 and empties that slot.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(editor_.SlotCursor(), 3);
    EXPECT_EQ(editor_.Slot(3).text, " ");
    // 0x11 is cell 17. Slots 2 and 3 are both empty now, and trailing empty slots add nothing to
    // the raw name.
    EXPECT_EQ(RawBox(), std::string("^7\x11", 3));
    // The cursor goes from 3 to 2 to 1; the third press finds nothing to remove, leaves the cursor
    // at 1 and brings up the hint.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);  // nothing left before the cursor
    EXPECT_EQ(editor_.SlotCursor(), 1);
    EXPECT_EQ(Hint(), "No glyph before the cursor");
}

TEST_F(EditingTest, CaretCodesPickTheColourInTheList) {
    Find(QStringLiteral("Picture3"))->setFocus();
    Type(QStringLiteral("^"));
    EXPECT_FALSE(Hint().isEmpty());
    // The 4 completes the code begun by the caret, Z is placed in that colour, and the colon is
    // refused without touching the name.
    Type(QStringLiteral("4Z:"));
    EXPECT_EQ(RawBox(), "^4Z");
    // The rows do not follow the numbers of the codes: ^4 sits in row 6, and ^2 in row 4.
    EXPECT_EQ(Find<QListWidget>(QStringLiteral("List1"))->currentRow(), 6);  // Blue
    EXPECT_EQ(Hint(), QStringLiteral("No glyph for \u201C:\u201D in this mode"));
}

// A caret typed waits for its code; the hint names the codes of the mode's game.
TEST_F(EditingTest, TheCaretHintNamesTheModesCodes) {
    struct Case {
        const char* mode;
        QString hint;
    };
    // Each hint is compared as a whole, so the range of codes named must fit the mode exactly.
    const std::vector<Case> cases = {
        {"Q3A", QStringLiteral("^0\u2013^7 choose the colour")},
        {"OpenArena", QStringLiteral("^0\u2013^8 choose the colour")},
        {"DarkPlaces", QStringLiteral("^0\u2013^9, ^xRGB choose the colour")},
        {"ETLegacy", QStringLiteral("^0\u2013^O choose the colour")},
        {"UrbanTerror", QStringLiteral("^0\u2013^7, ^A\u2013^Z, ^a\u2013^z choose the colour")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The case before left "^2a" in the box, yet the box is expected to be empty below, so the
        // test also relies on a change of mode starting a fresh name here.
        Action(QString::fromLatin1(c.mode))->trigger();
        Find(QStringLiteral("CharMapBG"))->setFocus();
        Type(QStringLiteral("^"));
        EXPECT_EQ(Hint(), c.hint);
        // The digit is used up by the waiting caret: it chooses the colour and places no glyph.
        // The next letter then carries the code.
        Type(QStringLiteral("2"));
        EXPECT_EQ(RawBox(), "");
        Type(QStringLiteral("a"));
        EXPECT_EQ(RawBox(), "^2a");
    }
}

TEST_F(EditingTest, AfterAColourClickTypingStillTypes) {
    auto* list = Find<QListWidget>(QStringLiteral("List1"));
    ClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());  // Red
    ASSERT_EQ(editor_.Mode().color_code, "^1");
    // The point of the test: the click leaves the focus on the list, not on the map, so the
    // letters arrive there first.
    ASSERT_EQ(QApplication::focusWidget(), list);
    Type(QStringLiteral("bob"));
    EXPECT_EQ(RawBox(), "^1b^1o^1b");
    // A list widget normally searches its items for typed letters, and "b" would match an entry
    // such as Blue. The row staying at 1 shows that the letters went to the name instead.
    EXPECT_EQ(list->currentRow(), 1);
    // Row 1 is ^1 and the row under it is ^0, so one step down is enough to see the colour change.
    Key(Qt::Key_Down);  // the arrows still choose
    EXPECT_EQ(editor_.Mode().color_code, "^0");
}

TEST_F(EditingTest, TheColouredHalfBoxShowsOnlyInModesThatHaveOne) {
    auto* toggle = Find<QCheckBox>(QStringLiteral("AlternateHalf"));
    const std::pair<const char*, bool> cases[] = {
        {"Q3A", false},        {"OpenArena", false},
        {"DarkPlaces", false}, {"ICQ", false},
        {"QuakeWorld", true},  {"Quake2", true},
        {"Hexen2", true},      {"RivCTFandVikingServerMOD", true},
        {"ETLegacy", false},
    };
    for (const auto& [mode, shown] : cases) {
        SCOPED_TRACE(mode);
        Action(QLatin1String(mode))->trigger();
        EXPECT_EQ(toggle->isVisible(), shown);
    }
    // Where it is hidden, Insert says why it does nothing.
    Find(QStringLiteral("CharMapBG"))->setFocus();
    // The mode in force is the last one of the table, ETLegacy, which hides the box. A mode that
    // shows the box must not be moved to the end of the table, or Insert would tick it and give no
    // hint.
    Key(Qt::Key_Insert);
    EXPECT_EQ(Hint(), QStringLiteral("This mode has no coloured half"));
    const auto* hint = Find<QLabel>(QStringLiteral("TypingHint"));
    // The hint takes the place of the hidden box, so the right edges line up. geometry() counts
    // from the parent widget, so the comparison needs both widgets in the same one.
    EXPECT_EQ(hint->geometry().right(), toggle->geometry().right());
}

TEST_F(EditingTest, InsertTurnsTheColouredHalfOnInTheQuakeModes) {
    auto* toggle = Find<QCheckBox>(QStringLiteral("AlternateHalf"));
    Action(QStringLiteral("QuakeWorld"))->trigger();
    EXPECT_TRUE(toggle->isVisible());
    Find(QStringLiteral("CharMapBG"))->setFocus();
    Key(Qt::Key_Insert);
    EXPECT_TRUE(toggle->isChecked());
    Type(QStringLiteral("a"));
    Key(Qt::Key_Insert);
    EXPECT_FALSE(toggle->isChecked());
    Type(QStringLiteral("a"));
    // The coloured half lies 128 cells further on: "a" is 97, and 97 + 128 = 225, which is the
    // byte 0xE1.
    EXPECT_EQ(CellShownIn(1), 225);
    EXPECT_EQ(CellShownIn(2), 97);
    // The literal is split because "a" is a hexadecimal digit and would otherwise be read as part
    // of the \x escape.
    EXPECT_EQ(RawBox(),
              "\xE1"
              "a");
}

TEST_F(EditingTest, TypingIsLeftToATextBoxWithTheFocus) {
    auto* box = Find<OutputBox>(QStringLiteral("Text2"));
    box->setFocus();
    Type(QStringLiteral("ab"));
    Key(Qt::Key_Backspace);
    // The keys neither place a glyph nor move the cursor, and the box typed into stays empty as
    // well.
    EXPECT_EQ(editor_.SlotCursor(), 1);
    EXPECT_EQ(RawBox(), "");
}

TEST_F(EditingTest, PasteFromTheKeysAndThePreviewMenu) {
    services_.clipboard.push_back(QStringLiteral("seta name \"^1Big ^2Bob\"\n"));
    Key(Qt::Key_V, Qt::ControlModifier);
    // The code is written again before each letter, while the space between the words stays
    // without one.
    EXPECT_EQ(RawBox(), "^1B^1i^1g ^2B^2o^2b");
    // The last colour in the pasted text stays chosen, so typing goes on in green.
    EXPECT_EQ(Find<QListWidget>(QStringLiteral("List1"))->currentRow(), 4);  // Green
    EXPECT_TRUE(services_.messages.empty());

    // One step: one undo takes the whole paste back.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RawBox(), "");

    auto* menu = Find<QMenu>(QStringLiteral("PreviewMenu"));
    QStringList names;
    for (const QAction* action : menu->actions()) {
        names << action->objectName();
    }
    // The empty names are the separators, which have no object name.
    EXPECT_EQ(names, QStringList({"Undo", "Redo", "", "Paste", "", "AsOthersSeeIt"}));
    // The preview's context menu opens with them.
    auto* preview = Find(QStringLiteral("Picture3"));
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(20, 10),
                           preview->mapToGlobal(QPoint(20, 10)));
    // Sent by hand, with the position both in the widget and on the screen, since a simulated
    // right click need not produce a context menu event on its own.
    QApplication::sendEvent(preview, &open);
    EXPECT_TRUE(menu->isVisible());
    ClosePopups();

    // More than the slots left: the rest is dropped, and the user is told.
    editor_.SelectSlot(23);
    services_.clipboard.push_back(QStringLiteral("abcde"));
    Find<QAction>(QStringLiteral("Paste"))->trigger();
    // Slots 23 to 25 take a, b and c, which leaves d and e as the 2 glyphs in the message. The ^2
    // comes from the first paste: undoing it removed the glyphs but kept green chosen.
    EXPECT_EQ(editor_.Slot(25).text, "^2c");
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<QString>{QStringLiteral("The name had no room for the last 2 glyphs "
                                                  "of the pasted text; they were left out.")});
}

// Two lines pasted in the Quake II mode: the first line's glyphs, no line-feed glyph, and the
// user is told what was left out.
TEST_F(EditingTest, APasteOfSeveralLinesSaysWhatWasLeftOut) {
    Action(QStringLiteral("Quake2"))->trigger();
    services_.clipboard.push_back(QStringLiteral("B\u0001ig\nBob\n"));
    Key(Qt::Key_V, Qt::ControlModifier);
    // The control character between B and i is dropped without leaving a gap, so three glyphs are
    // placed and the cursor stands at 4.
    EXPECT_EQ(RawBox(), "Big");
    EXPECT_EQ(editor_.SlotCursor(), 4);
    // Both remarks arrive as one message, joined by a carriage return. The line feed after Bob
    // does not count as a further line, so the text speaks of one line left out.
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<QString>{QStringLiteral(
                  "Only the first line of the pasted text was pasted; the line after it "
                  "was left out.\r1 control character of the pasted text was left out.")});
}

TEST_F(EditingTest, OpenNameFromTheMenuTheCommandAndADrop) {
    const QString saved = WriteFile(QStringLiteral("bob.gwk"),
                                    "\r\nname \"4A6F\"u //GWK G2 v4.26 // GWK G2 v4.26\r\n");
    // Queued before the action, because the answer is taken while the action runs.
    services_.QueueFile(saved);
    Action(QStringLiteral("OpenName"))->trigger();
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake2 (Hexadecimal Standard) RivCTF & Viking Server MOD");
    EXPECT_EQ(RawBox(), "4A6F");
    EXPECT_EQ(CommandBox(), "name \"4A6F\"u //GWK G2 v4.26");
    // The name is read as digit pairs: 4A is the first glyph and 6F the second.
    EXPECT_EQ(CellShownIn(2), 0x6F);

    // Undo brings the empty name back in the mode it was in.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RawBox(), "");
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake III: Arena");
    // Redo brings the reopened name back in its own mode.
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake2 (Hexadecimal Standard) RivCTF & Viking Server MOD");
    EXPECT_EQ(CommandBox(), "name \"4A6F\"u //GWK G2 v4.26");
    EXPECT_EQ(CellShownIn(2), 0x6F);

    const QString config =
        WriteFile(QStringLiteral("q3config.cfg"), "seta rate \"25000\"\nseta name \"^3Zed\"\n");
    EXPECT_TRUE(window_->OpenNameFile(config));
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake III: Arena");
    // The rate line before it is passed over, and the single ^3 of the file is written out again
    // for each glyph.
    EXPECT_EQ(RawBox(), "^3Z^3e^3d");
    EXPECT_EQ(Find<QListWidget>(QStringLiteral("List1"))->currentRow(), 5);  // Yellow

    const QString other = WriteFile(QStringLiteral("plain.gwk"), "\r\nHi // GWK G2 v4.26\r\n");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(other)});
    const QPoint at = window_->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    // The window must accept the drag first; outside a test, Qt delivers no drop to a widget that
    // refused it.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    // The wait keeps the event loop running, so the name may be opened after the drop event itself
    // has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return RawBox() == "Hi"; }, 5000));
    EXPECT_EQ(ModeLineBytes(), "Mode: ICQ (Instant Messenger Software)");

    // A file without a name changes nothing and says so.
    const QString empty = WriteFile(QStringLiteral("empty.cfg"), "bind x \"+attack\"\n");
    EXPECT_FALSE(window_->OpenNameFile(empty));
    EXPECT_EQ(RawBox(), "Hi");
    // One message in the whole test also proves that the three files opened before raised none.
    // Asserted, because the next line indexes the list.
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_TRUE(services_.messages[0].text.startsWith(QStringLiteral("ERROR - ")));
}

}  // namespace
}  // namespace glyphwick::testing
