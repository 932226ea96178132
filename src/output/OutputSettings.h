#pragma once

#include <QString>
#include <QStringList>

#include "output/LinkSettings.h"

namespace glyphwick {

// What the output commands need to know about this machine, gathered once at start-up so
// tests can supply their own.
struct OutputSettings {
    // The Notepad work files go into the first of these folders that takes them (created
    // when missing): beside the executable, else the per-user application data folder.
    QStringList work_dirs;
    // Game config folders, offered in the Save dialog's sidebar when they exist at the time.
    QStringList game_config_dirs;
    LinkSettings links;

    // For the running program; needs the application object.
    static OutputSettings ForThisProgram();
};

}  // namespace glyphwick
