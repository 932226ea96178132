#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRgb>
#include <optional>

namespace glyphwick {

// What a Windows bitmap's headers say about its pixels, read the way Qt's BMP reader reads
// them but without decoding anything, so a file can be judged before memory is allocated for
// its picture.
class BmpHeader {
  public:
    enum class Compression { kNone, kRle8, kRle4, kBitFields };

    // nullopt: not a bitmap that Qt's reader would take (no "BM", a header cut short, a
    // depth, compression or size it refuses).
    static std::optional<BmpHeader> Parse(QByteArrayView file);

    int Width() const { return width_; }
    // Always positive; TopDown() tells the order of the rows in the file.
    int Height() const { return height_; }
    // The first stored row is the top one (a negative height in the file).
    bool TopDown() const { return top_down_; }
    int Bits() const { return bits_; }
    Compression Compressed() const { return compression_; }

    // Where the reader starts on the pixels: the file's own offset, unless that points into
    // the headers or the palette (Qt then reads on right after them).
    qint64 PixelStart() const { return pixel_start_; }
    // One uncompressed row as stored, padded to four bytes.
    qint64 RowBytes() const;
    // The palette of a picture of 1 to 8 bits (what of it the file holds); empty otherwise.
    QList<QRgb> Palette(QByteArrayView file) const;

  private:
    int width_ = 0;
    int height_ = 0;
    bool top_down_ = false;
    int bits_ = 0;
    Compression compression_ = Compression::kNone;
    qint64 palette_start_ = 0;
    int palette_entries_ = 0;
    int palette_entry_bytes_ = 4;
    qint64 pixel_start_ = 0;
};

}  // namespace glyphwick
