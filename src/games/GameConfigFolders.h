#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "games/ModeCatalog.h"

namespace glyphwick {

// The games whose config folders differ; several modes can share one.
enum class ConfigGame {
    kQuake3Arena,
    kOpenArena,
    kQuake,
    kQuake2,
    kHexen2,
    kDarkPlaces,
    kEtLegacy,
    kUrbanTerror
};

// Where the games this program writes names for keep their config files, for the Save
// dialog's sidebar. Empty arguments are skipped.
//   home: the user's home folder (Linux and macOS ports)
//   roaming_app_data: %APPDATA% on Windows
//   documents: the user's Documents folder on Windows
QStringList GameConfigFolderCandidates(const QString& home, const QString& roaming_app_data,
                                       const QString& documents);

// The same for one game only.
QStringList GameConfigFolderCandidatesOf(ConfigGame game, const QString& home,
                                         const QString& roaming_app_data, const QString& documents);

// The game whose config files a mode's names go into; nullopt for games without one (ICQ,
// StarCraft, Unreal Tournament).
std::optional<ConfigGame> ConfigGameOf(ModeItem item);

// The candidates of the game a mode writes for, on this machine (its home and, on Windows,
// its roaming and Documents folders); empty for a mode without a config.
QStringList GameConfigFoldersOf(ModeItem item);

// The candidates that are folders on this machine now, in their order.
QStringList ExistingFolders(const QStringList& candidates);

}  // namespace glyphwick
