#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

class QPainter;
class QWidget;

namespace glyphwick {

// Where a picture of pixel art is drawn so that each of its pixels becomes a square of the
// same whole number of device pixels, at any device pixel ratio. The picture is meant to show
// from a widget's top-left corner at scale logical pixels per picture pixel; at a whole ratio
// that is exactly where and how large it is drawn. At a fractional ratio (1.25, 1.5, 1.75)
// scale x ratio is rounded down to whole device pixels and the smaller picture is centred on
// the place the exact one would fill, starting on a device pixel: every stroke keeps its width
// instead of alternating between one and two device pixels.
class PixelArt {
  public:
    // device maps the widget's logical coordinates to device pixels: a painter's
    // deviceTransform() while painting, OnScreen() for pointer positions.
    PixelArt(const QTransform& device, QSize picture_size, int scale);

    // The transform of the widget as its window shows it on screen.
    static QTransform OnScreen(const QWidget& widget);

    // Device pixels per picture pixel, at least 1.
    int DevicePixels() const { return device_pixels_; }
    // A point of the widget, in picture pixels (fractions kept: floor it for a pixel).
    QPointF ToPicture(QPointF logical) const;
    // A box of picture pixels, in the widget's logical coordinates.
    QRectF ToLogical(const QRectF& picture_box) const;

    // Draws picture (of the size given at construction) without smoothing.
    void Draw(QPainter& painter, const QImage& picture) const;

    // Every pixel of image as a factor x factor block.
    static QImage ScaleUp(const QImage& image, int factor);

  private:
    QTransform device_;
    QSize picture_size_;
    int device_pixels_ = 1;
    QPointF origin_;  // the picture's top-left corner, in device pixels (whole numbers)
};

}  // namespace glyphwick
