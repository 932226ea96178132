#pragma once

#include <QByteArray>
#include <QRgb>
#include <optional>
#include <vector>

namespace glyphwick::testing {

// A Windows bitmap written byte by byte, so a test can make one that lies: data cut short,
// an offset past the end, run-length data without an end mark, indices beyond the palette.
struct BmpSpec {
    int width = 256;
    int height = 256;
    int bits = 24;
    int compression = 0;  // 0 none, 1 RLE8, 2 RLE4
    std::vector<QRgb> palette;
    QByteArray pixels;                    // as stored: bottom row first, each row padded to 4 bytes
    std::optional<quint32> pixel_offset;  // default: right after the palette
    int cut_to = -1;                      // keep only the first cut_to bytes of the file
};

QByteArray BuildBmp(const BmpSpec& spec);

// One stored row of a 24-bit bitmap: width pixels of colour, padded.
QByteArray Row24(int width, QRgb colour);

// Writes bytes to path; false on failure.
bool WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace glyphwick::testing
