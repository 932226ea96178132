#pragma once

#include <QByteArray>
#include <QIODevice>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/DataResult.h"

namespace glyphwick {

// A Quake III pk3: a zip archive, read through zlib's minizip straight from the device, so
// only the central directory and the entries asked for are read, never the whole file.
class Pk3Archive {
  public:
    // Reads the central directory from device, which must be open for reading and stays
    // with the archive.
    static DataResult<Pk3Archive> Open(std::unique_ptr<QIODevice> device);

    Pk3Archive(Pk3Archive&&) noexcept;
    Pk3Archive& operator=(Pk3Archive&&) noexcept;
    ~Pk3Archive();

    // Whether an entry of that name is there, compared without regard to case.
    bool Contains(std::string_view name);
    // The inflated bytes of that entry. An entry that declares more than max_bytes is refused
    // before anything is inflated, and no more than it declares is ever inflated, so a zip
    // bomb costs at most max_bytes; data that does not match its checksum is refused.
    DataResult<QByteArray> Read(std::string_view name, qint64 max_bytes);

  private:
    struct Source;
    Pk3Archive() = default;
    // Makes that entry the current one; false when there is none.
    bool Locate(std::string_view name);
    // Walks the directory for that name and makes its entry the current one: true when found,
    // false when not, nullopt when the walk cannot tell.
    std::optional<bool> ScanDirectory(const std::string& name);

    std::unique_ptr<Source> source_;
    void* zip_ = nullptr;  // minizip's unzFile
    quint64 entries_ = 0;  // in the central directory
    std::string located_;  // the entry Locate found last
};

}  // namespace glyphwick
