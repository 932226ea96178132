#include "editor/CharsetBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstring>

#include "platform/RegularFile.h"

namespace glyphwick {

namespace {

// A charset never needs more than its top-left 256 x 256 pixels; anything far larger is
// refused instead of allocating for it.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixelBytes = 64 * 1024 * 1024;
constexpr QRgb kOpaqueBlack = 0xff000000;

QImage BlackSurface() {
    QImage surface(CharsetBitmap::kSize, CharsetBitmap::kSize, QImage::Format_RGB32);
    surface.fill(Qt::black);
    return surface;
}

QString TooLarge(QSize size) {
    return QStringLiteral("the picture is too large (%1 x %2 pixels)")
        .arg(size.width())
        .arg(size.height());
}

struct Decoded {
    QImage picture;
    QString error;
};

// Decodes data into a picture whose bytes all hold fill before the decoder runs. Most of
// Qt's decoders write into the picture they are given, and a short or broken file leaves
// some pixels unwritten: they keep fill instead of whatever the heap held.
Decoded Decode(const QByteArray& data, uchar fill) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(kMaxPixelBytes / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > kMaxSide || size.height() > kMaxSide ||
         static_cast<qint64>(size.width()) * size.height() * 4 > kMaxPixelBytes)) {
        return {QImage(), TooLarge(size)};
    }
    QImage picture;
    const QImage::Format format = reader.imageFormat();
    if (size.isValid() && !size.isEmpty() && format != QImage::Format_Invalid) {
        picture = QImage(size, format);
        if (!picture.isNull()) {
            std::memset(picture.bits(), fill, static_cast<std::size_t>(picture.sizeInBytes()));
        }
    }
    if (!reader.read(&picture)) {
        return {QImage(), reader.errorString()};
    }
    return {std::move(picture), QString()};
}

QImage Unpacked(QImage picture) {
    if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB) {
        // Copies the indices and the colour table; no colour is looked up.
        return picture.convertToFormat(QImage::Format_Indexed8);
    }
    return picture;
}

// The picture in 32-bit colour. An index beyond the colour table is black, and so is every
// pixel where other, a second decode of the same file, differs: the file did not supply it.
QImage TrueColour(QImage picture, QImage other) {
    picture = Unpacked(std::move(picture));
    other = Unpacked(std::move(other));
    const bool compare =
        !other.isNull() && other.size() == picture.size() && other.format() == picture.format();
    const int width = picture.width();
    if (picture.format() == QImage::Format_Indexed8) {
        // Looked up here: Qt's own conversion and QPainter read past a short colour table.
        const QList<QRgb> table = picture.colorTable();
        QImage colour(picture.size(), QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            const uchar* index = picture.constScanLine(y);
            const uchar* second = compare ? other.constScanLine(y) : nullptr;
            auto* target = reinterpret_cast<QRgb*>(colour.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const bool known =
                    (second == nullptr || second[x] == index[x]) && index[x] < table.size();
                target[x] = known ? table[index[x]] : kOpaqueBlack;
            }
        }
        return colour;
    }
    const bool in_place =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const auto pixel_bytes = static_cast<std::size_t>(picture.depth() / 8);
    QImage colour = in_place ? std::move(picture) : picture.convertToFormat(QImage::Format_ARGB32);
    if (!compare) {
        return colour;
    }
    // In place, each pixel is compared before it is written.
    const QImage& decoded = in_place ? colour : picture;
    for (int y = 0; y < colour.height(); ++y) {
        const uchar* first = decoded.constScanLine(y);
        const uchar* second = other.constScanLine(y);
        if (std::memcmp(first, second, pixel_bytes * static_cast<std::size_t>(width)) == 0) {
            continue;
        }
        auto* target = reinterpret_cast<QRgb*>(colour.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(x) * pixel_bytes;
            if (std::memcmp(first + at, second + at, pixel_bytes) != 0) {
                target[x] = kOpaqueBlack;
            }
        }
    }
    return colour;
}

}  // namespace

