#pragma once

#include <QByteArrayView>

#include "gamedata/DataResult.h"
#include "gamedata/IndexedImage.h"

namespace glyphwick {

// An 8-bit PCX picture as Quake II stores its pictures: a 128-byte header (0x0A, version 5,
// RLE encoding 1, 8 bits per pixel, one plane), RLE rows, and the 256-colour palette in the
// last 768 bytes. In the RLE data a byte with its top two bits set repeats the next byte
// (b & 0x3F) times.
class PcxImage {
  public:
    static constexpr qsizetype kHeaderSize = 128;

    // Pictures wider or higher than max_side are refused before anything is decoded.
    static DataResult<PcxImage> Parse(QByteArrayView data, int max_side);

    const IndexedImage& Image() const { return image_; }
    const Palette& Colours() const { return palette_; }

  private:
    PcxImage() = default;

    IndexedImage image_;
    Palette palette_{};
};

}  // namespace glyphwick
