/*
 * Builds small game archives and pictures byte by byte and writes them out as data directories for
 * Quake, Quake II, Hexen II and Quake III. The little-endian and fixed-name helpers feed the
 * container and picture builders; the functions that take a root directory nest the results,
 * picture inside archive, and pass the bytes to WriteBytes. Glyphs, texels and palette come from
 * fixed formulas, so an expected pixel can be computed instead of stored. Zip archives are the
 * exception to building in memory: they go through a file.
 */
#include "support/GameDataFiles.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

namespace glyphwick::testing {

QByteArray Le16(int value) {
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xFF);
    bytes[1] = static_cast<char>((value >> 8) & 0xFF);
    return bytes;
}

// Lowest byte first, so 300 becomes 2C 01 00 00. Bits above the low 32 are dropped.
QByteArray Le32(qint64 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

namespace {

// Pads with zeros to exactly size bytes, which keeps directory entries at a fixed width. A longer
// name is cut, and one that fills the field has no terminating zero.
QByteArray FixedName(const std::string& name, qsizetype size) {
    QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    bytes.resize(size, '\0');
    return bytes;
}

}  // namespace

QByteArray PakBytes(const NamedBytes& files) {
    QByteArray body;
    QByteArray directory;
    // File data starts right after the 12-byte header. A single file of 10 bytes gets offset 12
    // and moves this to 22, which is then where the directory starts; the directory is 56 + 4 + 4
    // = 64 bytes long.
    qint64 offset = 12;
    for (const auto& [name, data] : files) {
        directory += FixedName(name, 56) + Le32(offset) + Le32(data.size());
        body += data;
        offset += data.size();
    }
    return QByteArray("PACK") + Le32(offset) + Le32(directory.size()) + body + directory;
}

QByteArray Wad2Bytes(const std::vector<WadLump>& lumps) {
    QByteArray body;
    QByteArray table;
    qint64 offset = 12;
    for (const WadLump& lump : lumps) {
        // Both size fields get the stored length, whatever the lump's compression byte says. With
        // the type, compression, padding and name, an entry comes to 32 bytes.
        table += Le32(offset) + Le32(lump.data.size()) + Le32(lump.data.size());
        table += static_cast<char>(lump.type);
        table += static_cast<char>(lump.compression);
        table += QByteArray(2, '\0');
        table += FixedName(lump.name, 16);
        body += lump.data;
        offset += lump.data.size();
    }
    // Unlike the pack header, this one gives the number of entries, not the table's length in
    // bytes, and puts it before the table's offset.
    return QByteArray("WAD2") + Le32(static_cast<qint64>(lumps.size())) + Le32(offset) + body +
           table;
}

QByteArray PcxBytes(const IndexedImage& image, const Palette& palette) {
    QByteArray header(128, '\0');
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = 8;
    // The header holds the last column and row, not the size: a width of 128 is stored as 127.
    header.replace(8, 2, Le16(image.width - 1));
    header.replace(10, 2, Le16(image.height - 1));
    header[65] = 1;
    header.replace(66, 2, Le16(image.width));
    QByteArray data;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width;) {
            const quint8 value = image.At(x, y);
            int run = 1;
            // A run stops at the end of its row and at 63, the largest count that fits in the six
            // bits below 0xC0. A row of 128 equal pixels becomes runs of 63, 63 and 2.
            while (x + run < image.width && run < 63 && image.At(x + run, y) == value) {
                ++run;
            }
            // A value of 0xC0 or more would be read as a count, so even a single one needs a count
            // byte: 0xC5 is written as C1 C5. Lower single values stand alone.
            if (run > 1 || value >= 0xC0) {
                data += static_cast<char>(0xC0 | run);
            }
            data += static_cast<char>(value);
            x += run;
        }
    }
    // The palette goes last, behind its marker byte, so a reader can find it by counting back from
    // the end of the file.
    return header + data + QByteArray(1, '\x0C') + PaletteBytes(palette);
}

