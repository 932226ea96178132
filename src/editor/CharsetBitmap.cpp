#include "editor/CharsetBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstring>

namespace glyphwick {

namespace {

QImage BlackSurface() {
    QImage surface(CharsetBitmap::kSize, CharsetBitmap::kSize, QImage::Format_RGB32);
    surface.fill(Qt::black);
    return surface;
}

CharsetLoadResult ReadWith(QImageReader& reader) {
    // A charset never needs more than its top-left 256 x 256 pixels, so a huge picture
    // is refused instead of allocating for it.
    constexpr int kMaxSide = 16384;
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) {
        return {std::nullopt, QStringLiteral("the picture is too large (%1 x %2 pixels)")
                                  .arg(size.width())
                                  .arg(size.height())};
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return {std::nullopt, reader.errorString()};
    }
    return {CharsetBitmap::FromImage(picture), QString()};
}

}  // namespace

CharsetBitmap::CharsetBitmap() : surface_(BlackSurface()) {}

CharsetBitmap::CharsetBitmap(QImage surface) : surface_(std::move(surface)) {}

CharsetLoadResult CharsetBitmap::Load(const QString& path) {
    QImageReader reader(path);
    return ReadWith(reader);
}

CharsetLoadResult CharsetBitmap::LoadFromData(QByteArrayView data) {
    QByteArray bytes = data.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadWith(reader);
}

std::optional<CharsetBitmap> CharsetBitmap::FromImage(const QImage& picture) {
    if (picture.isNull()) {
        return std::nullopt;
    }
    if (picture.size() == QSize(kSize, kSize) && picture.format() == QImage::Format_RGB32) {
        return CharsetBitmap(picture);
    }
    QImage surface = BlackSurface();
    {
        QPainter painter(&surface);
        painter.drawImage(QPoint(0, 0), picture);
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
