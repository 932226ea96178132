/*
 * Drives the main window with simulated keys, clicks, drags and menu actions, then reads the
 * outcome back from the raw name bytes in Text2, the preview's picture, the editor model and the
 * exported file. Typed text goes to whichever widget has the focus, so the tests put the focus on
 * the map or the preview before they type. Dialog answers come from the fixture's services and
 * have to be queued before the action that asks for them.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "editor/PreviewStrip.h"
#include "window/ColourStudioLink.h"
#include "window/GradientPanel.h"
#include "window/MainWindow.h"
#include "window/OutputBox.h"

namespace glyphwick::testing {
namespace {

class StudioWindowTest : public WindowFixture {
  protected:
    // Falls back to the window itself when no widget has the focus. The same characters act
    // differently by target: on the map they enter glyphs, while "^2" on the preview recolours the
    // selected ones.
    void Type(const QString& text) {
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
        QTest::keyClicks(target, text);
    }
    std::string RawBox() const { return Find<OutputBox>(QStringLiteral("Text2"))->Bytes(); }
    QWidget* Preview() const { return Find(QStringLiteral("Picture3")); }
    // The selectors the preview shows in the selection colour, as a string of '#' and '.'.
    std::string SelectedShown(int count) const {
        const QImage strip = window_->PreviewImage();
        const QRgb highlight = window_->palette().color(QPalette::Highlight).rgb();
        std::string shown;
        for (int slot = 1; slot <= count; ++slot) {
            // One pixel inside the selector's corner decides the answer, so a selected slot whose
            // corner the cursor marker covers still reads as '.'.
            const QPoint probe = PreviewStrip::SelectorRect(slot).topLeft() + QPoint(1, 1);
            shown += strip.pixel(probe) == highlight ? '#' : '.';
        }
        return shown;
    }
    void ClickRed() {
        auto* list = Find<QListWidget>(QStringLiteral("List1"));
        // visualItemRect is in viewport coordinates, so the click has to go to the viewport and
        // not to the list.
        ClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    }
};

TEST_F(StudioWindowTest, GlyphsAreSelectedByKeysAndPointerAndShownSo) {
    Find(QStringLiteral("CharMapBG"))->setFocus();
    Type(QStringLiteral("Bobby"));
    Preview()->setFocus();
    // "Bobby" fills slots 1 to 5 and leaves the cursor on 6, so two steps select 5 and then 4.
    Key(Qt::Key_Left, Qt::ShiftModifier);  // the glyph before the cursor
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(SelectedShown(7), "...##..");
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedShown(7), "#####..");
    EXPECT_EQ(Preview()->accessibleDescription(), "Slots 1 to 5 selected");

    // A plain click on a slot drops the selection; Shift+click selects from there.
    ClickAt(Preview(), PreviewStrip::SelectorRect(2).center());
    EXPECT_EQ(SelectedShown(7), ".......");
    // The plain click left the cursor on slot 2, which is the fixed end here: Shift+click on 4
    // selects 2 to 4, both ends included.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                      Preview()->mapTo(window_.get(), PreviewStrip::SelectorRect(4).center()));
    // Slot 2's selector lies under the cursor marker.
    EXPECT_EQ(SelectedShown(7), "..##...");
    EXPECT_EQ(editor_.SelectionFirst(), 2);
    EXPECT_EQ(editor_.SelectionLast(), 4);

    // A drag over the glyphs.
    QWindow* handle = window_->windowHandle();
    const auto at = [&](int slot) {
        return Preview()->mapTo(window_.get(), PreviewStrip::GlyphBoxRect(slot).center());
    };
    // The drag runs from right to left, and slots 3 to 5 must come out selected all the same.
    // Events go to the window handle, hence the points mapped to the window.
    QTest::mousePress(handle, Qt::LeftButton, {}, at(5));
    QTest::mouseMove(handle, at(4));
    QTest::mouseMove(handle, at(3));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(3));
    EXPECT_EQ(SelectedShown(7), "..###..");

    // Screen readers are told which slots are selected.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Preview());
    ASSERT_NE(list, nullptr);
    for (int slot = 1; slot <= 6; ++slot) {
        // Accessible children count from 0 and slots from 1: slot 3 is child 2.
        EXPECT_EQ(list->child(slot - 1)->state().selected, slot >= 3 && slot <= 5) << slot;
    }
}

TEST_F(StudioWindowTest, AColourChosenOrTypedColoursTheSelectionAsOneStep) {
    Find(QStringLiteral("CharMapBG"))->setFocus();
    Type(QStringLiteral("abcd"));
    Preview()->setFocus();
    Key(Qt::Key_Left, Qt::ShiftModifier);  // cursor 5: selects d, then c too
    Key(Qt::Key_Left, Qt::ShiftModifier);
    ClickRed();
    // Each typed glyph carried its own ^7. Colouring c and d writes a single ^1 before c, and d
    // needs no code of its own.
    EXPECT_EQ(RawBox(), "^7a^7b^1cd");
    Preview()->setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    // Two keystrokes make one colour code, yet the single undo below must take back the whole
    // change.
    Type(QStringLiteral("^2"));
    EXPECT_EQ(RawBox(), "^2abcd");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RawBox(), "^7a^7b^1cd");
    // The second undo takes back the red alone; the four typed letters stay.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RawBox(), "^7a^7b^7c^7d");
}

TEST_F(StudioWindowTest, TheGradientPanelShowsTheFitLiveAndAppliesOneStep) {
    Find(QStringLiteral("CharMapBG"))->setFocus();
    // 25 letters leave 35 - 25 = 10 bytes, room for at most five colour codes of two bytes each.
    Type(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    const std::string before = RawBox();
    Action(QStringLiteral("gradient"))->trigger();
    GradientPanel* panel = window_->Studio().Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    // Live: the name already shows the rainbow, fitted into the 35 bytes Quake III keeps.
    EXPECT_NE(RawBox(), before);
    EXPECT_LE(RawBox().size(), 35u);
    const QString fit = panel->findChild<QLabel*>(QStringLiteral("GradientFit"))->text();
    EXPECT_TRUE(fit.startsWith(QStringLiteral("fits: %1 of 35 bytes, ").arg(RawBox().size())))
        << fit.toStdString();

    // The keys move the current stop; Reverse turns the colours round.
    auto* bar = panel->findChild<QWidget*>(QStringLiteral("GradientBar"));
    bar->setFocus();
    const std::string rainbow = RawBox();
    QTest::keyClick(bar, Qt::Key_PageDown);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(bar, Qt::Key_Right);
    }
    // Index 1 is the second stop: Page Down steps to it from the first, and the Right presses then
    // move it.
    EXPECT_GT(panel->CurrentGradient().Stops()[1].position, 0.3);
    panel->findChild<QPushButton*>(QStringLiteral("Reverse"))->click();
    EXPECT_NE(RawBox(), rainbow);

    // The live fit has already changed the name, so cancelling has to put the old bytes back.
    panel->reject();
    EXPECT_EQ(RawBox(), before);

    // The test goes on using the pointer from the first opening, so it relies on the same panel
    // object being shown again.
    window_->Studio().OpenGradientPanel();
    const std::string shown = RawBox();
    panel->accept();
    EXPECT_EQ(RawBox(), shown);
    // One undo must lead from the accepted gradient to the name before it; live updates may not
    // add steps of their own.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RawBox(), before);
}

TEST_F(StudioWindowTest, ThePictureIsTheNameOnATransparentBackgroundAtTheZoomAsked) {
    // The name is still empty, so a message ends the action and no dialog answer is queued.
    Action(QStringLiteral("exportaspicture"))->trigger();
    EXPECT_EQ(services_.MessageTexts().back(), "The name has no glyphs to show in a picture.");

    Find(QStringLiteral("CharMapBG"))->setFocus();
    Type(QStringLiteral("Ab"));
    const QString path = work_dir_.filePath(QStringLiteral("name"));
    // Choices count from 0, so 2 is the third zoom. Two glyphs of 16 pixels at 3x give a picture
    // of 96 x 48.
    services_.QueueItemChoice(2);  // 3x
    services_.QueueFile(path);
    Action(QStringLiteral("exportaspicture"))->trigger();
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".png")));
    const QImage picture(path + QStringLiteral(".png"));
    ASSERT_EQ(picture.size(), QSize(2 * 16 * 3, 16 * 3));
    EXPECT_TRUE(picture.hasAlphaChannel());
    // Each glyph pixel is 3 x 3 of the preview's, black left out.
    const QImage glyph = editor_.Slot(1).glyph.convertToFormat(QImage::Format_RGB32);
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb want = glyph.pixel(x, y);
            // Reads one pixel off the centre of each 3 x 3 block: glyph pixel 15,0 is read at
            // 47,1, the last column before the second glyph starts at 48.
            const QRgb got = picture.pixel(x * 3 + 2, y * 3 + 1);
            // RGB32 pixels read back with a full alpha byte, so black is recognised by the colour
            // bits alone.
            if ((want & 0xFFFFFF) == 0) {
                EXPECT_EQ(qAlpha(got), 0) << x << "," << y;
            } else {
                ++opaque;
                EXPECT_EQ(got, want | 0xFF000000u) << x << "," << y;
            }
        }
    }
    // Without this count an all-black glyph would pass the loop with no coloured pixel compared.
    EXPECT_GT(opaque, 0);
    // Cancelled zoom: nothing written.
    services_.QueueItemChoice(std::nullopt);
    const std::size_t files = services_.file_requests.size();
    Action(QStringLiteral("exportaspicture"))->trigger();
    // An unchanged count shows that the zoom is asked for first and that cancelling it ends the
    // export before a file name is requested.
    EXPECT_EQ(services_.file_requests.size(), files);
}

}  // namespace
}  // namespace glyphwick::testing
