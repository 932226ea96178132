#include "window/PixelView.h"

#include <QPaintEvent>
#include <QPainter>

#include "window/PixelArt.h"

namespace glyphwick {

PixelView::PixelView(int scale, QWidget* parent) : QWidget(parent), scale_(scale) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PixelView::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void PixelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (image_.isNull()) {
        return;
    }
    // The box in picture pixels, rounded up: the picture at its top-left, black around it.
    QImage picture((width() + scale_ - 1) / scale_, (height() + scale_ - 1) / scale_,
                   QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter(&picture).drawImage(QPoint(0, 0), image_);
    PixelArt::Draw(painter, picture, scale_, event->region());
}

}  // namespace glyphwick
