#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "support/FakeServices.h"
#include "window/MainWindow.h"
#include "window/Translations.h"

class QAction;
class QWindow;

namespace glyphwick::testing {

// The real main window on a data folder of tagged test charsets, started and shown, with
// the services scripted by the fake. Pointer and key events go through the window system
// (QTest on the QWindow), so hit testing, stacking and mouse tracking are the real ones.
class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    template <typename W = QWidget>
    W* Find(const QString& name) const {
        W* widget = window_->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << "no control " << name.toStdString();
        return widget;
    }
    QAction* Action(const QString& name) const;

    // Pointer events at point, given in the coordinates of widget.
    void MoveTo(const QWidget* widget, QPoint point);
    void ClickAt(const QWidget* widget, QPoint point);
    void MoveTo(const QString& name, QPoint point) { MoveTo(Find(name), point); }
    void ClickAt(const QString& name, QPoint point) { ClickAt(Find(name), point); }
    void ClickCell(int n);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Closes any pop-up menu left open.
    void ClosePopups();

    // The cell whose glyph slot k shows (the test charsets carry it in green), -1 if blank.
    int CellShownIn(int slot) const;
    // The tag of the charset that the on-screen map shows.
    int MapTag() const;
    std::string ModeLineBytes() const;

    // As the program starts on an English system: the texts as written, with English's
    // singulars for counts ("1 warning").
    Translations english_{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir data_dir_;
    QTemporaryDir work_dir_;
    FakeServices services_;
    NameEditor editor_{services_};
    std::unique_ptr<GameModes> modes_;
    std::unique_ptr<OutputCommands> output_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace glyphwick::testing
