#pragma once

#include <QByteArrayView>
#include <QImage>

namespace glyphwick {

class BmpHeader;

// A run-length encoded bitmap (RLE8 or RLE4) decoded straight onto the map, the picture's
// top-left corner on the map's: only pixels that land on the map are written, so a few bytes
// that declare a huge picture cost no more than the map itself. Whatever the stream does not
// supply stays black, and so does an index beyond the palette.
class BmpRunLength {
  public:
    struct Result {
        QImage map;              // side x side, Format_RGB32
        int missing_rows = 0;    // rows left short because the stream ends before its end mark
        bool any_pixel = false;  // the stream supplied at least one pixel of the picture
    };

    static Result Decode(const BmpHeader& header, QByteArrayView file, int side);
};

}  // namespace glyphwick
