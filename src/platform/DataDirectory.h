#pragma once

#include <QString>

namespace glyphwick {

// Where the installed data folder lies relative to the executable's folder, as the build was
// configured (e.g. "../share/glyphwick", or "../share/games/glyphwick" for a games layout).
QString InstalledDataPath();

// The folder that holds the charset folders (q3a, qw, q2, hex, generic) and the help page,
// the first that has them of: beside the executable (build tree, portable copy); the
// installed data folder at installed_path from the executable's folder; Contents/Resources
// of a macOS app bundle. Falls back to the executable's folder.
QString FindDataDirectory(const QString& executable_dir, const QString& installed_path);

// The same with the installed path this build was configured with.
QString FindDataDirectory(const QString& executable_dir);

// The same, for the running program.
QString DataDirectory();

}  // namespace glyphwick