CharsetBitmap::CharsetBitmap() : surface_(BlackSurface()) {}

CharsetBitmap::CharsetBitmap(QImage surface) : surface_(std::move(surface)) {}

CharsetLoadResult CharsetBitmap::Load(const QString& path) {
    // Only a regular file is opened, so a FIFO or device in place of a charset cannot block.
    const RegularFileRead read = ReadRegularFile(path, kMaxFileBytes);
    switch (read.outcome) {
        case RegularFileRead::Outcome::kRead:
            return LoadFromData(read.bytes);
        case RegularFileRead::Outcome::kMissing:
            return {std::nullopt, QStringLiteral("the file does not exist")};
        case RegularFileRead::Outcome::kFailed:
            break;
    }
    return {std::nullopt, read.error};
}

// Decoded twice, over pictures filled with 0x00 and with 0xFF: a pixel the file supplies
// comes out the same both times, and one it does not (data cut short, an offset past the
// end, RLE without an end mark or skipping pixels) differs and becomes black. So the same
// bytes always give the same map, whatever the heap held.
CharsetLoadResult CharsetBitmap::LoadFromData(QByteArrayView data) {
    const QByteArray bytes = data.toByteArray();
    Decoded first = Decode(bytes, 0x00);
    if (first.picture.isNull()) {
        return {std::nullopt, first.error};
    }
    Decoded second = Decode(bytes, 0xff);
    if (second.picture.isNull()) {
        return {std::nullopt, second.error};
    }
    return {FromImage(TrueColour(std::move(first.picture), std::move(second.picture))), QString()};
}

std::optional<CharsetBitmap> CharsetBitmap::FromImage(const QImage& picture) {
    if (picture.isNull()) {
        return std::nullopt;
    }
    if (picture.size() == QSize(kSize, kSize) && picture.format() == QImage::Format_RGB32) {
        return CharsetBitmap(picture);
    }
    const QImage colour = TrueColour(picture, QImage());
    if (colour.size() == QSize(kSize, kSize) && colour.format() == QImage::Format_RGB32) {
        return CharsetBitmap(colour);
    }
    QImage surface = BlackSurface();
    {
        QPainter painter(&surface);
        painter.drawImage(QPoint(0, 0), colour);
    }
    return CharsetBitmap(std::move(surface));
}

QPoint CharsetBitmap::CellOrigin(int n) {
    return {kCellSize * (n % 16), kCellSize * (n / 16)};
}

QImage CharsetBitmap::Glyph(QPoint origin) const {
    return surface_.copy(origin.x(), origin.y(), kCellSize, kCellSize);
}

void CharsetBitmap::CopyGlyph(QPoint origin, QImage& glyph) const {
    const bool inside = origin.x() >= 0 && origin.y() >= 0 && origin.x() <= kSize - kCellSize &&
                        origin.y() <= kSize - kCellSize;
    if (!inside) {
        glyph = Glyph(origin);
        return;
    }
    if (glyph.size() != QSize(kCellSize, kCellSize) || glyph.format() != surface_.format()) {
        glyph = QImage(kCellSize, kCellSize, surface_.format());
    }
    // A glyph placed over and over (the last slot, a slot selected again) keeps its buffer.
    const auto row_bytes = static_cast<std::size_t>(kCellSize) * sizeof(QRgb);
    const qsizetype target_stride = glyph.bytesPerLine();
    const qsizetype source_stride = surface_.bytesPerLine();
    uchar* target = glyph.bits();
    const uchar* source = surface_.constBits() + origin.y() * source_stride +
                          static_cast<qsizetype>(origin.x() * static_cast<int>(sizeof(QRgb)));
    for (int y = 0; y < kCellSize; ++y) {
        std::memcpy(target, source, row_bytes);
        target += target_stride;
        source += source_stride;
    }
}

}  // namespace glyphwick
