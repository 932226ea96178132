#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QSize>

class QPainter;

namespace glyphwick {

// Draws pixel art (the map, the preview strip, the glyph views) so that it fills the box it
// has in the layout at any device pixel ratio. Where scale x ratio is whole (100 %, 200 %, or
// the doubled view at 150 %) each picture pixel becomes a square of that many device pixels,
// never a blend. Otherwise (125 %, 150 %, 175 %) the picture is filtered to its exact size, as
// the games filter their fonts when they scale them: a device pixel inside one picture pixel
// keeps its colour, one across an edge gets the average of what it covers.
class PixelArt {
  public:
    // Draws picture from the painter's origin, scale logical pixels per picture pixel; where
    // it is filtered, only as much as covers exposed (in logical pixels).
    static void Draw(QPainter& painter, const QImage& picture, int scale, const QRegion& exposed);

    // Every pixel of image as a factor x factor block.
    static QImage ScaleUp(const QImage& image, int factor);

    // image at factor result pixels per image pixel (any factor above 0), its top-left corner
    // offset result pixels (each 0 to 1) into the result's first pixel: each result pixel the
    // average of the image pixels it covers, weighted by the area covered, black beyond the
    // image.
    static QImage Filter(const QImage& image, double factor, QPointF offset, QSize size);
};

}  // namespace glyphwick
