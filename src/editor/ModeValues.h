#pragma once

#include <cstdint>
#include <string>

#include "editor/CharsetBitmap.h"
#include "editor/GameKind.h"
#include "editor/GlyphTable.h"
#include "editor/NameFormat.h"

namespace glyphwick {

// What the active game mode decides for the editor. Read at the moment of each placement
// and each output command.
struct ModeValues {
    CharsetBitmap charset;   // source of every glyph copy, and what the map shows
    GlyphTable glyph_table;  // output text of each cell
    GameKind game_kind = GameKind::kQuake3Arena;
    std::string color_code;  // the colour code in force; empty until a mode sets one
    std::string command_prefix;
    std::string command_suffix;
    // The engines the name is written for, whose rules the name check applies: a bit per
    // value of Engine (check/NameEngines.h). None in a mode that writes for no known engine.
    std::uint32_t name_engines = 0;
    // How the mode writes a glyph and the command (the game's codec).
    const NameFormat* format = &NameFormat::Plain();
    // The art the charset shows and the colour it is drawn in (0xRRGGBB), as the modes tell
    // them apart, so that a placed glyph can be drawn again when the font changes; art 0 is
    // one that cannot be (a MOD bitmap, the generic art).
    int art = 0;
    std::uint32_t tint = 0xFFFFFF;

    bool operator==(const ModeValues&) const = default;
};

}  // namespace glyphwick
