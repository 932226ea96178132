#pragma once

#include <QImage>
#include <QString>

// One finished charset bitmap and where it belongs under the data folder.
struct CharsetImage {
    QString relative_path;  // e.g. "q3a/q3-red.bmp"
    QString label;          // caption on the contact sheet
    QImage image;           // 256 x 256, QImage::Format_RGB888
};