QByteArray TgaBytes(const QImage& picture, int type, int depth, bool top_down) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray header(18, '\0');
    header[2] = static_cast<char>(type);
    header.replace(12, 2, Le16(argb.width()));
    header.replace(14, 2, Le16(argb.height()));
    header[16] = static_cast<char>(depth);
    // One bit gives the row order and the low bits the number of alpha bits, so 32-bit top-down
    // data gets 0x28.
    header[17] = static_cast<char>((top_down ? 0x20 : 0) | (depth == 32 ? 8 : 0));
    const auto pixel_bytes = [&](QRgb pixel) {
        QByteArray bytes;
        bytes += static_cast<char>(qBlue(pixel));
        bytes += static_cast<char>(qGreen(pixel));
        bytes += static_cast<char>(qRed(pixel));
        if (depth == 32) {
            bytes += static_cast<char>(qAlpha(pixel));
        }
        return bytes;
    };
    std::vector<QRgb> pixels;
    for (int row = 0; row < argb.height(); ++row) {
        // Without top_down the picture's last row is stored first. The pixels are collected in
        // file order, so both encodings below can ignore rows.
        const int y = top_down ? row : argb.height() - 1 - row;
        for (int x = 0; x < argb.width(); ++x) {
            pixels.push_back(argb.pixel(x, y));
        }
    }
    QByteArray data;
    if (type == 2) {
        for (QRgb pixel : pixels) {
            data += pixel_bytes(pixel);
        }
    } else {
        // Runs of equal pixels, and raw packets between them; packets run across rows.
        std::size_t i = 0;
        while (i < pixels.size()) {
            std::size_t run = 1;
            while (i + run < pixels.size() && run < 128 && pixels[i + run] == pixels[i]) {
                ++run;
            }
            if (run > 1) {
                // The top bit marks a run and the rest holds the length less one: 3 equal pixels
                // give 0x82, and the limit of 128 gives 0xFF.
                data += static_cast<char>(0x80 | (run - 1));
                data += pixel_bytes(pixels[i]);
                i += run;
                continue;
            }
            std::size_t raw = 1;
            // A raw packet ends before a pixel that equals its successor, leaving that pair to the
            // next run. A B B becomes a raw packet of one (00 A) and a run of two (81 B).
            while (i + raw < pixels.size() && raw < 128 &&
                   (i + raw + 1 >= pixels.size() || pixels[i + raw] != pixels[i + raw + 1])) {
                ++raw;
            }
            data += static_cast<char>(raw - 1);
            for (std::size_t k = 0; k < raw; ++k) {
                data += pixel_bytes(pixels[i + k]);
            }
            i += raw;
        }
    }
    return header + data;
}

namespace {

// minizip writes to a file, updating each entry's header once its data is in.
bool WriteZip(const QString& path, int filler_entries, const NamedBytes& files) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    zipFile archive = zipOpen64(native.constData(), APPEND_STATUS_CREATE);
    if (archive == nullptr) {
        return false;
    }
    bool ok = true;
    // Empty stored entries: the directory grows, the data hardly. Each has an extra field
    // and a comment in the directory, which a reader must step over.
    const char extra[] = {'\xFE', '\xCA', 0, 0};
    for (int i = 0; ok && i < filler_entries; ++i) {
        const std::string name = "textures/filler/" + std::to_string(i) + ".tga";
        zip_fileinfo info{};
        ok = zipOpenNewFileInZip64(archive, name.c_str(), &info, nullptr, 0, extra, sizeof extra,
                                   "filler", 0, 0, 0) == ZIP_OK &&
             zipCloseFileInZip(archive) == ZIP_OK;
    }
    for (const auto& [name, data] : files) {
        zip_fileinfo info{};
        // After a failure the short circuit skips the remaining entries, but control still reaches
        // zipClose.
        ok = ok &&
             zipOpenNewFileInZip64(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(archive, data.constData(), static_cast<unsigned>(data.size())) ==
                 ZIP_OK &&
             zipCloseFileInZip(archive) == ZIP_OK;
    }
    // zipClose stands on the left so that it runs even when ok is false: it writes the central
    // directory and releases the handle.
    return zipClose(archive, nullptr) == ZIP_OK && ok;
}

}  // namespace

