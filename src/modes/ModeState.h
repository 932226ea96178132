#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "games/GameColours.h"
#include "games/GameFamily.h"
#include "games/ModeCatalog.h"

namespace glyphwick {

// What the modes hold beside the editor, as one value (see NameEditor::State): the mode in
// force, the controls that depend on it and the art the map shows.
struct ModeState {
    std::string mode_line = "Mode:";
    bool color_list_enabled = true;
    bool save_name_enabled = true;
    bool gamespy_enabled = true;
    // The built-in bitmap the map shows, or the one whose place the game's font took;
    // empty for a MOD bitmap.
    std::string art;
    bool game_font = false;  // whether the map shows the game's own font
    // The mode in effect, and the bitmap the last MOD mode showed.
    ModeItem item = ModeItem::kQuake3Arena;
    QString mod_charset;
    // The modes of the games played today: their colours, the colour in force (0xRRGGBB)
    // and the game whose font the map shows, tinted by that colour.
    std::optional<ColourSet> colour_set;
    std::uint32_t tint = 0xFFFFFF;
    std::optional<GameFamily> tinted_family;

    bool operator==(const ModeState&) const = default;
};

}  // namespace glyphwick
