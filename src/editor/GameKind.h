#pragma once

namespace glyphwick {

// Whether a placed glyph carries a colour code. Only these two values are ever set; the
// editor reports any other as an error.
enum class GameKind : int { kQuake3Arena = 0, kOther = 1 };

}  // namespace glyphwick
