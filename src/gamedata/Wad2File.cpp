/*
 * Parses a WAD2 file held in memory into a list of lumps, then finds lumps by name and hands out
 * their bytes. Parse checks the ranges once and keeps the file's bytes; Data relies on those
 * checks. What Find and Data return points into the object's own storage and is not a copy.
 */
#include "gamedata/Wad2File.h"

#include <QCoreApplication>

#include "gamedata/ByteReader.h"
#include "gamedata/ReadDevice.h"
#include "platform/PluralCount.h"

namespace glyphwick {

namespace {
using Result = DataResult<Wad2File>;
}  // namespace

Result Wad2File::Parse(QByteArray data) {
    ByteReader header(data);
    if (header.Bytes(4) != QByteArrayView("WAD2")) {
        return Result::Failure(
            QCoreApplication::translate("Wad2File", "it is not a WAD2 file (no \"WAD2\" header)"));
    }
    // Widened to 64 bits, so the range arithmetic below cannot overflow.
    const qint64 count = header.I32();
    const qint64 table = header.I32();
    if (!header.Ok()) {
        return Result::Failure(
            QCoreApplication::translate("Wad2File", "it ends inside its header"));
    }
    // The smallest table offset, 12, is the header's length: 4 bytes of magic and two 4-byte
    // numbers. Dividing the space left avoids a large product: 100 bytes with the table at 36 have
    // room for (100 - 36) / 32 = 2 entries.
    const qint64 size = data.size();
    // The count is checked against the file before anything is reserved for it.
    if (count < 0 || table < 12 || table > size || count > (size - table) / kEntrySize) {
        return Result::Failure(
            QCoreApplication::translate(
                "Wad2File",
                "its lump table (%1 entries at byte %2) lies outside the file's %3 "
                "bytes",
                nullptr, PluralCount(count))
                .arg(count)
                .arg(table)
                .arg(size));
    }
    Wad2File wad;
    wad.lumps_.reserve(static_cast<std::size_t>(count));
    ByteReader reader(data);
    reader.Seek(table);
    for (qint64 i = 0; i < count; ++i) {
        Lump lump;
        lump.offset = reader.I32();
        lump.disk_size = reader.I32();
        lump.size = reader.I32();
        lump.type = reader.U8();
        lump.compression = reader.U8();
        // Each field has to be consumed, used or not, for the next round to start on the next
        // entry: 4 + 4 + 4 + 1 + 1 + 2 + 16 = 32 bytes.
        reader.Skip(2);
        const QByteArrayView raw_name = reader.Bytes(16);
        // A name that fills all 16 bytes has no NUL; it is then kept whole.
        const qsizetype end = raw_name.indexOf('\0');
        lump.name = raw_name.first(end < 0 ? raw_name.size() : end).toByteArray();
        if (lump.offset < 0 || lump.disk_size < 0 || lump.size < 0 ||
            qint64{lump.offset} + lump.disk_size > size) {
            return Result::Failure(
                QCoreApplication::translate(
                    "Wad2File",
                    "its lump \"%1\" (%2 bytes at byte %3) points past the end of the "
                    "file's %4 bytes",
                    nullptr, PluralCount(lump.disk_size))
                    .arg(QString::fromLatin1(lump.name))
                    .arg(lump.disk_size)
                    .arg(lump.offset)
                    .arg(size));
        }
        wad.lumps_.push_back(std::move(lump));
    }
    // Moved only after the last read, because the readers work on data. The lump names are copies
    // of their own.
    wad.data_ = std::move(data);
    return wad;
}

// Searches in table order, so the first of several lumps with the same name wins.
const Wad2File::Lump* Wad2File::Find(std::string_view name) const {
    for (const Lump& lump : lumps_) {
        if (SameNameIgnoringCase(
                std::string_view(lump.name.constData(), static_cast<std::size_t>(lump.name.size())),
                name)) {
            return &lump;
        }
    }
    return nullptr;
}

// Returns disk_size bytes as stored, without decompressing. The lump must come from this object,
// since only its own lumps were checked against data_.
QByteArrayView Wad2File::Data(const Lump& lump) const {
    return QByteArrayView(data_).sliced(lump.offset, lump.disk_size);
}

}  // namespace glyphwick
