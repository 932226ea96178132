#pragma once

#include <QByteArray>
#include <QIODevice>
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/DataResult.h"

namespace glyphwick {

// A Quake-family PAK archive: "PACK", the directory's offset and length, then entries of 64
// bytes (a name of 56 bytes, offset, length; all little-endian). Only the directory is read
// when it opens; an entry is read when asked for. Every entry is checked to lie inside the
// archive before any is used.
class PakArchive {
  public:
    struct Entry {
        QByteArray name;  // as stored, up to the first NUL
        qint64 offset = 0;
        qint64 length = 0;
    };

    static constexpr qint64 kEntrySize = 64;
    static constexpr qint64 kMaxEntries = 65536;

    // Reads the header and directory from device, which must be open for reading and stays
    // with the archive.
    static DataResult<PakArchive> Open(std::unique_ptr<QIODevice> device);

    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry of that name, compared without regard to ASCII case; nullptr if none.
    const Entry* Find(std::string_view name) const;
    // The bytes of an entry of this archive; one longer than max_bytes is refused unread.
    DataResult<QByteArray> Read(const Entry& entry, qint64 max_bytes) const;

  private:
    explicit PakArchive(std::unique_ptr<QIODevice> device) : device_(std::move(device)) {}

    std::unique_ptr<QIODevice> device_;
    std::vector<Entry> entries_;
};

}  // namespace glyphwick
