#pragma once

#include <QString>
#include <string_view>

namespace glyphwick {

// Windows-1252 bytes as the read-only boxes show them: one character per byte, with every
// control character replaced by a visible symbol (0x00-0x1F by the matching control picture,
// 0x7F by the delete symbol, the C1 controls the code page leaves unassigned by U+FFFD), so a
// tab or line feed inside a name can neither vanish nor break a single-line box.
QString VisibleText(std::string_view bytes);

}  // namespace glyphwick
