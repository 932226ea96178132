#pragma once

#include <QString>

#include "platform/Services.h"

namespace glyphwick {

// The folder every Open and Save dialog starts in: the "WinDir" environment variable, or
// empty when it is not set.
QString InitialDialogFolder();

// The Open dialog of a command that reads one existing file of a single type: titled "Open",
// opening with the filter's pattern as the file name, in InitialDialogFolder().
FileDialogRequest OpenFileRequest(const QString& description, const QString& pattern);

}  // namespace glyphwick
