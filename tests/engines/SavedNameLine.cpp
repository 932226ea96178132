#include "engines/EngineHarness.h"
#include "games/ModeCatalog.h"
#include "output/NameFileFormat.h"

namespace glyphwick::engines {

std::string SavedNameLine(std::string_view name) {
    std::string line(kLineEnd);
    line += kNamePrefix;
    line += name;
    line += kNameSuffix;
    line += kSaveEndMark;
    line += kVersionMark;
    line += kLineEnd;
    return line;
}

}  // namespace glyphwick::engines
