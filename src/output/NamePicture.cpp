/*
 * Paints the name's glyphs into one transparent image and encodes images as PNG bytes.
 * ComposeNamePicture finds the last filled slot, copies glyph pixels into a row of 16-pixel cells,
 * and enlarges the finished row in one go.
 */
#include "output/NamePicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

#include "editor/NameEditor.h"

namespace glyphwick {

QImage ComposeNamePicture(const NameEditor& editor, int zoom) {
    zoom = std::clamp(zoom, 1, 8);
    constexpr int kGlyph = 16;
    // Slots count from 1. Empty slots at the end are cut off, while one between glyphs stays as a
    // 16-pixel gap. With the last glyph in slot 5 the row is 80 x 16, and zoom 3 makes it 240 x
    // 48.
    int last = NameEditor::kSlotCount;
    while (last >= 1 && editor.Slot(last).glyph.isNull()) {
        --last;
    }
    if (last < 1) {
        return {};
    }
    QImage picture(kGlyph * last, kGlyph, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels and black glyph pixels are skipped below, so the clear
    // background has to be there first.
    picture.fill(Qt::transparent);
    for (int slot = 1; slot <= last; ++slot) {
        const QImage glyph = editor.Slot(slot).glyph.convertToFormat(QImage::Format_RGB32);
        if (glyph.isNull()) {
            continue;
        }
        const int left = kGlyph * (slot - 1);
        for (int y = 0; y < std::min(kGlyph, glyph.height()); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y)) + left;
            for (int x = 0; x < std::min(kGlyph, glyph.width()); ++x) {
                // Black is where the game shows what lies behind the name.
                if ((from[x] & 0xFFFFFFu) != 0) {
                    to[x] = from[x] | 0xFF000000u;
                }
            }
        }
    }
    if (zoom == 1) {
        return picture;
    }
    // Fast scaling repeats pixels without blending, which keeps the edges hard.
    return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image)) {
        return {};
    }
    return bytes;
}

}  // namespace glyphwick
