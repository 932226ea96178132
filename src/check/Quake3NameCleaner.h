#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace glyphwick {

// What the Quake III games' ClientCleanName does to the name a player sends, byte for byte:
// id's 1.32 game, ioquake3's game and OpenArena's game each clean a little differently.
enum class Quake3Cleaner : std::uint8_t { kQuake3Arena132, kIoquake3, kOpenArena };

// Why a byte of the name is not in the cleaned name.
enum class CleanFate : std::uint8_t {
    kKept,
    kLeadingSpace,
    kSpaceRun,       // a 4th space in a row
    kBlackColour,    // the ^ and the colour byte of a black code
    kTrailingCaret,  // a lone ^ at the very end
    kColourRemoved,  // OpenArena: every colour code of a name without a non-black letter/digit
    kNotAscii,       // OpenArena: in the same case, every byte outside 32-126
    kCut,            // beyond the 35 bytes the name keeps
};

struct CleanedName {
    static constexpr int kMaxBytes = 35;  // MAX_NETNAME 36, less the terminating NUL

    std::array<char, kMaxBytes> bytes{};
    int size = 0;
    // Set when the game gives the player a name of its own instead: no visible character
    // survived (OpenArena adds the client number to its "Nameless").
    std::string_view replacement;

    std::string_view Name() const {
        return replacement.empty() ? std::string_view(bytes.data(), static_cast<std::size_t>(size))
                                   : replacement;
    }
};

// Cleans name as the game does; fates (as long as name) gets the fate of each byte.
CleanedName CleanQuake3Name(Quake3Cleaner cleaner, std::string_view name,
                            std::span<CleanFate> fates);

}  // namespace glyphwick
