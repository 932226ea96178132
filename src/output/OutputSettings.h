#pragma once

#include <QString>
#include <QStringList>

#include "output/LinkSettings.h"

namespace glyphwick {

// What the output commands need to know about this machine, gathered once at start-up so
// tests can supply their own.
struct OutputSettings {
    // The Notepad work files go into the first of these folders that takes them (created
    // when missing): WorkFolders().
    QStringList work_dirs;
    // Game config folders, offered in the Save dialog's sidebar when they exist at the time.
    QStringList game_config_dirs;
    LinkSettings links;

    // For the running program; needs the application object.
    static OutputSettings ForThisProgram();

    // Where the work files may go, first choice first: beside the executable only when it is
    // a portable copy (its charset folders lie beside it) in a folder of the user's own, then
    // the per-user data folder app_data (when known). An installed program never writes
    // beside itself, so nothing lands in a system folder such as /usr/bin.
    static QStringList WorkFolders(const QString& executable_dir, const QString& app_data);
    // The config folders of the game of a mode (by its --game id) on this machine, first
    // choice first; none for a game without config files.
    static QStringList ConfigFoldersOfMode(const QString& mode);
};

}  // namespace glyphwick
