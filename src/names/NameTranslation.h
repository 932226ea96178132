#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "names/NameCodec.h"

namespace glyphwick {

// A glyph of a name that another game's charset has no cell for; left out of the translation.
struct LackingGlyph {
    int glyph;           // its place among the name's slots, from 1
    unsigned char byte;  // the byte its own game reads for it

    bool operator==(const LackingGlyph&) const = default;
};

// A name as another game's mode writes it.
struct TranslatedName {
    std::vector<CodedSlot> coded;  // the glyphs in the other game's cells and codes
    std::string raw;               // the slots encoded by the other game's codec
    // slot_of[i]: the glyph (from 1) that byte i of raw belongs to.
    std::vector<std::uint8_t> slot_of;
    std::vector<LackingGlyph> lacking;
    int recoloured = 0;  // glyphs whose colour became the other game's nearest one
};

// The name raw, written by from, in the glyphs and colours of to. A glyph keeps its byte
// where both charsets have it (the games' charsets share the Quake layout; the generic modes'
// Windows-1252 text shares only printable ASCII with them). A colour becomes to's nearest in
// OKLab: a colour code of to, or in the Quake family, where a glyph's colour is its half, the
// brown half or the white one; it is dropped where to has neither. A code to reads as the same
// colour stays as it is written, so a mode's own name comes back unchanged.
TranslatedName TranslateName(const NameCodec& from, std::string_view raw, const NameCodec& to);

}  // namespace glyphwick
