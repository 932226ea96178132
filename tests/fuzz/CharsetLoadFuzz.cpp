// Loads arbitrary bytes as a charset bitmap, the way a picture chosen through a MOD item is
// loaded, and copies every glyph out of whatever was loaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "editor/CharsetBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glyphwick::CharsetBitmap;
    const auto loaded = CharsetBitmap::LoadFromData(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!loaded.bitmap) {
        if (loaded.error.isEmpty()) {
            std::abort();  // a failure must always say why
        }
        return 0;
    }
    const QImage& surface = loaded.bitmap->Surface();
    if (surface.size() != QSize(CharsetBitmap::kSize, CharsetBitmap::kSize)) {
        std::abort();
    }
    for (int n = 0; n < CharsetBitmap::kCellCount; ++n) {
        const QImage glyph = loaded.bitmap->Glyph(CharsetBitmap::CellOrigin(n));
        if (glyph.size() != QSize(16, 16)) {
            std::abort();
        }
    }
    return 0;
}
