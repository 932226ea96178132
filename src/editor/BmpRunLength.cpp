#include "editor/BmpRunLength.h"

#include <QList>
#include <algorithm>

#include "editor/BmpHeader.h"

namespace glyphwick {

namespace {

constexpr QRgb kOpaqueBlack = 0xff000000;

// Where the stream writes: x across, y up from the bottom row (down from the top one in a
// top-down file), as the format counts them.
class Canvas {
  public:
    Canvas(const BmpHeader& header, QByteArrayView file, int side)
        : map_(side, side, QImage::Format_RGB32),
          palette_(header.Palette(file)),
          width_(header.Width()),
          height_(header.Height()),
          top_down_(header.TopDown()) {
        map_.fill(kOpaqueBlack);
    }

    // The row of the map that stream row y lands on; -1 when none.
    int MapRow(int y) const {
        const int row = top_down_ ? y : height_ - 1 - y;
        return row >= 0 && row < map_.height() ? row : -1;
    }

    // count pixels from (x, y); index(i) gives the palette index of the i-th.
    template <typename Index>
    void Put(int x, int y, int count, Index index) {
        if (x >= width_ || count <= 0) {
            return;
        }
        any_pixel_ = true;
        const int row = MapRow(y);
        if (row < 0) {
            return;
        }
        auto* line = reinterpret_cast<QRgb*>(map_.scanLine(row));
        const int end = std::min({x + count, width_, map_.width()});
        for (int at = x; at < end; ++at) {
            const int colour = index(at - x);
            line[at] = colour < palette_.size() ? palette_[colour] : kOpaqueBlack;
        }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool AnyPixel() const { return any_pixel_; }
    QImage Take() { return std::move(map_); }

  private:
    QImage map_;
    QList<QRgb> palette_;
    int width_;
    int height_;
    bool top_down_;
    bool any_pixel_ = false;
};

}  // namespace

BmpRunLength::Result BmpRunLength::Decode(const BmpHeader& header, QByteArrayView file, int side) {
    Canvas canvas(header, file, side);
    const bool nibbles = header.Compressed() == BmpHeader::Compression::kRle4;
    const auto* data = reinterpret_cast<const uchar*>(file.data());
    const qint64 size = file.size();
    qint64 at = header.PixelStart();
    // x stops at the width: runs past the end of a row are dropped, as Qt's reader does.
    int x = 0;
    int y = 0;
    bool ended = false;
    auto available = [&](qint64 count) { return at + count <= size; };
    while (y < canvas.Height()) {
        if (!available(2)) {
            break;
        }
        const int count = data[at];
        const uchar value = data[at + 1];
        at += 2;
        if (count > 0) {
            // A run: one index, or two alternating ones in a byte of nibbles.
            canvas.Put(x, y, count, [&](int i) {
                return nibbles ? (i % 2 == 0 ? value >> 4 : value & 0x0f) : value;
            });
            x = std::min(x + count, canvas.Width());
            continue;
        }
        if (value == 0) {  // end of the row
            x = 0;
            ++y;
        } else if (value == 1) {  // end of the picture
            ended = true;
            break;
        } else if (value == 2) {  // a jump right and up
            if (!available(2)) {
                break;
            }
            x = std::min(x + data[at], canvas.Width());
            y += data[at + 1];
            at += 2;
        } else {
            // value indices as they are, padded to a whole number of 16-bit words.
            const qint64 bytes = nibbles ? (value + 1) / 2 : value;
            const qint64 stored = std::min(bytes, size - at);
            const int supplied =
                static_cast<int>(nibbles ? std::min<qint64>(value, stored * 2) : stored);
            const uchar* indices = data + at;
            canvas.Put(x, y, supplied, [&](int i) {
                return nibbles ? (i % 2 == 0 ? indices[i / 2] >> 4 : indices[i / 2] & 0x0f)
                               : indices[i];
            });
            x = std::min(x + supplied, canvas.Width());
            if (stored < bytes) {
                break;
            }
            at += bytes + (bytes % 2);
        }
    }
    Result result;
    // Without its end mark, a stream that stops inside the picture has lost the rest of it.
    if (!ended && y < canvas.Height()) {
        result.missing_rows = canvas.Height() - y;
    }
    result.any_pixel = canvas.AnyPixel();
    result.map = canvas.Take();
    return result;
}

}  // namespace glyphwick
