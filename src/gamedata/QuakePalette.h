#pragma once

#include <QByteArrayView>

#include "gamedata/DataResult.h"
#include "gamedata/IndexedImage.h"

namespace glyphwick {

// A Quake-family palette lump (gfx/palette.lmp): 256 RGB triples, 768 bytes.
class QuakePalette {
  public:
    static constexpr qsizetype kSize = 768;

    static DataResult<Palette> Parse(QByteArrayView data);
    // The same triples, wherever they sit (the last 768 bytes of a PCX file).
    static Palette FromTriples(QByteArrayView triples);
};

}  // namespace glyphwick
