#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "games/ModeCatalog.h"

namespace glyphwick {

// The colours a game names, for the colour list of its mode.
enum class ColourSet { kIoquake3, kOpenArena, kDarkPlaces, kEtLegacy };

struct GameColour {
    std::string_view name;
    std::string_view code;
    std::uint32_t rgb;  // 0xRRGGBB, as the game draws the colour over black
};

std::span<const GameColour> ColoursOf(ColourSet set);
// The two halves of the Quake charsets, where a glyph's colour is its half: white (cells
// 0-127) and brown (128-255, the "red text"). No codes; the colours are the middle of the
// built-in art's letters.
std::span<const GameColour> QuakeHalves();
// Whether a colour lies nearer the brown half than the white one (OKLab distance).
bool NearerQuakeBrown(std::uint32_t rgb);
// The gold of the Quake charsets' digits (GlyphLookup::GoldDigitOf).
const GameColour& QuakeGold();
// The colour set of a mode that has one of its own; nullopt for the Quake III Arena mode
// (its list of bitmaps) and the modes without colours.
std::optional<ColourSet> ColourSetOf(ModeItem item);
}  // namespace glyphwick
