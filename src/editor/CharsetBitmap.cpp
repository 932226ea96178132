#include "editor/CharsetBitmap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <cstring>

#include "editor/BmpHeader.h"
#include "editor/BmpRunLength.h"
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

CharsetLoadResult Failure(QString error) {
    return {std::nullopt, std::move(error), QString()};
}

bool IsTooLarge(QSize size) {
    return size.width() > kMaxSide || size.height() > kMaxSide ||
           static_cast<qint64>(size.width()) * size.height() * 4 > kMaxPixelBytes;
}

QString TooLarge(QSize size) {
    return QCoreApplication::translate("CharsetBitmap", "the picture is too large (%1 x %2 pixels)")
        .arg(size.width())
        .arg(size.height());
}

QString HoldsNoPixels() {
    return QCoreApplication::translate("CharsetBitmap",
                                       "the file is damaged: it holds none of its pixels");
}

// "64.0 MiB", "970 bytes".
QString DataSize(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QString CannotHold(const BmpHeader& bmp, qint64 needed, qint64 held) {
    return QCoreApplication::translate(
               "CharsetBitmap", "the file is damaged: its %1 x %2 pixels need %3, and it holds %4")
        .arg(bmp.Width())
        .arg(bmp.Height())
        .arg(DataSize(needed), DataSize(held));
}

// The rows the file does not (fully) supply lie at the top of a picture stored bottom-up,
// which is how nearly every bitmap is stored.
QString MissingRows(const BmpHeader& bmp, int missing) {
    if (missing <= 0) {
        return {};
    }
    const QString text =
        bmp.TopDown() ? QCoreApplication::translate(
                            "CharsetBitmap", "it lacks the bottom %n of its %1 rows of pixels",
                            nullptr, missing)
                      : QCoreApplication::translate("CharsetBitmap",
                                                    "it lacks the top %n of its %1 rows of pixels",
                                                    nullptr, missing);
    return text.arg(bmp.Height());
}

struct Decoded {
    QImage picture;
    QString error;
    bool in_place = false;  // the decoder wrote into the filled picture
};

bool IsIndexed(QImage::Format format) {
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
           format == QImage::Format_MonoLSB;
}

// Decodes data into a picture whose bytes all hold fill before the decoder runs. Most of
// Qt's decoders (BMP, PNG, JPEG, PNM, XBM) write into the picture they are given, and a short
// or broken file leaves some pixels unwritten: they keep fill instead of whatever the heap
// held. A known format ("bmp") goes straight to Qt's own decoder; left to find it out, the
// reader loads every image format plugin to ask each first.
Decoded Decode(const QByteArray& data, uchar fill, const QByteArray& kind) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind);
    reader.setAutoDetectImageFormat(kind.isEmpty());
    reader.setAllocationLimit(static_cast<int>(kMaxPixelBytes / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid() && IsTooLarge(size)) {
        return {QImage(), TooLarge(size)};
    }
    QImage picture;
    const uchar* filled = nullptr;
    const QImage::Format format = reader.imageFormat();
    if (size.isValid() && !size.isEmpty() && format != QImage::Format_Invalid) {
        picture = QImage(size, format);
        if (!picture.isNull()) {
            std::memset(picture.bits(), fill, static_cast<std::size_t>(picture.sizeInBytes()));
            filled = picture.constBits();
        }
    }
    if (!reader.read(&picture)) {
        return {QImage(), reader.errorString()};
    }
    const bool in_place = filled != nullptr && picture.constBits() == filled;
    return {std::move(picture), QString(), in_place};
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
    const bool is_32_bit =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const auto pixel_bytes = static_cast<std::size_t>(picture.depth() / 8);
    QImage colour = is_32_bit ? std::move(picture) : picture.convertToFormat(QImage::Format_ARGB32);
    if (colour.format() == QImage::Format_RGB32) {
        // A pixel left at zero bytes is black, once it has the alpha every RGB32 pixel has.
        for (int y = 0; y < colour.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(colour.scanLine(y));
            for (int x = 0; x < width; ++x) {
                line[x] |= kOpaqueBlack;
            }
        }
    }
    if (!compare) {
        return colour;
    }
    // When it is the picture itself, each pixel is compared before it is written.
    const QImage& decoded = is_32_bit ? colour : picture;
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

// Decoded by Qt over a picture of zero bytes: whatever the file does not supply (data cut
// short, pixels a decoder skips) stays zero, which is black in every true-colour format. So
// the same bytes always give the same map, whatever the heap held. Zero in a palette picture
// is colour 0, which need not be black, and a decoder that made its own picture may have left
// anything in it: those are decoded once more, over 0xFF bytes, and a pixel that differs
// between the two was not supplied.
CharsetLoadResult LoadWithQt(QByteArrayView data, const QByteArray& format = {}) {
    const QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    Decoded first = Decode(bytes, 0x00, format);
    if (first.picture.isNull()) {
        return Failure(first.error);
    }
    QImage second;
    if (!first.in_place || IsIndexed(first.picture.format())) {
        Decoded again = Decode(bytes, 0xff, format);
        if (again.picture.isNull()) {
            return Failure(again.error);
        }
        second = std::move(again.picture);
    }
    return {CharsetBitmap::FromImage(TrueColour(std::move(first.picture), std::move(second))),
            QString(), QString()};
}

// Checked against what the headers declare before anything is allocated for the picture. A
// run-length stream can cover a huge picture in a few bytes (runs, jumps, an early end), so
// it cannot be measured against the file; it is decoded onto the map alone instead.
CharsetLoadResult LoadBmp(const BmpHeader& bmp, QByteArrayView data) {
    const QSize size(bmp.Width(), bmp.Height());
    if (IsTooLarge(size)) {
        return Failure(TooLarge(size));
    }
    if (bmp.PixelStart() >= data.size()) {
        return Failure(HoldsNoPixels());
    }
    if (bmp.Compressed() == BmpHeader::Compression::kRle8 ||
        bmp.Compressed() == BmpHeader::Compression::kRle4) {
        BmpRunLength::Result decoded = BmpRunLength::Decode(bmp, data, CharsetBitmap::kSize);
        if (decoded.missing_rows > 0 && !decoded.any_pixel) {
            return Failure(HoldsNoPixels());
        }
        return {CharsetBitmap::FromImage(decoded.map), QString(),
                MissingRows(bmp, decoded.missing_rows)};
    }
    const qint64 held = data.size() - bmp.PixelStart();
    const qint64 rows = std::min<qint64>(bmp.Height(), held / bmp.RowBytes());
    if (rows < bmp.Height()) {
        // Cut short: loaded as far as it goes when the map holds the whole picture, so the
        // picture costs no more than the map; a larger one is not trusted that far.
        if (bmp.Width() > CharsetBitmap::kSize || bmp.Height() > CharsetBitmap::kSize) {
            return Failure(CannotHold(bmp, bmp.RowBytes() * bmp.Height(), held));
        }
        if (rows == 0) {
            return Failure(HoldsNoPixels());
        }
    }
    CharsetLoadResult loaded = LoadWithQt(data, "bmp");
    if (loaded.bitmap) {
        loaded.damage = MissingRows(bmp, static_cast<int>(bmp.Height() - rows));
    }
    return loaded;
}

}  // namespace

