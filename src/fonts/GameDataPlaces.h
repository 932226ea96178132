#pragma once

#include <QString>
#include <QStringList>

#include "games/GameFamily.h"

namespace glyphwick {

// Where games are usually installed on this kind of machine. Empty members are skipped, so
// one list serves Linux, Windows and macOS, and tests can point everything at a folder of
// their own.
struct GameDataPlaces {
    QString home;      // the user's home folder
    QString app_data;  // %APPDATA% on Windows
    QStringList
        install_roots;  // folders that hold games by name: /usr/share/games, C:/Program Files
    QStringList steam_libraries;  // Steam's steamapps/common folders

    static GameDataPlaces ForThisMachine();

    // The folders to look for the game's data in, most likely first; the loader also looks in
    // each one's base folder (baseq3, id1, ...).
    QStringList Candidates(GameFamily family) const;
};

}  // namespace glyphwick
