/*
 * Decodes a true-colour TGA held in memory into a QImage with the top row first. Parse reads the
 * header, refuses what it cannot decode and then takes one of three ways: plain 32-bit pixels are
 * reused in place by FromOwnBytes, other plain pixels are copied one by one, and run-length
 * packets are expanded. The last two share one cursor that follows the file's row order. The
 * length check for plain pictures has to come before FromOwnBytes, which has no bounds check of
 * its own.
 */
#include "gamedata/TgaImage.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <algorithm>
#include <cstring>

#include "gamedata/ByteReader.h"
#include "platform/PluralCount.h"

namespace glyphwick {

namespace {

using Result = DataResult<TgaImage>;

constexpr int kPlain = 2;
constexpr int kRunLength = 10;

// Does not report running out of data: the caller tests reader.Ok() before it uses the pixel. A
// 24-bit pixel takes three bytes and becomes opaque.
QRgb ReadPixel(ByteReader& reader, int bytes_per_pixel) {
    const quint8 blue = reader.U8();
    const quint8 green = reader.U8();
    const quint8 red = reader.U8();
    const quint8 alpha = bytes_per_pixel == 4 ? reader.U8() : quint8{255};
    return qRgba(red, green, blue, alpha);
}

// The pixels of a plain 32-bit picture are blue, green, red and alpha bytes: in a
// little-endian word, exactly what ARGB32 holds. So the picture is the file's own bytes, moved
// to the front (where they are aligned as ARGB32 needs) and turned top row first in place.
// Empty when the bytes cannot be used so.
QImage FromOwnBytes(QByteArray& data, qsizetype offset, int width, int height, bool top_down) {
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        return {};
    }
    char* bytes = data.data();  // the array's own copy, if it was shared
    // QImage needs 32-bit aligned pixels. Both refusals come before a byte is moved, so Parse can
    // still decode the data the slower way.
    if (reinterpret_cast<quintptr>(bytes) % alignof(QRgb) != 0) {
        return {};
    }
    const qsizetype row_bytes = static_cast<qsizetype>(width) * 4;
    // Source and target overlap as soon as the picture is larger than offset bytes, which rules
    // out memcpy.
    std::memmove(bytes, bytes + offset, static_cast<std::size_t>(row_bytes * height));
    if (!top_down) {
        // Rows are swapped in pairs from the outside in. With a height of 5, rows 0 and 4 and rows
        // 1 and 3 change places and row 2 stays.
        for (int y = 0; y < height / 2; ++y) {
            char* top = bytes + y * row_bytes;
            std::swap_ranges(top, top + row_bytes, bytes + (height - 1 - y) * row_bytes);
        }
    }
    // The buffer moves into a heap-allocated array that the QImage's cleanup function deletes once
    // the last copy of the image lets go. After this, data no longer holds the file.
    auto* owner = new QByteArray(std::move(data));
    return QImage(
        reinterpret_cast<uchar*>(owner->data()), width, height, row_bytes, QImage::Format_ARGB32,
        [](void* array) { delete static_cast<QByteArray*>(array); }, owner);
}

}  // namespace

