#include "gamedata/PcxImage.h"

#include <QCoreApplication>

#include "gamedata/ByteReader.h"
#include "gamedata/QuakePalette.h"
#include "platform/PluralCount.h"

namespace glyphwick {

namespace {

using Result = DataResult<PcxImage>;

// The byte that stands before the 256-colour palette of a PCX picture.
constexpr char kPaletteMark = 0x0C;

struct Decoded {
    bool whole = false;  // every row was decoded
    qint64 rows = 0;     // the whole rows decoded
    qsizetype used = 0;  // the bytes of data taken
};

// Decodes the RLE rows from data into out (width x height indices; nullptr: nowhere). Runs
// may go on from one row into the next; the pad bytes past the width are dropped.
Decoded DecodeRows(QByteArrayView data, int width, int height, int bytes_per_line, char* out) {
    ByteReader rle(data);
    const qint64 total = static_cast<qint64>(bytes_per_line) * height;
    qint64 position = 0;
    while (position < total) {
        quint8 value = rle.U8();
        qint64 run = 1;
        if ((value & 0xC0) == 0xC0) {
            run = value & 0x3F;
            value = rle.U8();
        }
        if (!rle.Ok()) {
            return {false, position / bytes_per_line, rle.Position()};
        }
        for (; run > 0 && position < total; --run, ++position) {
            const qint64 x = position % bytes_per_line;
            if (out != nullptr && x < width) {
                out[(position / bytes_per_line) * width + x] = static_cast<char>(value);
            }
        }
    }
    return {true, height, rle.Position()};
}

// Why the rows ran out before the last 768 bytes, which hold the palette. When the rows are
// whole once those bytes are taken too, and the palette's mark (or the file's end) comes right
// after them, it is the palette that is cut short; otherwise the rows are.
QString ShortData(QByteArrayView data, int width, int height, int bytes_per_line,
                  const Decoded& before_palette) {
    const Decoded whole_file =
        DecodeRows(data.sliced(PcxImage::kHeaderSize), width, height, bytes_per_line, nullptr);
    if (whole_file.whole) {
        const qsizetype end = PcxImage::kHeaderSize + whole_file.used;
        const bool marked = end < data.size() && data[end] == kPaletteMark;
        if (marked || end == data.size()) {
            return QCoreApplication::translate("PcxImage",
                                               "its palette is cut short: after the picture data "
                                               "there is room for %1 of its %2 bytes")
                .arg(data.size() - end - (marked ? 1 : 0))
                .arg(QuakePalette::kSize);
        }
    }
    const qint64 rows = whole_file.whole ? before_palette.rows : whole_file.rows;
    return QCoreApplication::translate("PcxImage", "its picture data ends after %1 of %2 rows",
                                       nullptr, PluralCount(height))
        .arg(rows)
        .arg(height);
}

}  // namespace

Result PcxImage::Parse(QByteArrayView data, int max_side) {
    if (data.size() < kHeaderSize + QuakePalette::kSize) {
        return Result::Failure(QCoreApplication::translate(
                                   "PcxImage",
                                   "it is too short for a PCX picture with a palette (%1 bytes)",
                                   nullptr, PluralCount(data.size()))
                                   .arg(data.size()));
    }
    ByteReader header(data.first(kHeaderSize));
    const quint8 manufacturer = header.U8();
    const quint8 version = header.U8();
    const quint8 encoding = header.U8();
    const quint8 bits = header.U8();
    const int xmin = header.U16();
    const int ymin = header.U16();
    const int xmax = header.U16();
    const int ymax = header.U16();
    header.Seek(65);
    const quint8 planes = header.U8();
    const int bytes_per_line = header.U16();
    if (manufacturer != 0x0A) {
        return Result::Failure(
            QCoreApplication::translate("PcxImage", "it is not a PCX picture (first byte 0x%1)")
                .arg(manufacturer, 2, 16, QLatin1Char('0')));
    }
    if (version != 5 || encoding != 1 || bits != 8 || planes != 1) {
        return Result::Failure(
            QCoreApplication::translate(
                "PcxImage",
                "it is a PCX picture of a kind the games do not use (version %1, "
                "encoding %2, %3 bits per pixel, %4 planes; expected 5, 1, 8, 1)")
                .arg(version)
                .arg(encoding)
                .arg(bits)
                .arg(planes));
    }
    const int width = xmax - xmin + 1;
    const int height = ymax - ymin + 1;
    if (width < 1 || height < 1 || width > max_side || height > max_side) {
        return Result::Failure(
            QCoreApplication::translate("PcxImage",
                                        "its size %1 x %2 pixels is out of range (1 to %3 a side)")
                .arg(width)
                .arg(height)
                .arg(max_side));
    }
    if (bytes_per_line < width) {
        return Result::Failure(QCoreApplication::translate(
                                   "PcxImage", "its rows of %1 bytes are shorter than its width %2",
                                   nullptr, PluralCount(bytes_per_line))
                                   .arg(bytes_per_line)
                                   .arg(width));
    }

    PcxImage picture;
    picture.palette_ = QuakePalette::FromTriples(data.last(QuakePalette::kSize));
    picture.image_.width = width;
    picture.image_.height = height;
    picture.image_.indices = QByteArray(static_cast<qsizetype>(width) * height, '\0');
    char* out = picture.image_.indices.data();

    const QByteArrayView rows =
        data.sliced(kHeaderSize, data.size() - kHeaderSize - QuakePalette::kSize);
    const Decoded decoded = DecodeRows(rows, width, height, bytes_per_line, out);
    if (!decoded.whole) {
        return Result::Failure(ShortData(data, width, height, bytes_per_line, decoded));
    }
    return picture;
}

}  // namespace glyphwick
