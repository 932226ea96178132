#pragma once

#include <QString>

namespace glyphwick {

// The folder every Open and Save dialog starts in: the "WinDir" environment variable, or
// empty when it is not set.
QString InitialDialogFolder();

}  // namespace glyphwick
