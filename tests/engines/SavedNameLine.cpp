/*
 * Puts a line end before and after the command that saves a name, so that it stands on a line of
 * its own.
 */
#include "engines/EngineHarness.h"
#include "output/NameFileFormat.h"
#include "support/EngineNameTables.h"

namespace glyphwick::engines {

std::string SavedNameLine(std::string_view name) {
    return std::string(kLineEnd) + SavedNameCommand(name) + std::string(kLineEnd);
}

}  // namespace glyphwick::engines