QByteArray ZipBytes(const NamedBytes& files) {
    // Declared before file, so the file is closed before the directory is deleted. The file is
    // opened only once WriteZip has closed the archive.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.zip"));
    QFile file(path);
    if (!WriteZip(path, 0, files) || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

bool WriteCrowdedZip(const QString& path, int filler_entries, const NamedBytes& files) {
    return WriteZip(path, filler_entries, files);
}

QByteArray PaletteBytes(const Palette& palette) {
    QByteArray bytes;
    for (QRgb colour : palette) {
        bytes += static_cast<char>(qRed(colour));
        bytes += static_cast<char>(qGreen(colour));
        bytes += static_cast<char>(qBlue(colour));
    }
    return bytes;
}

Palette DistinctPalette() {
    Palette palette{};
    for (int i = 0; i < 256; ++i) {
        // Red equals the index, so no two entries share a colour. The final | 1 applies after the
        // remainder and keeps blue odd: entry 1 is (1, 254, 49).
        palette[static_cast<std::size_t>(i)] = qRgb(i, 255 - i, (i * 37 + 11) % 256 | 1);
    }
    return palette;
}

quint8 PatternIndex(int b, int x, int y) {
    // The 64 pixels of a glyph all differ, and glyphs 0 to 255 start at different values because 7
    // is odd: glyph 1 starts at 7, glyph 255 at 249. Glyph 256 repeats glyph 0.
    return static_cast<quint8>((b * 7 + x + 8 * y) % 256);
}

IndexedImage PatternGlyphs(int width, int height, int columns) {
    IndexedImage image{width, height, QByteArray(width * height, '\0')};
    // Glyphs are numbered row by row, and columns has to equal width / 8 for them to fill the
    // image exactly. With 16 columns, glyph 17 has its top left corner at (8, 8).
    for (int b = 0; b < (width / 8) * (height / 8); ++b) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int px = 8 * (b % columns) + x;
                const int py = 8 * (b / columns) + y;
                image.indices[py * width + px] = static_cast<char>(PatternIndex(b, x, y));
            }
        }
    }
    return image;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    // A short write counts as a failure too, not just a file that won't open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QImage FontTexels(int seed) {
    QImage texels(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Each channel and alpha follow different sums, so swapped channels or a flipped
            // picture show up. With seed 0, pixel (1, 0) is (3, 43, 83) with alpha 7.
            const int grey = (x * 3 + y * 5 + seed * 17) % 256;
            const int alpha = (x * 7 + y * 13 + seed) % 256;
            texels.setPixel(x, y, qRgba(grey, (grey + 40) % 256, (grey + 80) % 256, alpha));
        }
    }
    return texels;
}

bool WriteQuake3Data(const QString& root, const QImage& texels, const QString& pk3) {
    return WriteBytes(root + QStringLiteral("/baseq3/") + pk3,
                      ZipBytes({{"gfx/2d/bigchars.tga", TgaBytes(texels, 2, 32, false)}}));
}

bool WriteQuakeData(const QString& root) {
    // The font is raw indices in a lump of a WAD that is itself a file in the pack; the palette
    // lies beside the WAD.
    const QByteArray wad = Wad2Bytes({{"CONCHARS", PatternGlyphs(128, 128, 16).indices}});
    return WriteBytes(
        root + QStringLiteral("/id1/pak0.pak"),
        PakBytes({{"gfx.wad", wad}, {"gfx/palette.lmp", PaletteBytes(DistinctPalette())}}));
}

bool WriteQuake2Data(const QString& root) {
    return WriteBytes(root + QStringLiteral("/baseq2/pak0.pak"),
                      PakBytes({{"pics/conchars.pcx",
                                 PcxBytes(PatternGlyphs(128, 128, 16), DistinctPalette())}}));
}

bool WriteHexen2Data(const QString& root) {
    // This font is 32 glyphs wide, 512 in all, so its second half repeats the first. It lies in
    // the pack as bare indices with no size header.
    return WriteBytes(root + QStringLiteral("/data1/pak0.pak"),
                      PakBytes({{"gfx/menu/conchars.lmp", PatternGlyphs(256, 128, 32).indices},
                                {"gfx/palette.lmp", PaletteBytes(DistinctPalette())}}));
}

}  // namespace glyphwick::testing
