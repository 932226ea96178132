#pragma once

#include <vector>

#include "games/ModeCatalog.h"
#include "names/NameLines.h"

namespace glyphwick {

class NameCodec;

// The Game menu items whose games read a name line as it is written: every colour code in
// it a code of theirs (in that game's own spelling where another game has one), every byte a
// glyph of their table, in the line's form (the hexadecimal "u" form, the generic modes' bare
// name, Quake III's "seta"). A line this program saved in a mode with colour codes gives each
// glyph its own code, so a saved name whose glyphs share codes or have none is the Quake
// family's. A mode that would show a code of the name as glyphs is left out when another
// reads it as a colour. In menu order.
std::vector<ModeItem> ModesThatRead(const NameLine& line);

// Whether the codec's game reads the line so (for the mode in force, whose codec a MOD mode
// takes from the mode it was chosen in).
bool ReadsAsWell(const NameCodec& codec, const NameLine& line,
                 const std::vector<ModeItem>& readers);

}  // namespace glyphwick
