/*
 * Turns one name into a table with a row per listed game: the name translated into that game's
 * codec, its command line, and what its engines make of it. FillEveryGame walks kRowItems by index
 * and EveryGameItems hands out the same array, so the two stay in step. A compile-time check holds
 * that array against the mode catalog.
 */
#include "output/EveryGame.h"

#include <array>

#include "names/NameCodec.h"
#include "names/NameImport.h"

namespace glyphwick {

namespace {

constexpr std::array<ModeItem, 13> kRowItems = {
    ModeItem::kQuakeWorld,
    ModeItem::kQuake2,
    ModeItem::kRivCtfVikingServerMod,
    ModeItem::kHexen2,
    ModeItem::kIcq,
    ModeItem::kQuake3Arena,
    ModeItem::kStarCraft,
    ModeItem::kUnrealTournament,
    ModeItem::kOpenArena,
    ModeItem::kIoquake3,
    ModeItem::kDarkPlaces,
    ModeItem::kEtLegacy,
    ModeItem::kUrbanTerror,
};

constexpr bool EveryGameOnce() {
    std::size_t mods = 0;
    for (const ModeItemInfo& info : kModeItems) {
        bool listed = false;
        for (const ModeItem item : kRowItems) {
            listed = listed || item == info.item;
        }
        mods += listed ? 0 : 1;
    }
    // With 13 rows and 2 catalog entries left without one, the catalog must hold 15, so a repeated
    // row or a new catalog item stops the build.
    return mods == 2 && kRowItems.size() + mods == kModeItems.size();
}
static_assert(EveryGameOnce(), "every Game menu item but the two MOD pictures has a row");

}  // namespace

std::span<const ModeItem> EveryGameItems() {
    return kRowItems;
}

void FillEveryGame(const NameCodec& current, std::string_view raw, std::vector<GameRow>& rows) {
    rows.resize(kRowItems.size());
    for (std::size_t i = 0; i < kRowItems.size(); ++i) {
        GameRow& row = rows[i];
        const NameCodec& codec = NameCodec::Of(kRowItems[i]);
        row.item = kRowItems[i];
        row.name = TranslateName(current, raw, codec);
        row.command_line = codec.CommandLine(row.name.raw);
        row.typeable = TypeableCommand(codec, row.name.raw);
        const EngineSet engines = EnginesOf(row.item).engines;
        // Row i keeps its item from call to call, so limits already filled in still fit. This
        // needs a caller that hands back the same vector.
        if (row.limits.empty()) {
            row.limits = LimitsOf(engines);
        }
        row.check = NameCheck::Run(engines, row.name.raw, row.name.slot_of, codec.DoublesDollar());
    }
}

}  // namespace glyphwick
