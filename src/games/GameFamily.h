#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "games/ModeCatalog.h"

namespace glyphwick {

// The games whose own font can stand in for the built-in charset art.
enum class GameFamily { kQuake3Arena, kQuake, kQuake2, kHexen2, kOpenArena };

struct GameFamilyInfo {
    GameFamily family;
    std::string_view id;    // in the settings and on the command line
    std::string_view name;  // in messages
};

inline constexpr std::array<GameFamilyInfo, 5> kGameFamilies = {{
    {GameFamily::kQuake3Arena, "q3a", "Quake III Arena"},
    {GameFamily::kQuake, "quakeworld", "Quake"},
    {GameFamily::kQuake2, "quake2", "Quake II"},
    {GameFamily::kHexen2, "hexen2", "Hexen II"},
    {GameFamily::kOpenArena, "openarena", "OpenArena"},
}};

const GameFamilyInfo& InfoOf(GameFamily family);

// A built-in charset bitmap that a game's font can replace: whose font, and for Quake III
// Arena the engine's colour index (0 to 7) it is drawn in.
struct GameArt {
    GameFamily family;
    int colour = 7;
};
std::optional<GameArt> GameArtOf(std::string_view bitmap);

// Whether the game's font is Quake III's grey texels that the engine tints (bigchars.tga).
bool HasTintedFont(GameFamily family);

// The game whose font a Game menu item shows; nullopt for the MOD and generic items.
std::optional<GameFamily> FamilyOfMode(ModeItem item);

}  // namespace glyphwick
