/*
 * Reads a picture strictly as PNG; a failed read gives a null pixmap.
 */
#include "window/OwnPng.h"

#include <QImageReader>

namespace glyphwick {

QPixmap OwnPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace glyphwick
