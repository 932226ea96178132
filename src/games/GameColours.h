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
// The colour set of a mode that has one of its own; nullopt for the Quake III Arena mode
// (its list of bitmaps) and the modes without colours.
std::optional<ColourSet> ColourSetOf(ModeItem item);
// Whether the game takes any colour as "^x" and three hexadecimal digits.
bool TakesHexColours(ColourSet set);

// "^xRGB" for a colour: each channel the nearest of the 16 levels 0, 17, ..., 255.
std::string HexColourCode(std::uint32_t rgb);
// The colour "^xRGB" stands for; nullopt when code is not one.
std::optional<std::uint32_t> HexColour(std::string_view code);

}  // namespace glyphwick
