/*
 * Builds the list of folders where games may keep their configs, then cuts it down to those that
 * exist. GameConfigFolderCandidates just joins text and does not touch the disk; ExistingFolders
 * does the looking, so it has to run again to notice a folder made later. The order of the
 * candidates is kept.
 */
#include "output/GameConfigFolders.h"

#include <QDir>
#include <QFileInfo>

namespace glyphwick {

namespace {

void AddUnder(QStringList& list, const QString& base, std::initializer_list<const char*> paths) {
    // An empty base would turn the entries into paths from the root, such as "/.ezquake".
    if (base.isEmpty()) {
        return;
    }
    for (const char* relative : paths) {
        // cleanPath folds doubled slashes: "/home/me/" and ".ezquake" give "/home/me/.ezquake".
        list.append(QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(relative)));
    }
}

}  // namespace

QStringList GameConfigFolderCandidates(const QString& home, const QString& roaming_app_data,
                                       const QString& documents) {
    QStringList list;
    // Linux and macOS places are listed together with no platform test; those this machine does
    // not have drop out in ExistingFolders.
    AddUnder(list, home,
             {
                 ".config/Quake3/baseq3",                      // ioquake3
                 ".q3a/baseq3",                                // ioquake3, older releases
                 "Library/Application Support/Quake3/baseq3",  // ioquake3 on macOS
                 ".local/share/OpenArena/baseoa",              // OpenArena
                 ".openarena/baseoa",                          // OpenArena, older releases
                 ".ezquake",                                   // ezQuake (QuakeWorld)
                 ".quakespasm/id1",                            // Quakespasm (Quake 1)
                 ".yq2/baseq2",                                // Yamagi Quake II
                 ".hexen2/data1",                              // uHexen2
                 ".xonotic/data",                              // Xonotic (DarkPlaces)
                 "Library/Application Support/xonotic/data",   // Xonotic on macOS
                 ".darkplaces/id1",                            // DarkPlaces
                 ".etlegacy/legacy",                           // Enemy Territory: Legacy
                 ".etlegacy/etmain",                           // ET: Legacy, without a mod
                 ".q3a/q3ut4",                                 // Urban Terror
             });
    AddUnder(list, roaming_app_data, {"Quake3/baseq3"});
    AddUnder(list, documents, {"ezQuake", "YamagiQ2/baseq2", "ETLegacy/legacy"});
    return list;
}

QStringList ExistingFolders(const QStringList& candidates) {
    QStringList existing;
    for (const QString& dir : candidates) {
        // contains compares the text of the paths, so one folder reached by two spellings or
        // through a link is listed twice.
        if (QFileInfo(dir).isDir() && !existing.contains(dir)) {
            existing.append(dir);
        }
    }
    return existing;
}

}  // namespace glyphwick
