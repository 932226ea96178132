#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace glyphwick {

// The items of the Game menu, in menu order.
enum class ModeItem {
    kQuakeWorld,
    kQuakeWorldMod,
    kQuake2,
    kRivCtfVikingServerMod,
    kHexen2,
    kHexen2Mod,
    kIcq,
    kQuake3Arena,
    kStarCraft,
    kUnrealTournament,
    // The Quake III-engine games played today, after a separator of their own.
    kOpenArena,
    kIoquake3,
    kDarkPlaces,
    kEtLegacy,
    kUrbanTerror,
};

// The first of the items that follow the separator at the end of the game list.
inline constexpr ModeItem kFirstCurrentGame = ModeItem::kOpenArena;

struct ModeItemInfo {
    ModeItem item;
    std::string_view object_name;  // the menu item's name
    std::string_view submenu;      // object name of its sub-menu; empty for a plain item
    std::string_view submenu_caption;
    std::string_view caption;
    std::string_view mode_line;
};

inline constexpr std::array<ModeItemInfo, 15> kModeItems = {{
    {ModeItem::kQuakeWorld, "QuakeWorld", "LoadQuakeWorld", "QuakeWorld (Quake)", "QuakeWorld",
     "Mode: Quake (1)/QuakeWorld"},
    {ModeItem::kQuakeWorldMod, "QuakeWorldMOD", "LoadQuakeWorld", "QuakeWorld (Quake)",
     "QuakeWorld MOD", "Mode: Quake (1)/QuakeWorld MOD"},
    {ModeItem::kQuake2, "Quake2", "LoadQ2", "Quake II", "Quake2", "Mode: Quake2 (ASCII Standard)"},
    {ModeItem::kRivCtfVikingServerMod, "RivCTFandVikingServerMOD", "LoadQ2", "Quake II",
     "RivCTF/Viking Server MOD", "Mode: Quake2 (Hexadecimal Standard) RivCTF & Viking Server MOD"},
    {ModeItem::kHexen2, "Hexen2", "LoadHexen2", "Hexen II", "Hexen II", "Mode: Hexen II"},
    {ModeItem::kHexen2Mod, "Hexen2MOD", "LoadHexen2", "Hexen II", "Hexen II MOD",
     "Mode: Hexen II MOD"},
    {ModeItem::kIcq, "ICQ", "", "", "ICQ", "Mode: ICQ (Instant Messenger Software)"},
    {ModeItem::kQuake3Arena, "Q3A", "", "", "Quake3: Arena/Q3Demo", "Mode: Quake III: Arena"},
    {ModeItem::kStarCraft, "StarCraft", "", "", "StarCraft", "Mode: StarCraft"},
    {ModeItem::kUnrealTournament, "UnrealTournament", "", "", "Unreal Tournament",
     "Mode: Unreal Tournament"},
    {ModeItem::kOpenArena, "OpenArena", "", "", "OpenArena", "Mode: OpenArena"},
    {ModeItem::kIoquake3, "Ioquake3", "", "", "ioquake3/Quake3e", "Mode: ioquake3/Quake3e"},
    {ModeItem::kDarkPlaces, "DarkPlaces", "", "", "DarkPlaces (Xonotic)",
     "Mode: DarkPlaces (Xonotic)"},
    {ModeItem::kEtLegacy, "ETLegacy", "", "", "Enemy Territory: Legacy",
     "Mode: Enemy Territory: Legacy"},
    {ModeItem::kUrbanTerror, "UrbanTerror", "", "", "Urban Terror", "Mode: Urban Terror"},
}};

const ModeItemInfo& InfoOf(ModeItem item);

// The Quake III Arena colour list, in list order (not the order of the digits).
struct ColorEntry {
    std::string_view name;  // English; the window shows it translated
    std::string_view code;
    std::string_view bitmap;  // relative to the data folder
};

inline constexpr std::array<ColorEntry, 8> kColorList = {{
    {QT_TRANSLATE_NOOP("ColorList", "White"), "^7", "q3a/q3-white.bmp"},
    {QT_TRANSLATE_NOOP("ColorList", "Red"), "^1", "q3a/q3-red.bmp"},
    {QT_TRANSLATE_NOOP("ColorList", "Black"), "^0", "q3a/q3-black.bmp"},
    {QT_TRANSLATE_NOOP("ColorList", "Magenta"), "^6", "q3a/q3-magenta.bmp"},
    {QT_TRANSLATE_NOOP("ColorList", "Green"), "^2", "q3a/q3-green.bmp"},
    {QT_TRANSLATE_NOOP("ColorList", "Yellow"), "^3", "q3a/q3-yellow.bmp"},
    {QT_TRANSLATE_NOOP("ColorList", "Blue"), "^4", "q3a/q3-blue.bmp"},
    {QT_TRANSLATE_NOOP("ColorList", "Cyan"), "^5", "q3a/q3-cyan.bmp"},
}};

// Charset bitmaps of the modes, relative to the data folder.
inline constexpr std::string_view kQuake3WhiteBitmap = "q3a/q3-white.bmp";
inline constexpr std::string_view kQuakeWorldBitmap = "qw/quakeworld.bmp";
inline constexpr std::string_view kQuake2Bitmap = "q2/quake2.bmp";
inline constexpr std::string_view kHexen2Bitmap = "hex/hexen.bmp";
inline constexpr std::string_view kGenericBitmap = "generic/ascii.bmp";

// What the Quake-family and Quake III Arena modes wrap the name in.
inline constexpr std::string_view kNamePrefix = "name \"";
inline constexpr std::string_view kNameSuffix = "\" //GWK G2 v4.26";
inline constexpr std::string_view kHexNameSuffix = "\"u //GWK G2 v4.26";

}  // namespace glyphwick
