/*
 * Shows one glyph in two pixel views, regular and enlarged, with its number beneath. Show and
 * Clear change the pictures, the label and shown_ together, so the cell reported always matches
 * what is seen. Cells count from 0 in the code but from 1 in the label.
 */
#include "window/GlyphView.h"

#include <QCoreApplication>
#include <QLabel>

#include "editor/Twips.h"
#include "window/CaptionFrame.h"
#include "window/ClassicControls.h"
#include "window/PixelView.h"

namespace glyphwick {

GlyphView::GlyphView(QWidget* parent) : QObject(parent) {
    // The labels and views below are children of this frame, so their positions count from its
    // corner, not from parent's.
    auto* frame = Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "CharView"),
                                         kBlack, kYellow, parent),
                        QStringLiteral("Frame4"), TwipRect(20, 600, 1812, 1332));
    MakeLabel(frame, QStringLiteral("Label1"),
              QCoreApplication::translate("MainWindow", "Regular View:"),
              TwipRect(120, 240, 1332, 252), kYellow);
    MakeLabel(frame, QStringLiteral("Label2"),
              QCoreApplication::translate("MainWindow", "Enlarged View:"),
              TwipRect(120, 600, 1092, 252), kYellow);
    number_ = MakeLabel(frame, QStringLiteral("Label3"),
                        QCoreApplication::translate("MainWindow", "Char Number:"),
                        TwipRect(120, 1080, 1692, 252), kYellow);
    regular_ = Place(new PixelView(1, frame), QStringLiteral("RegViewChar"),
                     TwipRect(1440, 240, 252, 252));
    enlarged_ =
        Place(new PixelView(2, frame), QStringLiteral("Picture2"), TwipRect(1200, 600, 492, 492));
    regular_->setAccessibleName(QCoreApplication::translate("MainWindow", "Regular view"));
    enlarged_->setAccessibleName(QCoreApplication::translate("MainWindow", "Enlarged view"));
}

// Takes the number as displayed; the step from cell to number is made in Show.
QString GlyphView::NumberText(int n) {
    return QCoreApplication::translate("MainWindow", "Char Number: %1").arg(n);
}

void GlyphView::Show(int n, const QImage& glyph) {
    shown_ = n;
    // Cell 0 reads as 1 and cell 255 as 256.
    number_->setText(NumberText(n + 1));
    regular_->SetImage(glyph);
    enlarged_->SetImage(glyph);
}

void GlyphView::Clear() {
    shown_ = -1;
    // A null image stands for no glyph.
    regular_->SetImage(QImage());
    enlarged_->SetImage(QImage());
    number_->setText(QCoreApplication::translate("MainWindow", "Char Number:"));
}

}  // namespace glyphwick
