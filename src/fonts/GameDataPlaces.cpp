/*
 * Builds an ordered list of folders in which a game's data may lie. ForThisMachine fills in the
 * base folders of the platform, and Candidates joins them with the folder names that FoldersOf
 * gives for the game family. The paths are only put together as text: whether a folder exists is
 * not checked here, so the caller has to try them in turn.
 */
#include "fonts/GameDataPlaces.h"

#include <QDir>
#include <vector>

namespace glyphwick {

namespace {

// Where one game of a family is found; a family may hold several (Quake III and OpenArena),
// the first ones preferred.
struct KnownFolders {
    // Each list goes with one kind of base folder in GameDataPlaces: install_roots,
    // steam_libraries, app_data and home. An entry may be a path of several folders, and is read
    // as Latin-1.
    std::vector<const char*> install;
    std::vector<const char*> steam;
    std::vector<const char*> app_data;
    std::vector<const char*> home;
};

std::vector<KnownFolders> FoldersOf(GameFamily family) {
    switch (family) {
        // Two records, so every Quake III Arena folder comes before the first OpenArena one. The
        // second record repeats that of kOpenArena below, so a change to one belongs in the other
        // too.
        case GameFamily::kQuake3Arena:
            return {
                {{"quake3", "Quake III Arena", "Quake3", "ioquake3"},
                 {"Quake 3 Arena"},
                 {"Quake3"},
                 {".q3a", ".local/share/Quake3", ".config/Quake3",
                  "Library/Application Support/Quake3"}},
                {{"openarena", "OpenArena"},
                 {},
                 {"OpenArena"},
                 {".openarena", ".local/share/OpenArena", "Library/Application Support/OpenArena"}},
            };
        case GameFamily::kOpenArena:
            return {
                {{"openarena", "OpenArena"},
                 {},
                 {"OpenArena"},
                 {".openarena", ".local/share/OpenArena", "Library/Application Support/OpenArena"}},
            };
        case GameFamily::kQuake:
            return {
                {{"quake", "Quake"},
                 {"Quake", "Quake/rerelease"},
                 {},
                 {".quakespasm", ".darkplaces", ".ezquake", ".vkquake"}},
            };
        case GameFamily::kQuake2:
            return {
                {{"quake2", "Quake2", "Quake II"},
                 {"Quake 2", "Quake 2/rerelease"},
                 {},
                 {".yq2", ".q2"}},
            };
        case GameFamily::kHexen2:
            return {
                {{"hexen2", "Hexen2", "Hexen II"}, {"Hexen 2"}, {}, {".hexen2"}},
            };
    }
    // Reached only by a value outside the cases above; Candidates then returns an empty list.
    return {};
}

void AddUnder(QStringList& list, const QString& base, const std::vector<const char*>& names) {
    // Without this check an empty base would turn "quake3" into "/quake3", a folder at the root of
    // the file system.
    if (base.isEmpty()) {
        return;
    }
    for (const char* name : names) {
        list.append(QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(name)));
    }
}

}  // namespace

QStringList GameDataPlaces::Candidates(GameFamily family) const {
    QStringList list;
    for (const KnownFolders& known : FoldersOf(family)) {
        // Roots are the outer loop, so all names are tried under one root before the next:
        // /usr/share/games/quake2, then /usr/share/games/Quake2, and only later
        // /usr/local/games/quake2.
        for (const QString& root : install_roots) {
            AddUnder(list, root, known.install);
        }
        for (const QString& library : steam_libraries) {
            AddUnder(list, library, known.steam);
        }
        AddUnder(list, app_data, known.app_data);
        AddUnder(list, home, known.home);
    }
    // Keeps the first of equal paths, so the order of preference holds. The comparison is
    // case-sensitive: "quake2" and "Quake2" both stay.
    list.removeDuplicates();
    return list;
}

GameDataPlaces GameDataPlaces::ForThisMachine() {
    GameDataPlaces places;
    places.home = QDir::homePath();
    // Reads places.home when called, so home must be set first. The Windows branch makes no use of
    // it, hence maybe_unused.
    [[maybe_unused]] const auto home = [&](const char* relative) {
        return QDir::cleanPath(places.home + QLatin1Char('/') + QLatin1String(relative));
    };
#if defined(Q_OS_WIN)
    places.app_data = qEnvironmentVariable("APPDATA");
    const QString x86 = qEnvironmentVariable("ProgramFiles(x86)");
    const QString programs = qEnvironmentVariable("ProgramFiles");
    // Both variables can name the same folder, as in a 32-bit process; Candidates drops the
    // repeated paths.
    for (const QString& root : {x86, programs}) {
        if (!root.isEmpty()) {
            places.install_roots.append(QDir::fromNativeSeparators(root));
        }
    }
    places.install_roots << QStringLiteral("C:/Games") << QStringLiteral("C:/");
    if (!x86.isEmpty()) {
        places.steam_libraries.append(QDir::fromNativeSeparators(x86) +
                                      QStringLiteral("/Steam/steamapps/common"));
    }
#elif defined(Q_OS_MACOS)
    places.install_roots << QStringLiteral("/Applications") << home("Applications");
    places.steam_libraries << home("Library/Application Support/Steam/steamapps/common");
#else
    places.install_roots << QStringLiteral("/usr/share/games") << QStringLiteral("/usr/local/games")
                         << QStringLiteral("/usr/local/share/games") << QStringLiteral("/opt");
    places.steam_libraries
        << home(".steam/steam/steamapps/common") << home(".local/share/Steam/steamapps/common")
        << home(".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common");
#endif
    return places;
}

}  // namespace glyphwick
