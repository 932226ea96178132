#include "window/NamePreview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor/NameEditor.h"
#include "editor/PreviewStrip.h"

namespace glyphwick {

NamePreview::NamePreview(const NameEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor NamePreview::SelectorColour() const {
    return palette().color(QPalette::Base);
}

int NamePreview::SlotAt(QPoint point) const {
    return PreviewStrip::SelectorAt(point, editor_.MarkerLeftTwips());
}

void NamePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), PreviewStrip::Render(editor_, SelectorColour()));
}

void NamePreview::mouseMoveEvent(QMouseEvent* event) {
    // The selectors and the marker show the up-arrow pointer.
    const QPoint point = event->position().toPoint();
    const bool over_selector =
        SlotAt(point) > 0 || PreviewStrip::MarkerRect(editor_.MarkerLeftTwips()).contains(point);
    setCursor(over_selector ? Qt::UpArrowCursor : Qt::ArrowCursor);
    event->accept();
}

void NamePreview::mousePressEvent(QMouseEvent* event) {
    pressed_slot_ = event->button() == Qt::LeftButton ? SlotAt(event->position().toPoint()) : 0;
    event->accept();
}

void NamePreview::mouseReleaseEvent(QMouseEvent* event) {
    const int slot = SlotAt(event->position().toPoint());
    const bool clicked = event->button() == Qt::LeftButton && slot > 0 && slot == pressed_slot_;
    pressed_slot_ = 0;
    event->accept();
    if (clicked) {
        emit SlotClicked(slot);
    }
}

void NamePreview::keyPressEvent(QKeyEvent* event) {
    // Past the end the cursor stands behind slot 25.
    const int cursor = std::min(editor_.SlotCursor(), NameEditor::kCursorPastEnd);
    switch (event->key()) {
        case Qt::Key_Left:
            emit SlotClicked(std::max(cursor - 1, 1));
            break;
        case Qt::Key_Right:
            emit SlotClicked(std::min(cursor + 1, NameEditor::kSlotCount));
            break;
        case Qt::Key_Home:
            emit SlotClicked(1);
            break;
        case Qt::Key_End:
            emit SlotClicked(NameEditor::kSlotCount);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace glyphwick