CharsetBitmap::CharsetBitmap() = default;

CharsetBitmap::CharsetBitmap(QImage surface) : surface_(std::move(surface)) {}

CharsetLoadResult CharsetBitmap::LoadFromData(QByteArrayView data) {
    if (const std::optional<BmpHeader> bmp = BmpHeader::Parse(data)) {
        return LoadBmp(*bmp, data);
    }
    return LoadWithQt(data);
}

CharsetLoadResult CharsetBitmap::Load(const QString& path) {
    // Only a regular file is opened, so a FIFO or device in place of a charset cannot block.
    const RegularFileRead read = ReadRegularFile(path, kMaxFileBytes);
    switch (read.outcome) {
        case RegularFileRead::Outcome::kRead:
            return LoadFromData(read.bytes);
        case RegularFileRead::Outcome::kMissing:
            return Failure(QCoreApplication::translate("CharsetBitmap", "the file does not exist"));
        case RegularFileRead::Outcome::kFailed:
            break;
    }
    return Failure(read.error);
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

const QImage& CharsetBitmap::Surface() const {
    if (surface_.isNull()) {
        static const QImage kBlack = BlackSurface();
        return kBlack;
    }
    return surface_;
}

QPoint CharsetBitmap::CellOrigin(int n) {
    return {kCellSize * (n % 16), kCellSize * (n / 16)};
}

QImage CharsetBitmap::Glyph(QPoint origin) const {
    return Surface().copy(origin.x(), origin.y(), kCellSize, kCellSize);
}

void CharsetBitmap::CopyGlyph(QPoint origin, QImage& glyph) const {
    const bool inside = origin.x() >= 0 && origin.y() >= 0 && origin.x() <= kSize - kCellSize &&
                        origin.y() <= kSize - kCellSize;
    if (!inside) {
        glyph = Glyph(origin);
        return;
    }
    const QImage& surface = Surface();
    if (glyph.size() != QSize(kCellSize, kCellSize) || glyph.format() != surface.format()) {
        glyph = QImage(kCellSize, kCellSize, surface.format());
    }
    // A glyph placed over and over (the last slot, a slot selected again) keeps its buffer.
    const auto row_bytes = static_cast<std::size_t>(kCellSize) * sizeof(QRgb);
    const qsizetype target_stride = glyph.bytesPerLine();
    const qsizetype source_stride = surface.bytesPerLine();
    uchar* target = glyph.bits();
    const uchar* source = surface.constBits() + origin.y() * source_stride +
                          static_cast<qsizetype>(origin.x() * static_cast<int>(sizeof(QRgb)));
    for (int y = 0; y < kCellSize; ++y) {
        std::memcpy(target, source, row_bytes);
        target += target_stride;
        source += source_stride;
    }
}

}  // namespace glyphwick
