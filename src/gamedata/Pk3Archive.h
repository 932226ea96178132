#pragma once

#include <QByteArray>
#include <QIODevice>
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/DataResult.h"

struct zip;

namespace glyphwick {

// A Quake III pk3: a zip archive, read through libzip straight from the device, so only the
// central directory and the entries asked for are read, never the whole file.
class Pk3Archive {
  public:
    // Reads the central directory from device, which must be open for reading and stays
    // with the archive.
    static DataResult<Pk3Archive> Open(std::unique_ptr<QIODevice> device);

    Pk3Archive(Pk3Archive&&) noexcept;
    Pk3Archive& operator=(Pk3Archive&&) noexcept;
    ~Pk3Archive();

    // Whether an entry of that name is there, compared without regard to case.
    bool Contains(std::string_view name) const;
    // The inflated bytes of that entry. An entry that declares more than max_bytes is refused
    // before anything is inflated, and inflating stops as soon as more than it declared (or
    // max_bytes) comes out, so a zip bomb costs at most max_bytes.
    DataResult<QByteArray> Read(std::string_view name, qint64 max_bytes) const;

  private:
    struct Source;
    Pk3Archive() = default;

    std::unique_ptr<Source> source_;
    zip* zip_ = nullptr;
};

}  // namespace glyphwick
