/*
 * Gives the English display name of an engine from a table that runs in the order of the Engine
 * enum. The names are only marked for translation here, so whoever shows one has to translate it.
 */
#include "check/NameEngines.h"

#include <QtGlobal>
#include <array>

namespace glyphwick {

namespace {
// Marked for translation: a few are words rather than names.
constexpr std::array<std::string_view, kEngineCount> kNames = {
    QT_TRANSLATE_NOOP("NameCheck", "Quake III Arena 1.32"),
    QT_TRANSLATE_NOOP("NameCheck", "ioquake3"),
    QT_TRANSLATE_NOOP("NameCheck", "ioquake3 servers since late 2025"),
    QT_TRANSLATE_NOOP("NameCheck", "OpenArena"),
    QT_TRANSLATE_NOOP("NameCheck", "NetQuake (WinQuake, Quakespasm)"),
    QT_TRANSLATE_NOOP("NameCheck", "DarkPlaces"),
    QT_TRANSLATE_NOOP("NameCheck", "QuakeWorld"),
    QT_TRANSLATE_NOOP("NameCheck", "mvdsv servers"),
    QT_TRANSLATE_NOOP("NameCheck", "ezQuake"),
    QT_TRANSLATE_NOOP("NameCheck", "Quake II 3.20"),
    QT_TRANSLATE_NOOP("NameCheck", "Yamagi Quake II"),
    QT_TRANSLATE_NOOP("NameCheck", "Hexen II"),
    QT_TRANSLATE_NOOP("NameCheck", "Enemy Territory: Legacy"),
    QT_TRANSLATE_NOOP("NameCheck", "Urban Terror"),
};
}  // namespace

// The enum value is the index, so a new Engine needs its name at the same position in the table.
std::string_view EngineName(Engine engine) {
    return kNames[static_cast<std::size_t>(engine)];
}

}  // namespace glyphwick
