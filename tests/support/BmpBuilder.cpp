/*
 * Builds Windows bitmap files in memory from a BmpSpec and puts such bytes on disk for tests.
 * BuildBmp writes the spec's values as given and checks none against another, so a header can
 * contradict the data behind it. Row24 makes padded rows that can be joined into the spec's
 * pixels.
 */
#include "support/BmpBuilder.h"

#include <QFile>
#include <QtEndian>

namespace glyphwick::testing {

namespace {

void Put16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void Put32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

}  // namespace

QByteArray BuildBmp(const BmpSpec& spec) {
    // The file header takes 14 bytes and the info header 40, so pixels start at 54 without a
    // palette; two palette colours of 4 bytes each move them to 62.
    constexpr quint32 kHeaders = 14 + 40;
    QByteArray palette;
    for (const QRgb colour : spec.palette) {
        palette.append(static_cast<char>(qBlue(colour)));
        palette.append(static_cast<char>(qGreen(colour)));
        palette.append(static_cast<char>(qRed(colour)));
        palette.append('\0');
    }
    const auto pixel_offset =
        spec.pixel_offset.value_or(kHeaders + static_cast<quint32>(palette.size()));
    QByteArray out;
    out.append("BM");
    // Counts the whole file before any cut, so a shortened file still claims its full size.
    Put32(out, kHeaders + static_cast<quint32>(palette.size() + spec.pixels.size()));
    Put32(out, 0);
    Put32(out, pixel_offset);
    Put32(out, 40);
    Put32(out, static_cast<quint32>(spec.width));
    Put32(out, static_cast<quint32>(spec.height));
    Put16(out, 1);
    Put16(out, static_cast<quint16>(spec.bits));
    Put32(out, static_cast<quint32>(spec.compression));
    Put32(out, static_cast<quint32>(spec.pixels.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, static_cast<quint32>(spec.palette.size()));
    Put32(out, 0);
    out.append(palette);
    out.append(spec.pixels);
    // Zero leaves an empty file, and a length past the end changes nothing.
    if (spec.cut_to >= 0) {
        out.truncate(spec.cut_to);
    }
    return out;
}

QByteArray Row24(int width, QRgb colour) {
    QByteArray row;
    for (int x = 0; x < width; ++x) {
        row.append(static_cast<char>(qBlue(colour)));
        row.append(static_cast<char>(qGreen(colour)));
        row.append(static_cast<char>(qRed(colour)));
    }
    // Width 3 gives 9 bytes and then three zeros, 12 in all.
    while (row.size() % 4 != 0) {
        row.append('\0');
    }
    return row;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace glyphwick::testing
