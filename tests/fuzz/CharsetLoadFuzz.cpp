// Loads arbitrary bytes as a charset bitmap, the way a picture chosen through a MOD item is
// loaded, and copies every glyph out of whatever was loaded. The same bytes are loaded twice,
// with the heap handing out memory of different fill where glibc allows setting it: a pixel
// taken from memory the decoder never wrote then differs between the two maps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "editor/CharsetBitmap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

glyphwick::CharsetLoadResult LoadWithHeapFill(const std::uint8_t* data, std::size_t size,
                                              [[maybe_unused]] int fill) {
#if defined(__GLIBC__) && defined(M_PERTURB)
    mallopt(M_PERTURB, fill);
#endif
    auto loaded = glyphwick::CharsetBitmap::LoadFromData(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
#if defined(__GLIBC__) && defined(M_PERTURB)
    mallopt(M_PERTURB, 0);
#endif
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glyphwick::CharsetBitmap;
    const auto loaded = LoadWithHeapFill(data, size, 0x55);
    const auto again = LoadWithHeapFill(data, size, 0xaa);
    if (loaded.bitmap.has_value() != again.bitmap.has_value() || loaded.error != again.error ||
        loaded.damage != again.damage) {
        std::abort();  // the same bytes must always load the same way
    }
    if (!loaded.bitmap) {
        if (loaded.error.isEmpty() || !loaded.damage.isEmpty()) {
            std::abort();  // a failure must always say why, and only that
        }
        return 0;
    }
    if (!(*loaded.bitmap == *again.bitmap)) {
        std::abort();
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
