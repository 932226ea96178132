#pragma once

#include "editor/GlyphTable.h"

namespace glyphwick {

// Quake III Arena: byte n, with the cells the console cannot take mapped to what it can.
const GlyphTable& Quake3ArenaTable();
// QuakeWorld, Quake II and Hexen II: byte n, a few cells mapped to their neighbours' bytes.
const GlyphTable& QuakeFamilyTable();
// RivCTF/Viking server MOD: n as two upper-case hexadecimal digits.
const GlyphTable& HexadecimalTable();
// StarCraft, Unreal Tournament, ICQ: byte n + 1; the last cell is a space.
const GlyphTable& GenericTable();

}  // namespace glyphwick
