#pragma once

#include <atomic>
#include <string>

#include "platform/Services.h"

namespace glyphwick {

// Creates the key (or opens it when it exists) and closes it at once; no values are written.
// path: Windows-1252 bytes below the root, backslashes between keys. On Windows this is the
// system registry; elsewhere the registry of the Wine prefix (WINEPREFIX, else ~/.wine),
// reached through Wine's own reg tool.
// Outside Windows this waits for wine; cancel, when it becomes true, ends the wait.
RegistryResult CreateSystemRegistryKey(RegistryRoot root, const std::string& path,
                                       const std::atomic<bool>* cancel = nullptr);

}  // namespace glyphwick
