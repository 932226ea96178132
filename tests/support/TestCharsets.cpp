/*
 * Builds charset pictures whose pixels encode their origin, and lays out a data folder of them.
 * WriteDataFolder paints each file of the list with the tag TagOfFile gives it, so a test that
 * loads a picture can tell from TagOf which file it came from.
 */
#include "support/TestCharsets.h"

#include <QDir>
#include <QFileInfo>

namespace glyphwick::testing {

const std::vector<QString>& CharsetFiles() {
    static const std::vector<QString> files = {
        "q3a/q3-white.bmp",  "q3a/q3-red.bmp",    "q3a/q3-black.bmp", "q3a/q3-magenta.bmp",
        "q3a/q3-green.bmp",  "q3a/q3-yellow.bmp", "q3a/q3-blue.bmp",  "q3a/q3-cyan.bmp",
        "qw/quakeworld.bmp", "q2/quake2.bmp",     "hex/hexen.bmp",    "generic/ascii.bmp",
    };
    return files;
}

QImage MakeCharset(int tag, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel (35, 20) lies in cell 1 * 16 + 2 = 18 with blue 16 * 3 + 4 = 52. The outer %
            // 16 repeats the grid on sides over 256.
            const int cell = (y / 16 % 16) * 16 + x / 16 % 16;
            image.setPixel(x, y, qRgb(tag, cell, 16 * (x % 16) + y % 16));
        }
    }
    return image;
}

int TagOf(const QImage& image, int x, int y) {
    return qRed(image.pixel(x, y));
}

int TagOfFile(const QString& relative) {
    const auto& files = CharsetFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i] == relative) {
            // Tags are positions counted from 1, which leaves 0 for an unlisted file.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool WriteDataFolder(const QString& dir, int side) {
    for (const QString& relative : CharsetFiles()) {
        const QString path = dir + '/' + relative;
        if (!QDir().mkpath(QFileInfo(path).path())) {
            return false;
        }
        if (!MakeCharset(TagOfFile(relative), side, side).save(path, "BMP")) {
            return false;
        }
    }
    return true;
}

}  // namespace glyphwick::testing
