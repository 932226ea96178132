/*
 * Turns an open device into a table of named byte ranges and hands out those ranges on request.
 * Opening works in stages, each relying on the one before: the device, the header, the directory's
 * bounds and size, then each entry, and the first failure ends it with a message for the user.
 * Find and Read then work from the checked table, Find on names alone and Read going back to the
 * device for the bytes.
 */
#include "gamedata/PakArchive.h"

#include <QCoreApplication>

#include "gamedata/ByteReader.h"
#include "gamedata/ReadDevice.h"
#include "platform/PluralCount.h"

namespace glyphwick {

namespace {

using Result = DataResult<PakArchive>;

// Latin-1 gives every byte a character, so a name in an unknown encoding can still be shown in a
// message.
QString Printable(const QByteArray& name) {
    return QString::fromLatin1(name);
}

}  // namespace

Result PakArchive::Open(std::unique_ptr<QIODevice> device) {
    // A sequential device has neither a fixed size nor seeking, and both the bounds checks and the
    // reads at an offset need them.
    if (device == nullptr || !device->isOpen() || device->isSequential()) {
        return Result::Failure(
            QCoreApplication::translate("PakArchive", "the archive cannot be read"));
    }
    const qint64 size = device->size();
    constexpr qint64 kHeaderSize = 12;
    if (size < kHeaderSize) {
        return Result::Failure(QCoreApplication::translate(
                                   "PakArchive", "it is too short for a PAK archive (%1 bytes)",
                                   nullptr, PluralCount(size))
                                   .arg(size));
    }
    DataResult<QByteArray> header = ReadDeviceRange(*device, 0, kHeaderSize);
    if (!header.Ok()) {
        return Result::Failure(header.Error());
    }
    ByteReader head(header.Value());
    if (head.Bytes(4) != QByteArrayView("PACK")) {
        return Result::Failure(QCoreApplication::translate(
            "PakArchive", "it is not a PAK archive (no \"PACK\" header)"));
    }
    const qint64 directory_offset = head.I32();
    const qint64 directory_length = head.I32();
    // The values are 32-bit but held in 64 bits, so the sum cannot wrap. A directory may end
    // exactly at the end of the file: 128 bytes at byte 12 fit an archive of 140 bytes, but not
    // one of 139.
    if (directory_offset < kHeaderSize || directory_length < 0 ||
        directory_offset + directory_length > size) {
        return Result::Failure(
            QCoreApplication::translate(
                "PakArchive",
                "its directory (%1 bytes at byte %2) lies outside the archive's %3 bytes", nullptr,
                PluralCount(directory_length))
                .arg(directory_length)
                .arg(directory_offset)
                .arg(size));
    }
    if (directory_length % kEntrySize != 0) {
        return Result::Failure(
            QCoreApplication::translate(
                "PakArchive", "its directory length %1 is not a whole number of 64-byte entries")
                .arg(directory_length));
    }
    // Checked before the directory is read, so that read never exceeds 65536 * 64 bytes, or 4 MiB.
    if (directory_length / kEntrySize > kMaxEntries) {
        return Result::Failure(
            QCoreApplication::translate("PakArchive", "its directory holds %1 entries (at most %2)")
                .arg(directory_length / kEntrySize)
                .arg(kMaxEntries));
    }
    DataResult<QByteArray> directory = ReadDeviceRange(*device, directory_offset, directory_length);
    if (!directory.Ok()) {
        return Result::Failure(directory.Error());
    }

    PakArchive archive(std::move(device));
    const auto count = static_cast<std::size_t>(directory_length / kEntrySize);
    archive.entries_.reserve(count);
    ByteReader reader(directory.Value());
    for (std::size_t i = 0; i < count; ++i) {
        const QByteArrayView raw_name = reader.Bytes(56);
        Entry entry;
        const qsizetype end = raw_name.indexOf('\0');
        // A name that fills all 56 bytes has no NUL and is taken whole; "maps/e1m1.bsp" ends at
        // its NUL, at index 13. The copy lets the name outlive the directory buffer.
        entry.name = raw_name.first(end < 0 ? raw_name.size() : end).toByteArray();
        entry.offset = reader.I32();
        entry.length = reader.I32();
        // One bad entry refuses the whole archive, so Read needs no bounds check of its own.
        if (entry.offset < 0 || entry.length < 0 || entry.offset + entry.length > size) {
            return Result::Failure(
                QCoreApplication::translate(
                    "PakArchive",
                    "its entry \"%1\" (%2 bytes at byte %3) points past the end of "
                    "the archive's %4 bytes",
                    nullptr, PluralCount(entry.length))
                    .arg(Printable(entry.name))
                    .arg(entry.length)
                    .arg(entry.offset)
                    .arg(size));
        }
        archive.entries_.push_back(std::move(entry));
    }
    return archive;
}

const PakArchive::Entry* PakArchive::Find(std::string_view name) const {
    // Goes in directory order, so the first of several entries with the same name wins.
    for (const Entry& entry : entries_) {
        if (SameNameIgnoringCase(std::string_view(entry.name.constData(),
                                                  static_cast<std::size_t>(entry.name.size())),
                                 name)) {
            return &entry;
        }
    }
    return nullptr;
}

DataResult<QByteArray> PakArchive::Read(const Entry& entry, qint64 max_bytes) const {
    if (entry.length > max_bytes) {
        return DataResult<QByteArray>::Failure(
            QCoreApplication::translate("PakArchive",
                                        "its entry \"%1\" declares %2 bytes (at most %3 are read)")
                .arg(Printable(entry.name))
                .arg(entry.length)
                .arg(max_bytes));
    }
    return ReadDeviceRange(*device_, entry.offset, entry.length);
}

}  // namespace glyphwick
