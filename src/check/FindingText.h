#pragma once

#include <QString>
#include <cstdint>

namespace glyphwick {

struct NameFinding;

// The texts of the name check's findings, as the window shows them.
// "Engines: subject: what happens."
QString Describe(const NameFinding& finding);
// "glyph 4", "glyphs 4 and 9", "glyphs 12-25", "glyphs 1, 3 and 7-9".
QString GlyphList(std::uint32_t glyphs);
// "the double quote", "the line feed", "the \"a\"", "the byte 0x81".
QString ByteName(unsigned char byte);

}  // namespace glyphwick
