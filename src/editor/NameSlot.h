#pragma once

#include <QImage>
#include <string>

namespace glyphwick {

// One of the 25 places of the name: the text it contributes and the glyph it shows.
struct NameSlot {
    static constexpr char kEmptyText[] = " ";

    std::string text = kEmptyText;  // Windows-1252 bytes; a single space when empty
    QImage glyph;                   // 16 x 16 pixels; null when blank (shows black)

    bool operator==(const NameSlot&) const = default;
};

}  // namespace glyphwick
