#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cmath>

namespace glyphwick {

// The logical pixel that holds a pointer position. At a fractional scale positions fall
// between whole logical pixels, and rounding would give the next pixel half the time.
inline QPoint PixelAt(QPointF position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

// One-pixel outlines drawn as filled pixels, so they stay one logical pixel wide and sharp
// at any whole device pixel ratio.
inline void DrawOutline(QPainter& painter, const QRect& box, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

// Every other pixel of the outline, starting at the top-left corner.
inline void DrawDottedOutline(QPainter& painter, const QRect& box, const QColor& colour) {
    for (int x = box.left(); x <= box.right(); ++x) {
        if ((x - box.left()) % 2 == 0) {
            painter.fillRect(QRect(x, box.top(), 1, 1), colour);
            painter.fillRect(QRect(x, box.bottom(), 1, 1), colour);
        }
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if ((y - box.top()) % 2 == 0) {
            painter.fillRect(QRect(box.left(), y, 1, 1), colour);
            painter.fillRect(QRect(box.right(), y, 1, 1), colour);
        }
    }
}

}  // namespace glyphwick
