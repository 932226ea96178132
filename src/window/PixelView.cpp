#include "window/PixelView.h"

#include <QPainter>

namespace glyphwick {

PixelView::PixelView(int scale, QWidget* parent) : QWidget(parent), scale_(scale) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PixelView::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void PixelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!image_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(QPoint(0, 0), image_.size() * scale_), image_);
    }
}

}  // namespace glyphwick
