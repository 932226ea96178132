#pragma once

#include <QByteArray>
#include <QIODevice>

#include "gamedata/DataResult.h"

namespace glyphwick {

// Exactly length bytes from offset of a random-access device; fewer is an error that says
// the data ends early.
DataResult<QByteArray> ReadDeviceRange(QIODevice& device, qint64 offset, qint64 length);

// Compares two names the way the games' file systems do: ASCII letters without regard to case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace glyphwick
