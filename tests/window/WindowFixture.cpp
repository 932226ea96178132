/*
 * Stands up the whole main window around a scripted service object, gives tests helpers to drive
 * it and read back its state, and takes it down again. The helpers look controls up through
 * window_, so they need a SetUp that got as far as building it. Pointer helpers translate a
 * widget's own coordinates into window coordinates before posting, while keys go to the widget
 * that has the focus.
 */
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "support/TestCharsets.h"
#include "window/CharacterMap.h"
#include "window/OutputBox.h"
#include "window/PopupMenus.h"

namespace glyphwick::testing {

void WindowFixture::SetUp() {
    ASSERT_TRUE(data_dir_.isValid());
    ASSERT_TRUE(work_dir_.isValid());
    ASSERT_TRUE(WriteDataFolder(data_dir_.path()));
    modes_ = std::make_unique<GameModes>(editor_, services_, data_dir_.path());
    OutputSettings settings;
    settings.work_dirs = {work_dir_.path()};
    settings.links.home_page = QStringLiteral("https://home.example/");
    settings.links.help_page = QStringLiteral("https://home.example/help.html");
    settings.links.gamespy_page = QStringLiteral("https://gamespy.example/");
    settings.links.mail_address = QStringLiteral("maker@home.example");
    output_ = std::make_unique<OutputCommands>(editor_, services_, settings);
    window_ = std::make_unique<MainWindow>(editor_, *modes_, *output_, services_);
    window_->StartUp();
    window_->show();
    // A failed ASSERT leaves SetUp at once and GoogleTest skips the test body, but TearDown still
    // runs, possibly with window_ null.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    // Key relies on this wait: Qt reports no focus widget while none of the application's windows
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // Start-up must not have complained about anything.
    ASSERT_TRUE(services_.messages.empty());
}

void WindowFixture::TearDown() {
    // Popups are top-level windows, so they are closed before the window goes, which in turn goes
    // while modes_, output_ and editor_ still exist.
    ClosePopups();
    window_.reset();
}

QAction* WindowFixture::Action(const QString& name) const {
    QAction* action = window_->Menus().Action(name);
    // EXPECT only records the failure, so a caller can still receive null.
    EXPECT_NE(action, nullptr) << "no menu item " << name.toStdString();
    return action;
}

void WindowFixture::MoveTo(const QWidget* widget, QPoint point) {
    QTest::mouseMove(window_->windowHandle(), widget->mapTo(window_.get(), point));
}

void WindowFixture::ClickAt(const QWidget* widget, QPoint point) {
    const QPoint at = widget->mapTo(window_.get(), point);
    // Moving first lets hover handling see the pointer on the spot before the button goes down.
    QTest::mouseMove(window_->windowHandle(), at);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void WindowFixture::ClickCell(int n) {
    ClickAt(QStringLiteral("CharMapBG"), CharacterMap::CellRect(n).center());
}

void WindowFixture::Key(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void WindowFixture::ClosePopups() {
    // Closing one popup can make the one beneath it active, as with nested menus, hence the loop.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

int WindowFixture::CellShownIn(int slot) const {
    const QImage& glyph = editor_.Slot(slot).glyph;
    // Green runs from 0 to 255, so -1 cannot be confused with cell 0.
    return glyph.isNull() ? -1 : qGreen(glyph.pixel(0, 0));
}

int WindowFixture::MapTag() const {
    const QImage shown = Find(QStringLiteral("CharMapBG"))->grab().toImage();
    return TagOf(shown, 1, 1);
}

std::string WindowFixture::ModeLineBytes() const {
    return Find<OutputBox>(QStringLiteral("Text4"))->Bytes();
}

}  // namespace glyphwick::testing
