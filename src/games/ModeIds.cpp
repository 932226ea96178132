/*
 * Translates between menu items and their short text ids, and links MOD items to their base mode.
 * ModeId holds the strings, and ModeItemOfId searches by calling it for each catalog row, so the
 * two directions cannot disagree. Settings keep these ids, so changing a string orphans values
 * already saved.
 */
#include "games/ModeIds.h"

namespace glyphwick {

std::string_view ModeId(ModeItem item) {
    // No default: a new item without an id does not compile.
    switch (item) {
        case ModeItem::kQuakeWorld:
            return "quakeworld";
        case ModeItem::kQuakeWorldMod:
            return "quakeworld-mod";
        case ModeItem::kQuake2:
            return "quake2";
        case ModeItem::kRivCtfVikingServerMod:
            return "rivctf";
        case ModeItem::kHexen2:
            return "hexen2";
        case ModeItem::kHexen2Mod:
            return "hexen2-mod";
        case ModeItem::kIcq:
            return "icq";
        case ModeItem::kQuake3Arena:
            return "q3a";
        case ModeItem::kStarCraft:
            return "starcraft";
        case ModeItem::kUnrealTournament:
            return "unreal";
        case ModeItem::kOpenArena:
            return "openarena";
        case ModeItem::kIoquake3:
            return "ioquake3";
        case ModeItem::kDarkPlaces:
            return "darkplaces";
        case ModeItem::kEtLegacy:
            return "etlegacy";
        case ModeItem::kUrbanTerror:
            return "urbanterror";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::optional<ModeItem> ModeItemOfId(std::string_view id) {
    for (const ModeItemInfo& info : kModeItems) {
        // The comparison is exact, case included: "Q3A" finds nothing. An empty id is refused
        // first, as ModeId uses empty for "no id".
        if (!id.empty() && ModeId(info.item) == id) {
            return info.item;
        }
    }
    return std::nullopt;
}

std::optional<ModeItem> ModBase(ModeItem item) {
    switch (item) {
        case ModeItem::kQuakeWorldMod:
            return ModeItem::kQuakeWorld;
        case ModeItem::kHexen2Mod:
            return ModeItem::kHexen2;
        default:
            // kRivCtfVikingServerMod lands here too: its hexadecimal table is its own, not one
            // kept from another mode.
            return std::nullopt;
    }
}

}  // namespace glyphwick
