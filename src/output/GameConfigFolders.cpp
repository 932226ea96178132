#include "output/GameConfigFolders.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace glyphwick {

namespace {

enum class Base { kHome, kRoamingAppData, kDocuments };

struct ConfigFolder {
    GameFamily game;
    Base base;
    const char* relative;
};

// In the order the sidebar lists them: the home folder's first, then Windows'.
constexpr std::array<ConfigFolder, 12> kConfigFolders = {{
    {GameFamily::kQuake3Arena, Base::kHome, ".config/Quake3/baseq3"},  // ioquake3
    {GameFamily::kQuake3Arena, Base::kHome, ".q3a/baseq3"},            // ioquake3, older releases
    {GameFamily::kQuake3Arena, Base::kHome,
     "Library/Application Support/Quake3/baseq3"},                             // ioquake3 on macOS
    {GameFamily::kQuake3Arena, Base::kHome, ".local/share/OpenArena/baseoa"},  // OpenArena
    {GameFamily::kQuake3Arena, Base::kHome, ".openarena/baseoa"},  // OpenArena, older releases
    {GameFamily::kQuake, Base::kHome, ".ezquake"},                 // ezQuake (QuakeWorld)
    {GameFamily::kQuake, Base::kHome, ".quakespasm/id1"},          // Quakespasm (Quake 1)
    {GameFamily::kQuake2, Base::kHome, ".yq2/baseq2"},             // Yamagi Quake II
    {GameFamily::kHexen2, Base::kHome, ".hexen2/data1"},           // uHexen2
    {GameFamily::kQuake3Arena, Base::kRoamingAppData, "Quake3/baseq3"},
    {GameFamily::kQuake, Base::kDocuments, "ezQuake"},
    {GameFamily::kQuake2, Base::kDocuments, "YamagiQ2/baseq2"},
}};

QStringList Candidates(std::optional<GameFamily> game, const QString& home,
                       const QString& roaming_app_data, const QString& documents) {
    QStringList list;
    for (const ConfigFolder& folder : kConfigFolders) {
        const QString& base = folder.base == Base::kHome             ? home
                              : folder.base == Base::kRoamingAppData ? roaming_app_data
                                                                     : documents;
        if (base.isEmpty() || (game && folder.game != *game)) {
            continue;
        }
        list.append(QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(folder.relative)));
    }
    return list;
}

}  // namespace

QStringList GameConfigFolderCandidates(const QString& home, const QString& roaming_app_data,
                                       const QString& documents) {
    return Candidates(std::nullopt, home, roaming_app_data, documents);
}

QStringList GameConfigFolderCandidatesOf(GameFamily game, const QString& home,
                                         const QString& roaming_app_data,
                                         const QString& documents) {
    return Candidates(game, home, roaming_app_data, documents);
}

std::optional<GameFamily> ConfigGameOf(ModeItem item) {
    switch (item) {
        case ModeItem::kQuake3Arena:
            return GameFamily::kQuake3Arena;
        case ModeItem::kQuakeWorld:
        case ModeItem::kQuakeWorldMod:
            return GameFamily::kQuake;
        case ModeItem::kQuake2:
        case ModeItem::kRivCtfVikingServerMod:
            return GameFamily::kQuake2;
        case ModeItem::kHexen2:
        case ModeItem::kHexen2Mod:
            return GameFamily::kHexen2;
        case ModeItem::kIcq:
        case ModeItem::kStarCraft:
        case ModeItem::kUnrealTournament:
            return std::nullopt;
    }
    return std::nullopt;
}

QStringList ExistingFolders(const QStringList& candidates) {
    QStringList existing;
    for (const QString& dir : candidates) {
        if (QFileInfo(dir).isDir() && !existing.contains(dir)) {
            existing.append(dir);
        }
    }
    return existing;
}

}  // namespace glyphwick
