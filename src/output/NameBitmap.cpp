/*
 * Draws the name's preview strip into a bitmap of fixed size and encodes it as BMP bytes.
 * ComposeNameBitmap brings the strip to one pixel per logical pixel, then copies its top-left
 * block, whose width CopiedWidth derives from the slot cursor. Encoding is a separate step, so a
 * caller can hold the image until a file is chosen.
 */
#include "output/NameBitmap.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

#include "editor/Twips.h"

namespace glyphwick {

QSize NameBitmapSize() {
    return {TwipsToPixels(kNameBitmapWidthTwips), TwipsToPixels(kNameBitmapHeightTwips)};
}

int CopiedWidth(int slot_cursor) {
    // 19.5 * c = 39 * c / 2; an odd numerator is an exact half, which goes to the even side.
    const int twice = 39 * slot_cursor;
    // For a cursor of 5, twice is 195 and floor is 97, which is odd, so the result is 98.
    const int floor = twice / 2;
    if (twice % 2 == 0) {
        return floor;
    }
    return floor % 2 == 0 ? floor : floor + 1;
}

QImage ComposeNameBitmap(const QImage& strip, const QColor& background, int slot_cursor) {
    QImage image(NameBitmapSize(), QImage::Format_RGB32);
    image.fill(background.rgb());

    QImage source = strip.convertToFormat(QImage::Format_RGB32);
    const QSize logical = strip.deviceIndependentSize().toSize();
    if (!source.isNull() && logical != source.size()) {
        source = source.scaled(logical, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    source.setDevicePixelRatio(1.0);

    // At cursor 22 the block would be 429 wide and is cut to 425; the height is cut from 20 to 17.
    // A null strip makes the height 0 and leaves plain background.
    const int width = std::min({CopiedWidth(slot_cursor), image.width(), source.width()});
    const int height = std::min({kCopiedHeight, image.height(), source.height()});
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::copy(from, from + width, to);
    }
    return image;
}

QByteArray EncodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    // A failed write may leave part of a file in bytes, so an empty array is returned.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        return {};
    }
    return bytes;
}

}  // namespace glyphwick
