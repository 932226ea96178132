#include "window/NamePreview.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/NameEditor.h"
#include "editor/PreviewStrip.h"
#include "window/PixelArt.h"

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

QPoint NamePreview::StripPoint(QPointF logical) const {
    const QPointF point =
        PixelArt(PixelArt::OnScreen(*this), PreviewStrip::Size(), 1).ToPicture(logical);
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

QRect NamePreview::OnScreen(const QRect& strip_box) const {
    return PixelArt(PixelArt::OnScreen(*this), PreviewStrip::Size(), 1)
        .ToLogical(strip_box)
        .toAlignedRect();
}

int NamePreview::SlotAt(QPointF logical) const {
    return PreviewStrip::SelectorAt(StripPoint(logical), editor_.MarkerLeftTwips());
}

void NamePreview::SetMarks(std::vector<Mark> marks) {
    if (marks.size() == marks_.size() &&
        std::equal(marks.begin(), marks.end(), marks_.begin(), [](const Mark& a, const Mark& b) {
            return a.glyphs == b.glyphs && a.error == b.error && a.text == b.text;
        })) {
        return;
    }
    marks_ = std::move(marks);
    update();
}

QImage NamePreview::Strip() const {
    QImage strip = PreviewStrip::Render(editor_, SelectorColour());
    QPainter painter(&strip);
    // A bar along the foot of the slot's selector, below the rows the bitmap export copies;
    // errors over warnings.
    for (const bool errors : {false, true}) {
        for (const Mark& mark : marks_) {
            if (mark.error != errors) {
                continue;
            }
            for (int slot = 1; slot <= NameEditor::kSlotCount; ++slot) {
                if ((mark.glyphs >> slot & 1) != 0) {
                    const QRect selector = PreviewStrip::SelectorRect(slot);
                    painter.fillRect(QRect(selector.left() + 2, selector.bottom() - 2, 13, 3),
                                     errors ? QColor(220, 0, 0) : QColor(255, 140, 0));
                }
            }
        }
    }
    return strip;
}

void NamePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    PixelArt(painter.deviceTransform(), PreviewStrip::Size(), 1).Draw(painter, Strip());
}

bool NamePreview::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint point = StripPoint(help->pos());
    int slot = 0;
    for (int n = NameEditor::kSlotCount; n >= 1 && slot == 0; --n) {
        if (PreviewStrip::GlyphBoxRect(n).united(PreviewStrip::SelectorRect(n)).contains(point)) {
            slot = n;
        }
    }
    QStringList texts;
    for (const Mark& mark : marks_) {
        if (slot > 0 && (mark.glyphs >> slot & 1) != 0) {
            texts << mark.text;
        }
    }
    if (texts.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), texts.join(QLatin1Char('\n')), this);
    }
    return true;
}

void NamePreview::mouseMoveEvent(QMouseEvent* event) {
    // The selectors and the marker show the up-arrow pointer.
    const bool over_selector =
        SlotAt(event->position()) > 0 ||
        PreviewStrip::MarkerRect(editor_.MarkerLeftTwips()).contains(StripPoint(event->position()));
    setCursor(over_selector ? Qt::UpArrowCursor : Qt::ArrowCursor);
    event->accept();
}

void NamePreview::mousePressEvent(QMouseEvent* event) {
    pressed_slot_ = event->button() == Qt::LeftButton ? SlotAt(event->position()) : 0;
    event->accept();
}

void NamePreview::mouseReleaseEvent(QMouseEvent* event) {
    const int slot = SlotAt(event->position());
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
