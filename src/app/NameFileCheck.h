#pragma once

#include <QString>
#include <optional>

#include "games/ModeCatalog.h"

namespace glyphwick {

// glyphwick --check: the name check of the name line of a saved name or a config, without a
// window, for scripts and server admins.
struct NameFileCheck {
    // The exit codes, as --help lists them.
    enum Code {
        kClean = 0,
        kWarnings = 1,
        kBreaksLine = 2,  // the game ends the quoted name early: the rest runs as commands
        kError = 3,       // no file, unreadable, no name line, no game reads it, a bad argument
    };
    int code = kClean;
    QString out;  // one finding per line
    QString err;  // why the file could not be checked, or which of several games was taken

    // The last name line of the file (the one the game keeps), checked for the engines of
    // game, or else of the mode that reopening the file would take.
    static NameFileCheck Run(const QString& path, std::optional<ModeItem> game);
};

}  // namespace glyphwick
