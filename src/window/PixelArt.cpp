#include "window/PixelArt.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace glyphwick {

PixelArt::PixelArt(const QTransform& device, QSize picture_size, int scale)
    : device_(device), picture_size_(picture_size) {
    const double ratio = std::abs(device.m11());
    const double exact = scale * ratio;
    // A hair of tolerance: 1.5 x 2 must give 3, not 2.
    device_pixels_ = std::max(1, static_cast<int>(std::floor(exact + 1e-6)));
    const QPointF corner = device.map(QPointF(0, 0));
    const double slack = exact - device_pixels_;
    origin_ = QPointF(std::floor(corner.x() + slack * picture_size.width() / 2 + 0.5),
                      std::floor(corner.y() + slack * picture_size.height() / 2 + 0.5));
}

QTransform PixelArt::OnScreen(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QPointF offset = widget.mapTo(window, QPointF(0, 0));
    const qreal ratio = widget.devicePixelRatioF();
    return QTransform(ratio, 0, 0, ratio, offset.x() * ratio, offset.y() * ratio);
}

QPointF PixelArt::ToPicture(QPointF logical) const {
    return (device_.map(logical) - origin_) / device_pixels_;
}

QRectF PixelArt::ToLogical(const QRectF& picture_box) const {
    const QRectF device_box(origin_ + picture_box.topLeft() * device_pixels_,
                            picture_box.size() * device_pixels_);
    return device_.inverted().mapRect(device_box);
}

void PixelArt::Draw(QPainter& painter, const QImage& picture) const {
    QImage blocks = ScaleUp(picture, device_pixels_);
    // Drawn one to one onto device pixels: the painter rounds the corner to the whole device
    // pixel it lies on.
    blocks.setDevicePixelRatio(std::abs(device_.m11()));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(device_.inverted().map(origin_), blocks);
    painter.restore();
}

QImage PixelArt::ScaleUp(const QImage& image, int factor) {
    if (factor <= 1 || image.isNull()) {
        return image;
    }
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage scaled(source.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(scaled.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x) {
            std::fill_n(first + x * factor, factor, from[x]);
        }
        for (int copy = 1; copy < factor; ++copy) {
            std::copy_n(first, scaled.width(),
                        reinterpret_cast<QRgb*>(scaled.scanLine(y * factor + copy)));
        }
    }
    return scaled;
}

}  // namespace glyphwick
