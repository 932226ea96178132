#pragma once

#include <optional>
#include <string_view>

#include "games/ModeCatalog.h"

namespace glyphwick {

// The short id of each Game menu item, as the command line's --game takes it and as the
// settings keep the last mode ("q3a", "quake2", "quakeworld-mod", ...).
std::string_view ModeId(ModeItem item);
std::optional<ModeItem> ModeItemOfId(std::string_view id);

// The mode a MOD item is entered from, whose glyph table it keeps; nullopt for other items.
std::optional<ModeItem> ModBase(ModeItem item);

}  // namespace glyphwick
