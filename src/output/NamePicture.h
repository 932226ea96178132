#pragma once

#include <QByteArray>
#include <QImage>

namespace glyphwick {

class NameEditor;

// The name as a picture to show elsewhere: its glyphs side by side on the preview's pitch, as
// the preview draws them, up to the last slot that is not empty, on a transparent background
// (the glyphs' black), each pixel zoom x zoom (1 to 8). Null for an empty name.
QImage ComposeNamePicture(const NameEditor& editor, int zoom);
QByteArray EncodePng(const QImage& image);

}  // namespace glyphwick
