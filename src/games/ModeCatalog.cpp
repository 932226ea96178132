/*
 * Looks up a menu item's catalog row by using its enum value as the index, which holds because the
 * row order is checked at compile time.
 */
#include "games/ModeCatalog.h"

namespace glyphwick {

namespace {
constexpr bool ListedInEnumOrder() {
    for (std::size_t i = 0; i < kModeItems.size(); ++i) {
        if (static_cast<std::size_t>(kModeItems[i].item) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ListedInEnumOrder(), "kModeItems must list the items in the order of ModeItem");
}  // namespace

const ModeItemInfo& InfoOf(ModeItem item) {
    return kModeItems[static_cast<std::size_t>(item)];
}

}  // namespace glyphwick
