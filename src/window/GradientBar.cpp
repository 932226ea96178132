/*
 * Draws a gradient as a strip with a triangular handle below it for each stop, and turns mouse and
 * key input into signals. It reads the gradient through a pointer and never edits it: moving,
 * adding, removing and recolouring are requests for the receiver to carry out. After the number of
 * stops changes, SetGradient must be called again, since it brings the current index back into
 * range.
 */
#include "window/GradientBar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace glyphwick {

namespace {
// Wider than kHandle, so the handles at both ends of the strip stay inside the widget.
constexpr int kMargin = 8;
constexpr int kHandle = 7;
constexpr double kKeyStep = 0.05;

// Leaves room below the strip for the handles: a widget of 320 by 48 gives a strip of 304 by 26
// starting at (8, 4).
QRect BarRectOf(const QRect& area) {
    return area.adjusted(kMargin, 4, -kMargin, -kHandle * 2 - 4);
}
}  // namespace

GradientBar::GradientBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 44);
    setAccessibleName(tr("Gradient stops"));
}

QSize GradientBar::sizeHint() const {
    return {320, 48};
}

// The pointer is kept, so the gradient must live until another one or nullptr is set. If stop 3
// was current and only three stops remain, stop 2 becomes current.
void GradientBar::SetGradient(const Gradient* gradient) {
    gradient_ = gradient;
    if (gradient_ != nullptr && current_ >= gradient_->StopCount()) {
        current_ = gradient_->StopCount() - 1;
    }
    update();
}

// CurrentChanged is emitted even when index is already current; an index out of range is ignored.
void GradientBar::SetCurrentStop(int index) {
    if (gradient_ == nullptr || index < 0 || index >= gradient_->StopCount()) {
        return;
    }
    current_ = index;
    const auto& stop = gradient_->Stops()[static_cast<std::size_t>(index)];
    // The position is told in whole percent, 0.25 as 25, and the colour in hexadecimal, padded
    // with zeros to six digits.
    setAccessibleDescription(tr("Stop %1 of %2 at %3%, colour #%4")
                                 .arg(index + 1)
                                 .arg(gradient_->StopCount())
                                 .arg(std::lround(stop.position * 100))
                                 .arg(stop.rgb, 6, 16, QLatin1Char('0')));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    emit CurrentChanged(index);
    update();
}

QRect GradientBar::BarRect() const {
    return BarRectOf(rect());
}

// Dividing by the width less one makes the last pixel exactly 1: in a strip from x 8 to 311, 8
// gives 0.0 and 311 gives 1.0. Points beyond the strip are held at its ends, and max prevents a
// division by zero.
double GradientBar::PositionAt(int x) const {
    const QRect bar = BarRect();
    return std::clamp(static_cast<double>(x - bar.left()) / std::max(1, bar.width() - 1), 0.0, 1.0);
}

// The inverse of PositionAt, to the nearest pixel: in that strip 0.5 gives 8 + 152 = 160.
int GradientBar::XOf(double position) const {
    const QRect bar = BarRect();
    return bar.left() + static_cast<int>(std::lround(position * (bar.width() - 1)));
}

int GradientBar::StopAt(QPoint point) const {
    if (gradient_ == nullptr) {
        return -1;
    }
    int best = -1;
    // A stop is hit within 9 pixels to either side. Only the horizontal distance counts, so
    // pressing the strip above a handle also catches it.
    int best_distance = kHandle + 2;
    for (int i = 0; i < gradient_->StopCount(); ++i) {
        const int distance =
            std::abs(XOf(gradient_->Stops()[static_cast<std::size_t>(i)].position) - point.x());
        // On a tie the later stop wins, which is the one painted on top.
        if (distance <= best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

void GradientBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bar = BarRect();
    if (gradient_ == nullptr) {
        return;
    }
    for (int x = bar.left(); x <= bar.right(); ++x) {
        painter.setPen(QColor::fromRgb(gradient_->RgbAt(PositionAt(x))));
        painter.drawLine(x, bar.top(), x, bar.bottom());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    // drawRect reaches one pixel past the rectangle's right and bottom, so this outline falls just
    // outside the coloured columns on all four sides.
    painter.drawRect(bar.adjusted(-1, -1, 0, 0));
    // Turned on only now, so the one-pixel columns of the strip stay sharp.
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < gradient_->StopCount(); ++i) {
        const auto& stop = gradient_->Stops()[static_cast<std::size_t>(i)];
        const int x = XOf(stop.position);
        const int top = bar.bottom() + 2;
        const QPolygon handle({QPoint(x, top), QPoint(x - kHandle, top + kHandle * 2),
                               QPoint(x + kHandle, top + kHandle * 2)});
        painter.setBrush(QColor::fromRgb(stop.rgb));
        const bool current = i == current_;
        painter.setPen(QPen(
            current ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText),
            current ? 3 : 1));
        painter.drawPolygon(handle);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void GradientBar::mousePressEvent(QMouseEvent* event) {
    const int stop = StopAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && stop >= 0) {
        dragging_ = stop;
        SetCurrentStop(stop);
    }
    event->accept();
}

void GradientBar::mouseMoveEvent(QMouseEvent* event) {
    // dragging_ is still -1 when the press missed every stop. During a drag it keeps the index
    // caught at the press.
    if (dragging_ >= 0) {
        emit StopMoved(dragging_, PositionAt(event->position().toPoint().x()));
    }
    event->accept();
}

void GradientBar::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = -1;
    event->accept();
}

void GradientBar::mouseDoubleClickEvent(QMouseEvent* event) {
    const int stop = StopAt(event->position().toPoint());
    if (stop >= 0) {
        emit ColourRequested(stop);
    } else {
        emit StopAdded(PositionAt(event->position().toPoint().x()));
    }
    event->accept();
}

void GradientBar::keyPressEvent(QKeyEvent* event) {
    if (gradient_ == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Needs at least one stop, as current_ is used as an index unchecked.
    const double position = gradient_->Stops()[static_cast<std::size_t>(current_)].position;
    switch (event->key()) {
        case Qt::Key_Left:
            // Unlike a drag, a key step is not held to the range: from 0.02 this asks for -0.03,
            // so the receiver has to expect such values.
            emit StopMoved(current_, position - kKeyStep);
            break;
        case Qt::Key_Right:
            emit StopMoved(current_, position + kKeyStep);
            break;
        case Qt::Key_PageUp:
            SetCurrentStop(std::max(0, current_ - 1));
            break;
        case Qt::Key_PageDown:
            SetCurrentStop(std::min(gradient_->StopCount() - 1, current_ + 1));
            break;
        case Qt::Key_Insert:
            emit StopAdded(position);
            break;
        case Qt::Key_Delete:
            emit RemoveRequested(current_);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit ColourRequested(current_);
            break;
        default:
            // Unused keys go to the base class, and returning here skips accept, so a parent can
            // still act on them.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace glyphwick
