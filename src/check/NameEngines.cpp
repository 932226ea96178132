#include "check/NameEngines.h"

#include <array>

namespace glyphwick {

namespace {
constexpr std::array<std::string_view, kEngineCount> kNames = {
    "Quake III Arena 1.32",
    "ioquake3",
    "ioquake3 servers since late 2025",
    "OpenArena",
    "NetQuake (WinQuake, Quakespasm)",
    "DarkPlaces",
    "QuakeWorld",
    "mvdsv servers",
    "ezQuake",
    "Quake II 3.20",
    "Yamagi Quake II",
    "Hexen II",
    "Enemy Territory: Legacy",
    "Urban Terror",
};
}  // namespace

std::string_view EngineName(Engine engine) {
    return kNames[static_cast<std::size_t>(engine)];
}

}  // namespace glyphwick
