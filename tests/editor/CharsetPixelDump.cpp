// Loads one charset file the way the program does and writes the map's pixels (256 x 256
// 32-bit words, row by row) to a file, so a test can compare loads run in fresh processes.
#include <QFile>
#include <cstdio>

#include "editor/CharsetBitmap.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: charset_pixel_dump CHARSET OUTPUT\n");
        return 2;
    }
    const auto loaded = glyphwick::CharsetBitmap::Load(QFile::decodeName(argv[1]));
    if (!loaded.bitmap) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    const QImage& surface = loaded.bitmap->Surface();
    QFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        return 1;
    }
    for (int y = 0; y < surface.height(); ++y) {
        const auto row_bytes = static_cast<qint64>(surface.width()) * 4;
        if (out.write(reinterpret_cast<const char*>(surface.constScanLine(y)), row_bytes) !=
            row_bytes) {
            return 1;
        }
    }
    return out.flush() ? 0 : 1;
}
