/*
 * Holds the colour tables of the games and the lookups that lead to them. A mode goes through
 * ColourSetOf to a colour set, and ColoursOf turns that set into its table; the Quake charsets
 * stand apart, with two halves and a gold that carry no code. All the tables are compile-time
 * constants, so the spans and references handed out stay valid for the whole run. The names are
 * only marked for translation here, so code that shows them has to translate them in the
 * "GameColours" context.
 */
#include "games/GameColours.h"

#include <QtGlobal>
#include <array>

#include "games/Oklab.h"

namespace glyphwick {

namespace {

// ioquake3 and Quake3e read "^" and a letter or digit as colour (c - '0') & 7 of this table
// (code/qcommon/q_shared.h ColorIndex, q_math.c g_color_table); Urban Terror's engine is
// ioquake3 with the same table (FrozenSand/ioq3-for-UrbanTerror-4 code/qcommon/q_shared.h).
constexpr std::array<GameColour, 8> kIoquake3 = {{
    {QT_TRANSLATE_NOOP("GameColours", "Black"), "^0", 0x000000},
    {QT_TRANSLATE_NOOP("GameColours", "Red"), "^1", 0xFF0000},
    {QT_TRANSLATE_NOOP("GameColours", "Green"), "^2", 0x00FF00},
    {QT_TRANSLATE_NOOP("GameColours", "Yellow"), "^3", 0xFFFF00},
    {QT_TRANSLATE_NOOP("GameColours", "Blue"), "^4", 0x0000FF},
    {QT_TRANSLATE_NOOP("GameColours", "Cyan"), "^5", 0x00FFFF},
    {QT_TRANSLATE_NOOP("GameColours", "Magenta"), "^6", 0xFF00FF},
    {QT_TRANSLATE_NOOP("GameColours", "White"), "^7", 0xFFFFFF},
}};

// OpenArena's game code adds "^8", orange (1, 0.43, 0).
constexpr std::array<GameColour, 9> kOpenArena = {{
    {QT_TRANSLATE_NOOP("GameColours", "Black"), "^0", 0x000000},
    {QT_TRANSLATE_NOOP("GameColours", "Red"), "^1", 0xFF0000},
    {QT_TRANSLATE_NOOP("GameColours", "Green"), "^2", 0x00FF00},
    {QT_TRANSLATE_NOOP("GameColours", "Yellow"), "^3", 0xFFFF00},
    {QT_TRANSLATE_NOOP("GameColours", "Blue"), "^4", 0x0000FF},
    {QT_TRANSLATE_NOOP("GameColours", "Cyan"), "^5", 0x00FFFF},
    {QT_TRANSLATE_NOOP("GameColours", "Magenta"), "^6", 0xFF00FF},
    {QT_TRANSLATE_NOOP("GameColours", "White"), "^7", 0xFFFFFF},
    {QT_TRANSLATE_NOOP("GameColours", "Orange"), "^8", 0xFF6E00},
}};

// DarkPlaces (DarkPlacesEngine/DarkPlaces gl_draw.c string_colors): "^8" is white at half
// opacity and "^9" 50 % grey, both drawn over black as the same grey; any other colour is
// "^xRGB".
constexpr std::array<GameColour, 10> kDarkPlaces = {{
    {QT_TRANSLATE_NOOP("GameColours", "Black"), "^0", 0x000000},
    {QT_TRANSLATE_NOOP("GameColours", "Red"), "^1", 0xFF0000},
    {QT_TRANSLATE_NOOP("GameColours", "Green"), "^2", 0x00FF00},
    {QT_TRANSLATE_NOOP("GameColours", "Yellow"), "^3", 0xFFFF00},
    {QT_TRANSLATE_NOOP("GameColours", "Blue"), "^4", 0x0000FF},
    {QT_TRANSLATE_NOOP("GameColours", "Cyan"), "^5", 0x00FFFF},
    {QT_TRANSLATE_NOOP("GameColours", "Magenta"), "^6", 0xFF00FF},
    {QT_TRANSLATE_NOOP("GameColours", "White"), "^7", 0xFFFFFF},
    {QT_TRANSLATE_NOOP("GameColours", "Half white"), "^8", 0x808080},
    {QT_TRANSLATE_NOOP("GameColours", "Grey"), "^9", 0x808080},
}};

// Enemy Territory: Legacy (etlegacy/etlegacy src/qcommon/q_math.c g_color_table, q_shared.h
// ColorIndex (c - '0') & 31): 32 colours, "^0" to "^O". Colour 11 is written "^[" rather
// than "^;": the engine takes both, and a ';' in the name makes the client leave it out of
// its userinfo.
constexpr std::array<GameColour, 32> kEtLegacy = {{
    {QT_TRANSLATE_NOOP("GameColours", "Black"), "^0", 0x000000},
    {QT_TRANSLATE_NOOP("GameColours", "Red"), "^1", 0xFF0000},
    {QT_TRANSLATE_NOOP("GameColours", "Green"), "^2", 0x00FF00},
    {QT_TRANSLATE_NOOP("GameColours", "Yellow"), "^3", 0xFFFF00},
    {QT_TRANSLATE_NOOP("GameColours", "Blue"), "^4", 0x0000FF},
    {QT_TRANSLATE_NOOP("GameColours", "Cyan"), "^5", 0x00FFFF},
    {QT_TRANSLATE_NOOP("GameColours", "Purple"), "^6", 0xFF00FF},
    {QT_TRANSLATE_NOOP("GameColours", "White"), "^7", 0xFFFFFF},
    {QT_TRANSLATE_NOOP("GameColours", "Orange"), "^8", 0xFF8000},
    {QT_TRANSLATE_NOOP("GameColours", "Medium grey"), "^9", 0x808080},
    {QT_TRANSLATE_NOOP("GameColours", "Light grey"), "^:", 0xBFBFBF},
    {QT_TRANSLATE_NOOP("GameColours", "Light grey 2"), "^[", 0xBFBFBF},
    {QT_TRANSLATE_NOOP("GameColours", "Medium green"), "^<", 0x008000},
    {QT_TRANSLATE_NOOP("GameColours", "Medium yellow"), "^=", 0x808000},
    {QT_TRANSLATE_NOOP("GameColours", "Medium blue"), "^>", 0x000080},
    {QT_TRANSLATE_NOOP("GameColours", "Medium red"), "^?", 0x800000},
    {QT_TRANSLATE_NOOP("GameColours", "Medium orange"), "^@", 0x804000},
    {QT_TRANSLATE_NOOP("GameColours", "Light orange"), "^A", 0xFF9919},
    {QT_TRANSLATE_NOOP("GameColours", "Medium cyan"), "^B", 0x008080},
    {QT_TRANSLATE_NOOP("GameColours", "Medium purple"), "^C", 0x800080},
    {QT_TRANSLATE_NOOP("GameColours", "Sky blue"), "^D", 0x0080FF},
    {QT_TRANSLATE_NOOP("GameColours", "Violet"), "^E", 0x8000FF},
    {QT_TRANSLATE_NOOP("GameColours", "Steel blue"), "^F", 0x3399CC},
    {QT_TRANSLATE_NOOP("GameColours", "Pale green"), "^G", 0xCCFFCC},
    {QT_TRANSLATE_NOOP("GameColours", "Dark green"), "^H", 0x006633},
    {QT_TRANSLATE_NOOP("GameColours", "Crimson"), "^I", 0xFF0033},
    {QT_TRANSLATE_NOOP("GameColours", "Dark red"), "^J", 0xB31A1A},
    {QT_TRANSLATE_NOOP("GameColours", "Brown"), "^K", 0x993300},
    {QT_TRANSLATE_NOOP("GameColours", "Ochre"), "^L", 0xCC9933},
    {QT_TRANSLATE_NOOP("GameColours", "Olive"), "^M", 0x999933},
    {QT_TRANSLATE_NOOP("GameColours", "Pale yellow"), "^N", 0xFFFFBF},
    {QT_TRANSLATE_NOOP("GameColours", "Light yellow"), "^O", 0xFFFF80},
}};

// The order is fixed: NearerQuakeBrown takes entry 0 as white and entry 1 as brown.
constexpr std::array<GameColour, 2> kQuakeHalves = {{
    {QT_TRANSLATE_NOOP("GameColours", "White"), "", 0xD4CAB6},
    {QT_TRANSLATE_NOOP("GameColours", "Brown"), "", 0xBB6C41},
}};

}  // namespace

// The span looks at the static array itself, so nothing is copied and the order is white, then
// brown.
std::span<const GameColour> QuakeHalves() {
    return kQuakeHalves;
}

// Converts the colour to OKLab and compares its distances to the two halves. The brown entry
// itself, 0xBB6C41, has distance 0 to brown and gives true; the white entry, 0xD4CAB6, gives
// false.
bool NearerQuakeBrown(std::uint32_t rgb) {
    // The two reference colours are converted on the first call and then kept, so later calls
    // convert only their argument. C++ makes this initialization happen once even when several
    // threads call.
    static const Oklab white = ToOklab(kQuakeHalves[0].rgb);
    static const Oklab brown = ToOklab(kQuakeHalves[1].rgb);
    const Oklab colour = ToOklab(rgb);
    // The comparison is strict, so a colour equally far from both counts as white.
    return OklabDistance(colour, brown) < OklabDistance(colour, white);
}

// The entry has static storage, so the returned reference outlives the call. It is separate from
// QuakeHalves, whose entries stand for the two halves and nothing else.
const GameColour& QuakeGold() {
    // The mean ink of the gold digits in the built-in QuakeWorld charset.
    static constexpr GameColour kGold = {QT_TRANSLATE_NOOP("GameColours", "Gold"), "", 0xE6B849};
    return kGold;
}

// Each array becomes a span of its own length, so callers can loop over tables of 8, 9, 10 or 32
// colours alike.
std::span<const GameColour> ColoursOf(ColourSet set) {
    // There is no default case, which lets the compiler warn when a colour set is added without a
    // table.
    switch (set) {
        // With the & 7 rule eight entries are enough for each digit: '8' gives 8 & 7 = 0, which is
        // black again.
        case ColourSet::kIoquake3:
            return kIoquake3;
        case ColourSet::kOpenArena:
            return kOpenArena;
        case ColourSet::kDarkPlaces:
            return kDarkPlaces;
        // The entry's position is its colour number. For "^[" that is 91 - 48 = 43 and 43 & 31 =
        // 11, the same slot that ';' reaches with 59 - 48 = 11.
        case ColourSet::kEtLegacy:
            return kEtLegacy;
    }
    // Reached only with a value that is not one of the enumerators; the empty span makes a loop
    // over it do nothing.
    return {};
}

// The result has to be tested before it goes on to ColoursOf, because modes without a set give
// nullopt.
std::optional<ColourSet> ColourSetOf(ModeItem item) {
    switch (item) {
        case ModeItem::kOpenArena:
            return ColourSet::kOpenArena;
        case ModeItem::kIoquake3:
        // Urban Terror shares ioquake3's set, so both modes get the eight colours "^0" to "^7".
        case ModeItem::kUrbanTerror:
            return ColourSet::kIoquake3;
        case ModeItem::kDarkPlaces:
            return ColourSet::kDarkPlaces;
        case ModeItem::kEtLegacy:
            return ColourSet::kEtLegacy;
        // A mode item added later lands here without a compiler warning and has no colours until
        // it gets a case.
        default:
            return std::nullopt;
    }
}

}  // namespace glyphwick
