#pragma once

#include <QString>

namespace glyphwick {

// The folder that holds the charset folders (q3a, qw, q2, hex, generic) and the help page:
// beside the executable (build tree, portable copy), else share/glyphwick next to the
// executable's bin folder (installed). Falls back to the executable's folder.
QString FindDataDirectory(const QString& executable_dir);

// The same, for the running program.
QString DataDirectory();

}  // namespace glyphwick
