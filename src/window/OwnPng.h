#pragma once

#include <QPixmap>
#include <QString>

namespace glyphwick {

// One of our own PNG pictures (icons, the logo). Told the format, the reader uses Qt's own PNG
// decoder at once; left to find it out, it loads every image format plugin (JPEG, GIF, ...)
// to ask each first, which shows in the start-up time.
QPixmap OwnPng(const QString& path);

}  // namespace glyphwick
