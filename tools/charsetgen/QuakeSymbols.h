#pragma once

#include <optional>

#include "GlyphMask.h"

// Our own 8x8 drawings of the symbols in the Quake-family console fonts (dots, cursors, menu
// arrows, separator bar, slider, LEDs) for the cells that hold no letter: 0-15, 28-31, 127 and
// 128-137. Brackets and digits of cells 16-27 come from the letter font. Nothing for other cells.
std::optional<GlyphMask> QuakeSymbol(int cell);
