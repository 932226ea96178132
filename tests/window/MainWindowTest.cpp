/*
 * Drives the main window through simulated clicks, keys and menu actions, then checks what came
 * out. Expected results are read in three places: the widgets, looked up by object name; the model
 * behind editor_, with its slots and cursor; and services_, which holds queued answers and files
 * and records the messages shown. The layout tests compare geometry with tables in twips, at 15
 * twips to a pixel. Order matters within a test, because placing a glyph moves the cursor and
 * later checks count slots from there.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include "WindowFixture.h"
#include "editor/PreviewStrip.h"
#include "editor/Twips.h"
#include "games/ModeCatalog.h"
#include "support/TestCharsets.h"
#include "window/CharacterMap.h"
#include "window/OutputBox.h"

namespace glyphwick::testing {
namespace {

using MainWindowTest = WindowFixture;

// Text3 shows the composed name between these two parts, so an empty name still gives a full line.
// The control-character test spells the same line out as one literal and has to change along with
// them.
const std::string kPrefix = "name \"";
const std::string kSuffix = "\" //GWK G2 v4.26";

// At 15 twips to a pixel, the width is 6492 + 120 = 6612 twips, or 440.8, rounded to 441. The
// height is 6924 + 120 = 7044 twips, or 469.6, rounded to 470.
TEST_F(MainWindowTest, IsOneFixedWindowSizedToTheLayoutAndCentred) {
    EXPECT_EQ(window_->objectName(), "Form1");
    EXPECT_EQ(window_->windowTitle(), "Glyphwick G2 v4.26");
    // The layout's right edge (6492 twips) and bottom edge (6588, and the name check's line of
    // 288 twips 48 below it: 6924) plus a 120-twip margin.
    EXPECT_EQ(window_->size(), QSize(441, 470));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window_->windowIcon().isNull());
    // The frame's centre is compared, so the title bar and borders count as part of the window.
    // Two pixels of slack, summed over both axes, absorb the rounding of centres to whole pixels.
    const QPoint offset =
        window_->frameGeometry().center() - window_->screen()->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

// One row of the layout table. The four numbers are passed to TwipRect in this order, so the
// fields and the rows must keep it.
struct Placement {
    const char* name;
    const char* parent;
    int left, top, width, height;  // twips, from the parent's top-left corner
};

// Positions are relative to the parent, so a control is right only if its parent is right too, and
// both are checked. Twips round to the nearest pixel: Picture3's 6132 x 396 is 408.8 x 26.4 and
// comes out as 409 x 26.
TEST_F(MainWindowTest, ControlsSitWhereTheTwipTablesPutThem) {
    const Placement placements[] = {
        {"Picture7", "Form1", 120, 0, 6372, 372},
        {"Frame2", "Form1", 120, 360, 4092, 4212},
        {"Frame3", "Form1", 4320, 360, 2172, 4212},
        {"Frame1", "Form1", 120, 4680, 6372, 732},
        {"Frame7", "Form1", 120, 5424, 6372, 828},
        {"Text4", "Form1", 120, 6300, 6372, 288},
        {"NameCheck", "Form1", 120, 6636, 6372, 288},
        {"CharMapBG", "Frame2", 120, 240, 3900, 3900},
        {"CharMapSRC", "Frame2", 120, 240, 3900, 3900},
        {"Picture1", "Frame3", 120, 240, 1932, 3852},
        {"Image4", "Picture1", 120, 120, 1632, 372},
        {"Frame4", "Picture1", 20, 600, 1812, 1332},
        {"Label1", "Frame4", 120, 240, 1332, 252},
        {"Label2", "Frame4", 120, 600, 1092, 252},
        {"Label3", "Frame4", 120, 1080, 1692, 252},
        {"RegViewChar", "Frame4", 1440, 240, 252, 252},
        {"Picture2", "Frame4", 1200, 600, 492, 492},
        {"Frame5", "Picture1", 0, 2640, 1812, 1100},
        {"List1", "Frame5", 60, 240, 1700, 816},
        {"Frame6", "Picture1", 24, 2040, 1812, 600},
        {"Command1", "Frame6", 120, 240, 1572, 252},
        {"Picture3", "Frame1", 120, 240, 6132, 396},
        {"Label5", "Frame7", 120, 240, 1572, 252},
        {"Label6", "Frame7", 120, 480, 1572, 252},
        {"Text2", "Frame7", 1680, 180, 4092, 288},
        {"Text3", "Frame7", 1680, 480, 4092, 288},
        {"Command2", "Frame7", 5820, 180, 475, 252},
        {"Command3", "Frame7", 5820, 480, 475, 252},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        const QWidget* control = Find(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        // QWidget::geometry() is measured from the parent's top-left corner, the same origin the
        // table uses, so no mapping is needed.
        EXPECT_EQ(control->geometry(), TwipRect(p.left, p.top, p.width, p.height));
    }
    // The map's box holds the whole 256-pixel bitmap; the hidden source copy is never seen.
    EXPECT_EQ(Find(QStringLiteral("CharMapBG"))->size(), QSize(260, 260));
    // CharMapSRC has the same parent and rectangle as CharMapBG, so showing it would put one on
    // top of the other.
    EXPECT_FALSE(Find(QStringLiteral("CharMapSRC"))->isVisible());
    EXPECT_EQ(Find(QStringLiteral("Picture3"))->size(), QSize(409, 26));
}

// Rounding makes some neighbours share a row or column, and the stacking order decides which one
// gets it. Picture7 is 372 twips high, 24.8 rounded to 25 pixels, so it covers rows 0 to 24, while
// the frames below begin at 360 / 15 = 24.
TEST_F(MainWindowTest, OverlappingControlsStackAsListed) {
    struct Case {
        const char* container;
        QPoint point;
        const char* on_top;
    };
    const Case cases[] = {
        // The strip's last pixel row overlaps the frames' first.
        {"Form1", {100, 24}, "Picture7"},
        // The enlarged view's first column overlaps the label beside it.
        {"Frame4", {80, 45}, "Picture2"},
        // The command-line label's first row overlaps the raw-source label's last.
        {"Frame7", {20, 32}, "Label6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on_top);
        const QWidget* container = c.container == std::string("Form1")
                                       ? window_.get()
                                       : Find(QString::fromLatin1(c.container));
        // childAt takes window coordinates, hence the mapping from the container. It returns the
        // topmost visible widget at the point, which is the stacking order under test.
        const QWidget* hit = window_->childAt(container->mapTo(window_.get(), c.point));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->objectName(), QString::fromLatin1(c.on_top));
    }
}

// Measures with the fonts in use at run time, so a caption that outgrows its box after a change of
// text, font or layout fails here.
TEST_F(MainWindowTest, EveryCaptionFitsItsBox) {
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        // Label3's text changes with the hovered cell. Its widest case is used instead of the
        // current text: cell 255, shown as number 256.
        const QString text =
            label->objectName() == "Label3" ? QStringLiteral("Char Number: 256") : label->text();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width());
        EXPECT_LE(label->fontMetrics().height(), label->height());
    }
    for (const QPushButton* button : window_->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The comparison is strict, unlike the one for labels, so a button keeps at least one
        // pixel beyond its text.
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width());
    }
}

TEST_F(MainWindowTest, StartsInQuake3ArenaWithAnEmptyName) {
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake III: Arena");
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text2"))->text(), "");
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text3"))->Bytes(), kPrefix + kSuffix);
    EXPECT_EQ(MapTag(), TagOfFile(QStringLiteral("q3a/q3-white.bmp")));
    EXPECT_TRUE(Find(QStringLiteral("List1"))->isEnabled());
    // White, the start colour, is the one highlighted.
    const QList<QListWidgetItem*> highlighted =
        Find<QListWidget>(QStringLiteral("List1"))->selectedItems();
    // Stops the test here if nothing is highlighted, since constFirst() must not be called on an
    // empty list.
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_EQ(highlighted.constFirst()->text(), QStringLiteral("White"));
    // Slots are numbered from 1, so this is the first slot and not the second.
    EXPECT_EQ(editor_.SlotCursor(), 1);
    // With the focus here from the start, key presses go to the map before anything has been
    // clicked.
    EXPECT_TRUE(Find(QStringLiteral("CharMapBG"))->hasFocus());
}

// A click writes to the slot under the cursor and then moves the cursor on, here from 1 to 2 to 3.
// Cell 65 is the character A, and white puts the code ^7 before it, so two clicks give ^7A^7B.
TEST_F(MainWindowTest, CellClicksPlaceGlyphsAndFillBothBoxes) {
    ClickCell(65);
    ClickCell(66);
    EXPECT_EQ(CellShownIn(1), 65);
    EXPECT_EQ(CellShownIn(2), 66);
    EXPECT_EQ(editor_.SlotCursor(), 3);
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text2"))->text(), "^7A^7B");
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text3"))->text(),
              QString::fromStdString(kPrefix + "^7A^7B" + kSuffix));
}

// Cells are 17 pixels wide but start 16 apart, so neighbours share an edge. Point (32, 32) lies in
// cells 17, 18, 33 and 34, and the highest wins. Point (16, 16) lies in 0, 1, 16 and 17, yet cell
// 0 takes it. Column 256 still belongs to the last cell, and 257 to none.
TEST_F(MainWindowTest, OverlappingCellHotspotsGoToCellZeroThenTheHigherNumber) {
    struct Case {
        QPoint point;  // in the map's pixels
        int cell;      // -1: no cell there
    };
    const Case cases[] = {
        {{8, 8}, 0},    {{16, 8}, 0},      {{16, 16}, 0},     {{32, 8}, 2},     {{16, 24}, 17},
        {{32, 32}, 34}, {{240, 240}, 255}, {{256, 256}, 255}, {{257, 100}, -1}, {{100, 258}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x() << "," << c.point.y());
        // Read again for each case, because a hit moves the cursor on and a miss leaves it. The
        // glyph must then appear in the slot that was current before the click.
        const int cursor = editor_.SlotCursor();
        ClickAt(QStringLiteral("CharMapBG"), c.point);
        if (c.cell < 0) {
            EXPECT_EQ(editor_.SlotCursor(), cursor);
        } else {
            ASSERT_EQ(editor_.SlotCursor(), cursor + 1);
            EXPECT_EQ(CellShownIn(cursor), c.cell);
        }
    }
}

// Selector n covers columns 16(n - 1) to 16n, so number 5 covers 64 to 80 and shares column 80
// with number 6. The marker lies on top of both there, which is why 80 leaves the cursor alone and
// 81 moves it to 6.
TEST_F(MainWindowTest, SelectorClicksMoveTheCursorAndTheMarkerDecidesOverlaps) {
    struct Case {
        QPoint point;  // in the preview's pixels, with the cursor on slot 5
        int cursor_after;
    };
    const Case cases[] = {
        {{8, 20}, 1},
        {{16, 20}, 2},  // shared column of selectors 1 and 2: the later one is on
                        // top
        {{72, 20}, 5},  // the marker over selector 5 takes the click and does nothing
        {{80, 20}, 5},  // the marker's last column lies over selector 6
        {{81, 20}, 6},
        {{400, 20}, 25},
        {{405, 20}, 5},  // beyond the last selector
        {{72, 8}, 5},    // a glyph box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x() << "," << c.point.y());
        // Puts the cursor back on slot 5 for each case, since the one before may have moved it.
        // SelectSlot is called on the editor directly, so the window is refreshed to bring the
        // marker over selector 5 before the click.
        editor_.SelectSlot(5);
        window_->Refresh();
        ClickAt(QStringLiteral("Picture3"), c.point);
        EXPECT_EQ(editor_.SlotCursor(), c.cursor_after);
    }
    // The marker is drawn over the chosen selector.
    ClickAt(QStringLiteral("Picture3"), PreviewStrip::SelectorRect(9).center());
    // Reads the colour from the rendered widget. The neighbouring selector is sampled as well, so
    // a strip painted yellow all over would not pass.
    const QImage shown = Find(QStringLiteral("Picture3"))->grab().toImage();
    EXPECT_EQ(shown.pixel(PreviewStrip::SelectorRect(9).center()), qRgb(255, 255, 0));
    EXPECT_NE(shown.pixel(PreviewStrip::SelectorRect(8).center()), qRgb(255, 255, 0));
}

// Deleting leaves a single space in the slot and the cursor where it is, but Text2 keeps the old
// text. The next placed glyph fills the same slot and rebuilds the text from the slots, so
// ^7A^7B^7C turns into ^7A^7D^7C.
TEST_F(MainWindowTest, DeleteCharacterEmptiesTheCursorSlotWithoutRecomposing) {
    ClickCell(65);
    ClickCell(66);
    ClickCell(67);
    ClickAt(QStringLiteral("Picture3"), PreviewStrip::SelectorRect(2).center());
    ClickAt(QStringLiteral("Command1"), {10, 8});
    EXPECT_EQ(editor_.Slot(2).text, " ");
    EXPECT_EQ(CellShownIn(2), -1);
    EXPECT_EQ(editor_.SlotCursor(), 2);
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text2"))->text(), "^7A^7B^7C");
    ClickCell(68);
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text2"))->text(), "^7A^7D^7C");
}

// Unlike deleting one character, starting a new name updates both output boxes at once and returns
// the cursor to slot 1.
TEST_F(MainWindowTest, NewNameEmptiesEverySlot) {
    ClickCell(65);
    ClickCell(66);
    Action(QStringLiteral("NewName"))->trigger();
    EXPECT_EQ(editor_.SlotCursor(), 1);
    EXPECT_EQ(CellShownIn(1), -1);
    EXPECT_EQ(CellShownIn(2), -1);
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text2"))->text(), "");
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text3"))->Bytes(), kPrefix + kSuffix);
}

TEST_F(MainWindowTest, KeysDeleteAndStartANewName) {
    ClickCell(65);
    ClickCell(66);
    // After two glyphs the cursor is on slot 3, so it is moved back to a filled slot before the
    // key is pressed.
    ClickAt(QStringLiteral("Picture3"), PreviewStrip::SelectorRect(1).center());
    Key(Qt::Key_Delete);
    EXPECT_EQ(CellShownIn(1), -1);
    // Deleting does not close the gap: the glyph in slot 2 stays there.
    EXPECT_EQ(CellShownIn(2), 66);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(CellShownIn(2), -1);
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text3"))->Bytes(), kPrefix + kSuffix);
}

// The walk starts at cell 0: two steps right and one row of 16 down reach cell 18, shown as number
// 19. Qt reports the main Enter key and the keypad's as different keys, so both are tried.
TEST_F(MainWindowTest, ArrowKeysWalkTheMapAndEnterPlacesTheGlyph) {
    Find(QStringLiteral("CharMapBG"))->setFocus();
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(Find<QLabel>(QStringLiteral("Label3"))->text(), "Char Number: 19");
    // Walking only moves the hover. The cursor stays put until Enter places a glyph.
    EXPECT_EQ(editor_.SlotCursor(), 1);
    Key(Qt::Key_Return);
    EXPECT_EQ(CellShownIn(1), 18);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);  // stops at the row's start
    Key(Qt::Key_Enter);
    EXPECT_EQ(CellShownIn(2), 16);
}

// The cursor stops at slots 1 and 25 and does not wrap round.
TEST_F(MainWindowTest, ArrowKeysOnThePreviewMoveTheCursor) {
    Find(QStringLiteral("Picture3"))->setFocus();
    Key(Qt::Key_End);
    EXPECT_EQ(editor_.SlotCursor(), 25);
    Key(Qt::Key_Right);
    EXPECT_EQ(editor_.SlotCursor(), 25);
    Key(Qt::Key_Left);
    EXPECT_EQ(editor_.SlotCursor(), 24);
    Key(Qt::Key_Home);
    EXPECT_EQ(editor_.SlotCursor(), 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(editor_.SlotCursor(), 1);
}

TEST_F(MainWindowTest, EachGameItemChangesTheModeLineAndTheMap) {
    const QString mod_bitmap = data_dir_.filePath(QStringLiteral("mod.bmp"));
    constexpr int kModTag = 200;
    // The bitmap must be on disk before a MOD item is triggered, because those modes load their
    // map from the file the user picks.
    ASSERT_TRUE(MakeCharset(kModTag).save(mod_bitmap, "BMP"));
    struct Case {
        ModeItem item;
        int map_tag;
    };
    const auto tag = [](const char* file) { return TagOfFile(QString::fromLatin1(file)); };
    // In menu order; every step shows another map or another mode line than the one before.
    const Case cases[] = {
        {ModeItem::kQuakeWorld, tag("qw/quakeworld.bmp")},
        {ModeItem::kQuakeWorldMod, kModTag},
        {ModeItem::kQuake2, tag("q2/quake2.bmp")},
        {ModeItem::kRivCtfVikingServerMod, tag("qw/quakeworld.bmp")},
        {ModeItem::kHexen2, tag("hex/hexen.bmp")},
        {ModeItem::kHexen2Mod, kModTag},
        {ModeItem::kIcq, tag("generic/ascii.bmp")},
        {ModeItem::kQuake3Arena, tag("q3a/q3-white.bmp")},
        {ModeItem::kStarCraft, tag("generic/ascii.bmp")},
        {ModeItem::kUnrealTournament, tag("generic/ascii.bmp")},
    };
    for (const Case& c : cases) {
        const ModeItemInfo& info = InfoOf(c.item);
        SCOPED_TRACE(std::string(info.object_name));
        if (c.item == ModeItem::kQuakeWorldMod || c.item == ModeItem::kHexen2Mod) {
            // Queued before the trigger, because the item asks for its file while the action runs.
            services_.QueueFile(mod_bitmap);
        }
        Action(QString::fromLatin1(info.object_name.data(),
                                   static_cast<qsizetype>(info.object_name.size())))
            ->trigger();
        EXPECT_EQ(ModeLineBytes(), info.mode_line);
        EXPECT_EQ(MapTag(), c.map_tag);
    }
    // None of the ten mode changes may raise a message, so a bitmap that failed to load with a
    // warning would show up here.
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(MainWindowTest, ColourListChangesTheCodeAndBitmapOfLaterGlyphs) {
    auto* list = Find<QListWidget>(QStringLiteral("List1"));
    const auto click_entry = [&](int row) {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    };
    ClickCell(65);
    click_entry(1);  // Red
    ClickCell(65);
    // Slot 1 keeps its white code: a new colour applies to glyphs placed from then on and does not
    // recolour earlier ones.
    EXPECT_EQ(editor_.Slot(1).text, "^7A");
    EXPECT_EQ(editor_.Slot(2).text, "^1A");
    EXPECT_EQ(TagOf(editor_.Slot(2).glyph), TagOfFile(QStringLiteral("q3a/q3-red.bmp")));
    EXPECT_EQ(MapTag(), TagOfFile(QStringLiteral("q3a/q3-red.bmp")));

    // Entering the mode again resets the colour, and the highlight with it; clicking the
    // entry again brings the colour back.
    Action(QStringLiteral("Q3A"))->trigger();
    EXPECT_EQ(MapTag(), TagOfFile(QStringLiteral("q3a/q3-white.bmp")));
    EXPECT_EQ(list->currentRow(), 0);
    click_entry(1);
    ClickCell(65);
    // The glyph lands in slot 1, where ^7A was, because entering the mode again also returned the
    // cursor to the start.
    EXPECT_EQ(editor_.Slot(1).text, "^1A");

    // Black is the third entry and the code ^0: list order is not digit order.
    click_entry(2);
    ClickCell(66);
    EXPECT_EQ(editor_.Slot(2).text, "^0B");

    // Without colour codes nothing is highlighted.
    Action(QStringLiteral("QuakeWorld"))->trigger();
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(list->selectedItems().isEmpty());
    Action(QStringLiteral("Q3A"))->trigger();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(MainWindowTest, ControlCharactersShowAsSymbolsWhileTheModelKeepsTheBytes) {
    // Quake III Arena cells 1, 3, 127 and 129 are the bytes 0x01, 0x03, 0x7F and 0x81.
    for (int cell : {1, 3, 127, 129}) {
        ClickCell(cell);
    }
    const std::string bytes = "^7\x01^7\x03^7\x7f^7\x81";
    auto* raw = Find<OutputBox>(QStringLiteral("Text2"));
    EXPECT_EQ(editor_.RawSourceText(), bytes);
    EXPECT_EQ(raw->Bytes(), bytes);
    // Bytes 0x01 and 0x03 show as U+2401 and U+2403, and 0x7F as U+2421. Byte 0x81 shows as the
    // replacement character U+FFFD, so text() cannot be turned back into the name and Bytes() has
    // to be used for that.
    EXPECT_EQ(raw->text(), QStringLiteral("^7\u2401^7\u2403^7\u2421^7\uFFFD"));
    EXPECT_EQ(Find<OutputBox>(QStringLiteral("Text3"))->text(),
              QStringLiteral("name \"^7\u2401^7\u2403^7\u2421^7\uFFFD\" //GWK G2 v4.26"));
}

TEST_F(MainWindowTest, ExitAsksAndOnlyYesQuits) {
    struct Case {
        MessageAnswer answer;
        int quits;
    };
    for (const Case c : {Case{MessageAnswer::kNo, 0}, Case{MessageAnswer::kYes, 1}}) {
        SCOPED_TRACE(c.quits);
        // Cleared so that the count of one below covers this round alone. The spy is also made
        // anew in each round, so its count starts from zero.
        services_.messages.clear();
        QSignalSpy quit(window_.get(), &MainWindow::QuitRequested);
        // The answer has to be waiting before the trigger, because the question is asked while the
        // action runs.
        services_.QueueAnswer(c.answer);
        Action(QStringLiteral("Exit"))->trigger();
        ASSERT_EQ(services_.messages.size(), 1u);
        const MessageRequest& asked = services_.messages.front();
        EXPECT_EQ(asked.text, "Are you sure you want to exit?");
        EXPECT_EQ(asked.title, "Exit?");
        EXPECT_EQ(asked.buttons, MessageButtons::kYesNo);
        EXPECT_EQ(asked.icon, MessageIcon::kQuestion);
        EXPECT_EQ(asked.default_button, 1);
        EXPECT_EQ(quit.count(), c.quits);
    }
    // Ctrl+Q asks the same question.
    services_.messages.clear();
    Key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages.front().title, "Exit?");
}

// close() returns true when the window accepts the close event. This path skips the question that
// the Exit item and Ctrl+Q ask.
TEST_F(MainWindowTest, TheCloseBoxEndsWithoutAsking) {
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(services_.messages.empty());
}

}  // namespace
}  // namespace glyphwick::testing
