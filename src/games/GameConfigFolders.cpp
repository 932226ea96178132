/*
 * Works out where the games keep their configuration. One table gives each folder as a game, a
 * base directory and a relative path, and Candidates joins the rows with the base paths it is
 * given. The candidate functions look at neither the disk nor the environment; GameConfigFoldersOf
 * supplies the real base paths for a mode. ExistingFolders is a separate step that reduces a list
 * to the directories really there. The table's order is kept throughout.
 */
#include "games/GameConfigFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>
#include <array>

namespace glyphwick {

namespace {

// Candidates treats whatever is not kHome or kRoamingAppData as documents, so a further base needs
// a branch there too.
enum class Base { kHome, kRoamingAppData, kDocuments };

// A row left out of the table is zero-initialized, which makes relative null; that is what the
// static_assert below looks for.
struct ConfigFolder {
    ConfigGame game;
    Base base;
    const char* relative;
};

// In the order the sidebar lists them: the home folder's first, then Windows'.
constexpr std::array<ConfigFolder, 19> kConfigFolders = {{
    {ConfigGame::kQuake3Arena, Base::kHome, ".config/Quake3/baseq3"},  // ioquake3
    {ConfigGame::kQuake3Arena, Base::kHome, ".q3a/baseq3"},            // ioquake3, older releases
    {ConfigGame::kQuake3Arena, Base::kHome,
     "Library/Application Support/Quake3/baseq3"},                           // ioquake3 on macOS
    {ConfigGame::kOpenArena, Base::kHome, ".local/share/OpenArena/baseoa"},  // OpenArena
    {ConfigGame::kOpenArena, Base::kHome, ".openarena/baseoa"},  // OpenArena, older releases
    {ConfigGame::kQuake, Base::kHome, ".ezquake"},               // ezQuake (QuakeWorld)
    {ConfigGame::kQuake, Base::kHome, ".quakespasm/id1"},        // Quakespasm (Quake 1)
    {ConfigGame::kQuake2, Base::kHome, ".yq2/baseq2"},           // Yamagi Quake II
    {ConfigGame::kHexen2, Base::kHome, ".hexen2/data1"},         // uHexen2
    {ConfigGame::kDarkPlaces, Base::kHome, ".xonotic/data"},     // Xonotic (DarkPlaces)
    {ConfigGame::kDarkPlaces, Base::kHome,
     "Library/Application Support/xonotic/data"},               // Xonotic on macOS
    {ConfigGame::kDarkPlaces, Base::kHome, ".darkplaces/id1"},  // DarkPlaces
    {ConfigGame::kEtLegacy, Base::kHome, ".etlegacy/legacy"},   // Enemy Territory: Legacy
    {ConfigGame::kEtLegacy, Base::kHome, ".etlegacy/etmain"},   // ET: Legacy, without a mod
    {ConfigGame::kUrbanTerror, Base::kHome, ".q3a/q3ut4"},      // Urban Terror
    {ConfigGame::kQuake3Arena, Base::kRoamingAppData, "Quake3/baseq3"},
    {ConfigGame::kQuake, Base::kDocuments, "ezQuake"},
    {ConfigGame::kQuake2, Base::kDocuments, "YamagiQ2/baseq2"},
    {ConfigGame::kEtLegacy, Base::kDocuments, "ETLegacy/legacy"},
}};
// The array's size is written by hand: a row too few would leave an empty one behind.
static_assert(std::all_of(kConfigFolders.begin(), kConfigFolders.end(),
                          [](const ConfigFolder& folder) { return folder.relative != nullptr; }));

// Without a game it takes rows of all games, otherwise only those of the given one. A game may
// have several rows and so several folders.
QStringList Candidates(std::optional<ConfigGame> game, const QString& home,
                       const QString& roaming_app_data, const QString& documents) {
    QStringList list;
    for (const ConfigFolder& folder : kConfigFolders) {
        const QString& base = folder.base == Base::kHome             ? home
                              : folder.base == Base::kRoamingAppData ? roaming_app_data
                                                                     : documents;
        // An empty base means there is no such directory here. Joined anyway, it would give a path
        // from the root such as "/Quake3/baseq3".
        if (base.isEmpty() || (game && folder.game != *game)) {
            continue;
        }
        // Cleaning removes a doubled slash when the base ends in one, so equal folders are also
        // equal strings, which the duplicate test in ExistingFolders needs.
        list.append(QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(folder.relative)));
    }
    return list;
}

}  // namespace

// With all three bases set this gives 19 paths; with only the home folder, 15.
QStringList GameConfigFolderCandidates(const QString& home, const QString& roaming_app_data,
                                       const QString& documents) {
    return Candidates(std::nullopt, home, roaming_app_data, documents);
}

// For kEtLegacy and all bases set, this gives the two folders under home and then the one under
// documents.
QStringList GameConfigFolderCandidatesOf(ConfigGame game, const QString& home,
                                         const QString& roaming_app_data,
                                         const QString& documents) {
    return Candidates(game, home, roaming_app_data, documents);
}

// Several modes can share one game's folders, as a mod does with its base game.
std::optional<ConfigGame> ConfigGameOf(ModeItem item) {
    switch (item) {
        case ModeItem::kQuake3Arena:
            return ConfigGame::kQuake3Arena;
        case ModeItem::kOpenArena:
            return ConfigGame::kOpenArena;
        // The table files ioquake3's folders under Quake III Arena, so this mode uses that game.
        case ModeItem::kIoquake3:
            return ConfigGame::kQuake3Arena;
        case ModeItem::kDarkPlaces:
            return ConfigGame::kDarkPlaces;
        case ModeItem::kEtLegacy:
            return ConfigGame::kEtLegacy;
        case ModeItem::kUrbanTerror:
            return ConfigGame::kUrbanTerror;
        case ModeItem::kQuakeWorld:
        case ModeItem::kQuakeWorldMod:
            return ConfigGame::kQuake;
        case ModeItem::kQuake2:
        case ModeItem::kRivCtfVikingServerMod:
            return ConfigGame::kQuake2;
        case ModeItem::kHexen2:
        case ModeItem::kHexen2Mod:
            return ConfigGame::kHexen2;
        // Named one by one instead of through a default, so the compiler can warn about a mode
        // that is not handled.
        case ModeItem::kIcq:
        case ModeItem::kStarCraft:
        case ModeItem::kUnrealTournament:
            return std::nullopt;
    }
    return std::nullopt;
}

// Keeps the order and drops missing paths, plain files and repeats. Repeats are found by comparing
// strings, so two spellings of one directory both stay.
QStringList ExistingFolders(const QStringList& candidates) {
    QStringList existing;
    for (const QString& dir : candidates) {
        if (QFileInfo(dir).isDir() && !existing.contains(dir)) {
            existing.append(dir);
        }
    }
    return existing;
}

// The paths returned are candidates and may not exist. A mode without a game gives an empty list.
QStringList GameConfigFoldersOf(ModeItem item) {
    const std::optional<ConfigGame> game = ConfigGameOf(item);
    if (!game) {
        return {};
    }
    // Where APPDATA is not set its value is an empty string, and Candidates then leaves out the
    // rows based on it.
    return GameConfigFolderCandidatesOf(
        *game, QDir::homePath(),
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("APPDATA")),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace glyphwick
