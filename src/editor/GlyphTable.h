#pragma once

#include <array>
#include <string>

namespace glyphwick {

// The output text of each charset cell, Windows-1252 bytes (one to three per entry).
using GlyphTable = std::array<std::string, 256>;

}  // namespace glyphwick
