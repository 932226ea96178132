/*
 * Maps two things onto the games whose font can replace the built-in art: a charset bitmap's path,
 * through GameArtOf, and a Game menu item, through FamilyOfMode. Both give nullopt when no game
 * fits. The GameFamily they yield is the key for InfoOf, which indexes kGameFamilies directly and
 * so depends on the row order checked at compile time.
 */
#include "games/GameFamily.h"

#include "games/GameColours.h"

namespace glyphwick {

namespace {
// Walks the rows of the table. A row left out of a longer array is zero-filled, reads as family 0
// and fails the check.
constexpr bool ListedInEnumOrder() {
    for (std::size_t i = 0; i < kGameFamilies.size(); ++i) {
        if (static_cast<std::size_t>(kGameFamilies[i].family) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ListedInEnumOrder(), "kGameFamilies must list the games in the order of GameFamily");
}  // namespace

const GameFamilyInfo& InfoOf(GameFamily family) {
    return kGameFamilies[static_cast<std::size_t>(family)];
}

std::optional<GameArt> GameArtOf(std::string_view bitmap) {
    for (const ColorEntry& entry : kColorList) {
        if (entry.bitmap == bitmap) {
            // The engine's colour of that code: its place in the engine's table.
            const std::span<const GameColour> table = ColoursOf(ColourSet::kIoquake3);
            // The index returned is the place in the engine's table, not in kColorList, whose
            // order differs: black is third in that list, but its code "^0" is what is searched
            // for here. A code the table lacks falls through to the checks below and ends in
            // nullopt.
            for (std::size_t i = 0; i < table.size(); ++i) {
                if (table[i].code == entry.code) {
                    return GameArt{GameFamily::kQuake3Arena, static_cast<int>(i)};
                }
            }
        }
    }
    if (bitmap == kQuakeWorldBitmap) {
        return GameArt{GameFamily::kQuake};
    }
    if (bitmap == kQuake2Bitmap) {
        return GameArt{GameFamily::kQuake2};
    }
    if (bitmap == kHexen2Bitmap) {
        return GameArt{GameFamily::kHexen2};
    }
    return std::nullopt;
}

bool HasTintedFont(GameFamily family) {
    return family == GameFamily::kQuake3Arena || family == GameFamily::kOpenArena;
}

std::optional<GameFamily> FamilyOfMode(ModeItem item) {
    switch (item) {
        case ModeItem::kQuake3Arena:
            return GameFamily::kQuake3Arena;
        case ModeItem::kQuakeWorld:
        case ModeItem::kRivCtfVikingServerMod:
            return GameFamily::kQuake;
        case ModeItem::kQuake2:
            return GameFamily::kQuake2;
        case ModeItem::kHexen2:
            return GameFamily::kHexen2;
        case ModeItem::kOpenArena:
            return GameFamily::kOpenArena;
        // These games draw Quake III's bigchars (Xonotic's own fonts are outline fonts, which
        // the map cannot show), found where Quake III's data is.
        case ModeItem::kIoquake3:
        case ModeItem::kDarkPlaces:
        case ModeItem::kEtLegacy:
        case ModeItem::kUrbanTerror:
            return GameFamily::kQuake3Arena;
        case ModeItem::kQuakeWorldMod:
        case ModeItem::kHexen2Mod:
        case ModeItem::kIcq:
        case ModeItem::kStarCraft:
        case ModeItem::kUnrealTournament:
            break;
    }
    return std::nullopt;
}

}  // namespace glyphwick
