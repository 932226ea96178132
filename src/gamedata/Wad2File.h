#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string_view>
#include <vector>

#include "gamedata/DataResult.h"

namespace glyphwick {

// A Quake WAD2 file (gfx.wad): "WAD2", the lump count and the table's offset, then entries of
// 32 bytes (offset, size on disk, size, type, compression, two pad bytes, a name of 16 bytes).
// Every lump is checked to lie inside the file when it is parsed.
class Wad2File {
  public:
    struct Lump {
        QByteArray name;  // as stored, up to the first NUL
        qint32 offset = 0;
        qint32 disk_size = 0;
        qint32 size = 0;
        quint8 type = 0;
        quint8 compression = 0;
    };

    static constexpr qint64 kEntrySize = 32;

    static DataResult<Wad2File> Parse(QByteArray data);

    const std::vector<Lump>& Lumps() const { return lumps_; }
    // The lump of that name, compared without regard to ASCII case; nullptr if none.
    const Lump* Find(std::string_view name) const;
    // The stored bytes of a lump of this file.
    QByteArrayView Data(const Lump& lump) const;

  private:
    Wad2File() = default;

    QByteArray data_;
    std::vector<Lump> lumps_;
};

}  // namespace glyphwick
