#pragma once

#include <QImage>
#include <cstdint>
#include <string>

namespace glyphwick {

// One of the 25 places of the name: the text it contributes and the glyph it shows.
struct NameSlot {
    static constexpr char kEmptyText[] = " ";

    std::string text = kEmptyText;  // Windows-1252 bytes; a single space when empty
    QImage glyph;                   // 16 x 16 pixels; null when blank (shows black)
    // Where the glyph was copied from, to draw it again in another font: its cell (-1 when
    // blank) and the art and colour of the charset (ModeValues::art and tint).
    int cell = -1;
    int art = 0;
    std::uint32_t tint = 0xFFFFFF;
    // The colour code the glyph is drawn in (empty in modes without codes). The text begins
    // with it, unless shares_colour: then the glyphs before it already set that colour.
    std::string colour;
    bool shares_colour = false;

    bool operator==(const NameSlot&) const = default;
};

}  // namespace glyphwick
