#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/NameCheck.h"
#include "check/NameRules.h"
#include "games/ModeCatalog.h"
#include "names/NameTranslation.h"

namespace glyphwick {

class NameCodec;

// The current name as one game's mode would write it, and what that game's engines make of it.
struct GameRow {
    ModeItem item = ModeItem::kQuake3Arena;
    TranslatedName name;
    std::string command_line;             // the Command Line that mode shows
    std::optional<std::string> typeable;  // the QuakeWorld modes: the form typed in ezQuake
    std::vector<NameLimit> limits;        // the engines' byte limits, shortest first
    NameCheck check;                      // the name check for that mode's engines

    // The name's byte count exceeds the shortest limit.
    bool TooLong() const {
        return !limits.empty() && name.raw.size() > std::size_t(limits[0].bytes);
    }
};

// The Game menu items that get a row: each game once. The MOD items are left out: they write
// and check a name exactly as the mode they are chosen from and differ only in their picture.
std::span<const ModeItem> EveryGameItems();

// The rows for the name raw as the codec current writes it, one per EveryGameItems() entry, in
// that order. rows is filled in place so that a refresh reuses its memory.
void FillEveryGame(const NameCodec& current, std::string_view raw, std::vector<GameRow>& rows);

}  // namespace glyphwick
