#pragma once

#include <QByteArray>
#include <QImage>

#include "gamedata/DataResult.h"

namespace glyphwick {

// A Truevision TGA picture of the kinds Quake III reads for its fonts: true colour, plain
// (type 2) or run-length encoded (type 10), 24 or 32 bits per pixel, stored bottom-up unless
// bit 5 of the descriptor says top-down. Like the engine it ignores the right-to-left bit and
// refuses colour maps.
class TgaImage {
  public:
    static constexpr qsizetype kHeaderSize = 18;

    // Pictures wider or higher than max_side are refused before anything is allocated. A
    // plain 32-bit picture is made of data's own bytes, rearranged in place: handed over with
    // std::move, a font costs no second copy of its pixels.
    static DataResult<TgaImage> Parse(QByteArray data, int max_side);

    // Top row first, unpremultiplied ARGB (alpha 255 for 24-bit pictures).
    const QImage& Image() const { return image_; }

  private:
    TgaImage() = default;

    QImage image_;
};

}  // namespace glyphwick
