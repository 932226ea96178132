/*
 * Paints the etched group frame and its caption. The constructor stores both colours in the
 * palette, and paintEvent() reads them back, so a later palette change also reaches the caption
 * and the patch behind it.
 */
#include "window/CaptionFrame.h"

#include <QMouseEvent>
#include <QPainter>

namespace glyphwick {

CaptionFrame::CaptionFrame(const QString& caption, const QColor& background, const QColor& text,
                           QWidget* parent)
    : QWidget(parent), caption_(caption) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
    setAutoFillBackground(true);
    // A screen reader names the group of controls inside by its caption.
    setAccessibleName(caption);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top edge lies half a text height down: with metrics 14 pixels high it is at y = 7.
    const int line = metrics.height() / 2;
    const QColor shadow(128, 128, 128);
    const QColor light(255, 255, 255);
    // The last column and row belong to the light lines, the ones before them to the dark: at a
    // width of 100 the right edge is dark at x = 98 and light at x = 99.
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Etched: a dark line with a light one just inside and below it.
    painter.fillRect(QRect(0, line, right, 1), shadow);
    painter.fillRect(QRect(0, line, 1, bottom - line), shadow);
    painter.fillRect(QRect(0, bottom - 1, right, 1), shadow);
    painter.fillRect(QRect(right - 1, line, 1, bottom - line), shadow);
    painter.fillRect(QRect(1, line + 1, right - 2, 1), light);
    painter.fillRect(QRect(1, line + 1, 1, bottom - line - 2), light);
    painter.fillRect(QRect(0, bottom, right + 1, 1), light);
    painter.fillRect(QRect(right, line, 1, bottom - line + 1), light);

    if (!caption_.isEmpty()) {
        const int text_width = metrics.horizontalAdvance(caption_);
        const QRect caption_box(kCaptionLeft - 2, 0, text_width + 4, metrics.height());
        // Drawn after the lines, this patch cuts the gap in the top edge, two pixels wider than
        // the text on each side.
        painter.fillRect(caption_box, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption_box, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

void CaptionFrame::mouseMoveEvent(QMouseEvent* event) {
    emit PointerMoved();
    event->accept();
}

}  // namespace glyphwick