Result TgaImage::Parse(QByteArray data, int max_side) {
    ByteReader reader(data);
    const quint8 id_length = reader.U8();
    const quint8 colour_map_type = reader.U8();
    const quint8 type = reader.U8();
    reader.Skip(9);  // colour map first entry, length and entry size; x and y origin
    const int width = reader.U16();
    const int height = reader.U16();
    const int depth = reader.U8();
    const quint8 descriptor = reader.U8();
    // One test covers the whole header, 3 + 9 + 2 + 2 + 1 + 1 = 18 bytes, and comes before a value
    // from it is used.
    if (!reader.Ok()) {
        return Result::Failure(
            QCoreApplication::translate("TgaImage", "it is too short for a TGA picture (%1 bytes)",
                                        nullptr, PluralCount(data.size()))
                .arg(data.size()));
    }
    if (type != kPlain && type != kRunLength) {
        return Result::Failure(
            QCoreApplication::translate(
                "TgaImage",
                "it is a TGA picture of type %1 (only true colour, types 2 and 10, "
                "are read)")
                .arg(type));
    }
    if (colour_map_type != 0) {
        return Result::Failure(
            QCoreApplication::translate("TgaImage", "it is a TGA picture with a colour map"));
    }
    if (depth != 24 && depth != 32) {
        return Result::Failure(
            QCoreApplication::translate(
                "TgaImage", "it is a TGA picture of %1 bits per pixel (only 24 and 32 are read)")
                .arg(depth));
    }
    // Sides of at least 1 also guarantee that the row cursor below has a first line to start on.
    if (width < 1 || height < 1 || width > max_side || height > max_side) {
        return Result::Failure(
            QCoreApplication::translate("TgaImage",
                                        "its size %1 x %2 pixels is out of range (1 to %3 a side)")
                .arg(width)
                .arg(height)
                .arg(max_side));
    }
    reader.Skip(id_length);
    if (!reader.Ok()) {
        return Result::Failure(
            QCoreApplication::translate("TgaImage", "it ends inside its image ID field (%1 bytes)",
                                        nullptr, PluralCount(id_length))
                .arg(id_length));
    }
    const int bytes_per_pixel = depth / 8;
    // Computed in 64 bits, since two 16-bit sides can exceed an int: 65535 x 65535 is over four
    // thousand million.
    const qint64 pixels = static_cast<qint64>(width) * height;
    // Only a plain picture has a length known in advance: 100 x 50 pixels of 24 bits need 15000
    // bytes. Bytes beyond that are ignored. Run-length data is checked while it is decoded.
    if (type == kPlain && reader.Remaining() < pixels * bytes_per_pixel) {
        return Result::Failure(
            QCoreApplication::translate("TgaImage", "its pixels end early (%1 of %2 bytes)",
                                        nullptr, PluralCount(pixels * bytes_per_pixel))
                .arg(reader.Remaining())
                .arg(pixels * bytes_per_pixel));
    }

    const bool top_down = (descriptor & 0x20) != 0;
    if (type == kPlain && bytes_per_pixel == 4) {
        // Checked above to hold every pixel.
        QImage own = FromOwnBytes(data, reader.Position(), width, height, top_down);
        // A null image means the bytes could not be used in place, so decoding goes on into a
        // separate image.
        if (!own.isNull()) {
            TgaImage picture;
            picture.image_ = std::move(own);
            return picture;
        }
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        return Result::Failure(
            QCoreApplication::translate("TgaImage", "there is no memory for its %1 x %2 pixels")
                .arg(width)
                .arg(height));
    }
    qint64 done = 0;
    int x = 0;
    int row = 0;
    // The file's first row is the image's last one unless the picture is stored top-down.
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(top_down ? 0 : height - 1));
    const auto put = [&](QRgb pixel) {
        line[x] = pixel;
        ++done;
        if (++x == width && ++row < height) {
            x = 0;
            line = reinterpret_cast<QRgb*>(image.scanLine(top_down ? row : height - 1 - row));
        }
    };
    if (type == kPlain) {
        // Checked above to hold every pixel.
        const QByteArrayView raw = reader.Bytes(pixels * bytes_per_pixel);
        // The pointer walk below has no bounds check, so it depends on this view having the full
        // length.
        if (raw.size() != pixels * bytes_per_pixel) {
            return Result::Failure(QCoreApplication::translate("TgaImage", "its pixels end early"));
        }
        const auto* at = reinterpret_cast<const quint8*>(raw.data());
        while (done < pixels) {
            put(qRgba(at[2], at[1], at[0], bytes_per_pixel == 4 ? at[3] : 255));
            at += bytes_per_pixel;
        }
    } else {
        // Packets may run on from one row into the next, as the engine allows.
        while (done < pixels) {
            const quint8 packet = reader.U8();
            // The low seven bits hold the count less one, the top bit the kind: 0x82 repeats one
            // pixel 3 times, 0x02 is followed by 3 separate pixels.
            const int count = (packet & 0x7F) + 1;
            const bool repeat = (packet & 0x80) != 0;
            QRgb pixel = repeat ? ReadPixel(reader, bytes_per_pixel) : 0;
            // A packet that runs past the last pixel is cut off there rather than refused.
            for (int i = 0; i < count && done < pixels; ++i) {
                if (!repeat) {
                    pixel = ReadPixel(reader, bytes_per_pixel);
                }
                // Leaves before a pixel made from missing bytes is stored, so done counts only
                // complete pixels for the message below.
                if (!reader.Ok()) {
                    break;
                }
                put(pixel);
            }
            if (!reader.Ok()) {
                return Result::Failure(
                    QCoreApplication::translate("TgaImage",
                                                "its run-length data ends after %1 of %2 pixels",
                                                nullptr, PluralCount(pixels))
                        .arg(done)
                        .arg(pixels));
            }
        }
    }
    TgaImage picture;
    picture.image_ = std::move(image);
    return picture;
}

}  // namespace glyphwick
