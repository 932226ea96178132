/*
 * Reads a bitmap's header fields from raw bytes, checks that compression, depth and size go
 * together, and works out where the palette and the pixels begin. Parse does this once and stores
 * the results; RowBytes and Palette only calculate from them. The file's bytes are not kept, so
 * Palette needs the same file passed in again.
 */
#include "editor/BmpHeader.h"

#include <QtEndian>
#include <climits>

namespace glyphwick {

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreHeader = 12;  // OS/2 1.x: 16-bit sizes, 3-byte palette entries

// Little-endian fields; the caller has checked that they lie inside data.
quint32 U32(QByteArrayView data, qint64 at) {
    // qFromLittleEndian accepts unaligned addresses, which matters because the fields start at
    // offsets such as 10 and 14.
    return qFromLittleEndian<quint32>(data.data() + at);
}
qint32 I32(QByteArrayView data, qint64 at) {
    return qFromLittleEndian<qint32>(data.data() + at);
}
quint16 U16(QByteArrayView data, qint64 at) {
    return qFromLittleEndian<quint16>(data.data() + at);
}
qint16 I16(QByteArrayView data, qint64 at) {
    return qFromLittleEndian<qint16>(data.data() + at);
}

}  // namespace

std::optional<BmpHeader> BmpHeader::Parse(QByteArrayView file) {
    constexpr qint64 kInfo = kFileHeaderBytes;
    // 18 bytes cover the pixel offset at 10 and the header size at 14; the size test comes first
    // so that the indexing stays in range.
    if (file.size() < kInfo + 4 || file[0] != 'B' || file[1] != 'M') {
        return std::nullopt;
    }
    const quint32 offset = U32(file, 10);
    const quint32 header_size = U32(file, kInfo);
    // Qt reads the full header for these sizes and the OS/2 1.x one for any other.
    const bool full =
        header_size == 40 || header_size == 64 || header_size == 108 || header_size == 124;
    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    int bits = 0;
    quint32 compression = 0;
    quint32 colours_used = 0;
    if (full) {
        if (file.size() < kInfo + 40) {
            return std::nullopt;
        }
        width = I32(file, kInfo + 4);
        height = I32(file, kInfo + 8);
        planes = U16(file, kInfo + 12);
        bits = U16(file, kInfo + 14);
        compression = U32(file, kInfo + 16);
        colours_used = U32(file, kInfo + 32);
    } else {
        // The last field read ends at byte 12 of this header. Compression and colours_used stay 0,
        // meaning uncompressed with a full palette.
        if (file.size() < kInfo + 12) {
            return std::nullopt;
        }
        width = I16(file, kInfo + 4);
        height = I16(file, kInfo + 6);
        planes = U16(file, kInfo + 8);
        bits = U16(file, kInfo + 10);
    }

    BmpHeader header;
    switch (compression) {
        case 0:
            header.compression_ = Compression::kNone;
            break;
        case 1:
            header.compression_ = Compression::kRle8;
            break;
        case 2:
            header.compression_ = Compression::kRle4;
            break;
        case 3:
            header.compression_ = Compression::kBitFields;
            break;
        default:
            return std::nullopt;
    }
    const bool depth_fits =
        header.compression_ == Compression::kNone
            ? (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)
            : (header.compression_ == Compression::kRle8 && bits == 8) ||
                  (header.compression_ == Compression::kRle4 && bits == 4) ||
                  (header.compression_ == Compression::kBitFields && (bits == 16 || bits == 32));
    // INT_MIN is refused because its positive counterpart does not fit the int that holds the
    // height.
    if (!depth_fits || planes != 1 || width <= 0 || height == 0 || height == INT_MIN) {
        return std::nullopt;
    }
    header.width_ = static_cast<int>(width);
    header.height_ = static_cast<int>(height < 0 ? -height : height);
    header.top_down_ = height < 0;
    header.bits_ = bits;

    // After the headers: the three colour masks of a short header, or the palette.
    qint64 end = kInfo + header_size;
    if (header.compression_ == Compression::kBitFields && header_size < 108) {
        end += 12;
    }
    if (bits <= 8) {
        // A count of 0 stands for every colour the depth allows: 256 for 8 bits, 16 for 4.
        const qint64 entries = colours_used != 0 ? colours_used : qint64{1} << bits;
        if (entries > 256) {
            return std::nullopt;
        }
        header.palette_start_ = end;
        header.palette_entries_ = static_cast<int>(entries);
        header.palette_entry_bytes_ = header_size == kCoreHeader ? 3 : 4;
        end += entries * header.palette_entry_bytes_;
    }
    // With a 40-byte header and 256 four-byte entries, end is 14 + 40 + 1024 = 1078, so a stored
    // offset of 54 becomes 1078 while 1100 stays.
    header.pixel_start_ = qMax<qint64>(offset, end);
    return header;
}

qint64 BmpHeader::RowBytes() const {
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes. The 64-bit product keeps wide rows from overflowing.
    return (qint64{width_} * bits_ + 31) / 32 * 4;
}

QList<QRgb> BmpHeader::Palette(QByteArrayView file) const {
    QList<QRgb> palette;
    for (int i = 0; i < palette_entries_; ++i) {
        const qint64 at = palette_start_ + qint64{i} * palette_entry_bytes_;
        // Parse does not check that the palette lies inside the file, so a short file yields fewer
        // entries and callers must check an index against the list's size.
        if (at + palette_entry_bytes_ > file.size()) {
            break;
        }
        const auto* entry = reinterpret_cast<const uchar*>(file.data() + at);
        // Entries are stored blue, green, red; a fourth byte is skipped and qRgb makes the colour
        // opaque.
        palette.append(qRgb(entry[2], entry[1], entry[0]));
    }
    return palette;
}

}  // namespace glyphwick
