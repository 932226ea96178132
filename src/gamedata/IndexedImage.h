#pragma once

#include <QByteArray>
#include <QRgb>
#include <array>

namespace glyphwick {

// 256 colours, index by index.
using Palette = std::array<QRgb, 256>;

// A picture of palette indices, one byte per pixel, rows top to bottom without padding.
struct IndexedImage {
    int width = 0;
    int height = 0;
    QByteArray indices;  // width * height bytes

    quint8 At(int x, int y) const {
        return static_cast<quint8>(indices[static_cast<qsizetype>(y) * width + x]);
    }
};

}  // namespace glyphwick
