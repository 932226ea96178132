/*
 * Builds the Source frame with fixed positions in twips and fills its two boxes on request. The
 * constructor makes the widgets once and keeps pointers to the boxes and buttons, which Show() and
 * the getters then use. The Copy buttons get no click handler here; code that takes them through
 * the getters can connect them.
 */
#include "window/SourceFrame.h"

#include <QCoreApplication>
#include <QPushButton>

#include "editor/Twips.h"
#include "window/CaptionFrame.h"
#include "window/ClassicControls.h"
#include "window/OutputBox.h"

namespace glyphwick {

// The frame is placed in window, and everything after it in the frame's own coordinates. A box
// starts at 1680 and is 4092 wide, so it ends at 5772, 48 twips before its button at 5820.
SourceFrame::SourceFrame(QWidget* window) : QObject(window) {
    auto* frame = Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Source"),
                                         kLightGrey, kBlack, window),
                        QStringLiteral("Frame7"), TwipRect(120, 5424, 6372, 828));
    MakeLabel(frame, QStringLiteral("Label5"),
              QCoreApplication::translate("MainWindow", "Raw Source Code--->"),
              TwipRect(120, 240, 1572, 252), kBlack);
    MakeLabel(frame, QStringLiteral("Label6"),
              QCoreApplication::translate("MainWindow", "Command Line------->"),
              TwipRect(120, 480, 1572, 252), kBlack);
    raw_source_ = MakeOutputBox(frame, QStringLiteral("Text2"), TwipRect(1680, 180, 4092, 288));
    command_line_ = MakeOutputBox(frame, QStringLiteral("Text3"), TwipRect(1680, 480, 4092, 288));
    const QColor window_colour = window->palette().color(QPalette::Base);
    copy_raw_ = MakeButton(frame, QStringLiteral("Command2"),
                           QCoreApplication::translate("MainWindow", "Copy"),
                           TwipRect(5820, 180, 475, 252), window_colour);
    copy_command_ = MakeButton(frame, QStringLiteral("Command3"),
                               QCoreApplication::translate("MainWindow", "Copy"),
                               TwipRect(5820, 480, 475, 252), window_colour);
    // Both buttons read just "Copy", so a screen reader needs these names to tell them apart.
    raw_source_->setAccessibleName(QCoreApplication::translate("MainWindow", "Raw source code"));
    command_line_->setAccessibleName(QCoreApplication::translate("MainWindow", "Command line"));
    copy_raw_->setAccessibleName(QCoreApplication::translate("MainWindow", "Copy raw source code"));
    copy_command_->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Copy command line"));
}

// The strings are handed on as raw bytes, with no conversion here.
void SourceFrame::Show(const std::string& raw_source, const std::string& command_line) {
    raw_source_->SetBytes(raw_source);
    command_line_->SetBytes(command_line);
}

}  // namespace glyphwick
