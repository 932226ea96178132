// One libFuzzer target per reader of the games' files, chosen at build time by
// GLYPHWICK_FUZZ_READER: the reader must never read outside its input, never allocate for a
// size it has not checked, and always say why it refused; whatever it accepts must be whole.
#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "fonts/GameFont.h"
#include "gamedata/PakArchive.h"
#include "gamedata/PcxImage.h"
#include "gamedata/Pk3Archive.h"
#include "gamedata/QuakePalette.h"
#include "gamedata/TgaImage.h"
#include "gamedata/Wad2File.h"

namespace {

using glyphwick::DataResult;

// 1 << 20 is 1,048,576 bytes, the limit handed to both archive readers for a single entry.
constexpr qint64 kMaxEntry = 1 << 20;

// Calls abort rather than assert, so the checks stay active in builds that define NDEBUG;
// libFuzzer reports the abort as a crash together with the input that caused it.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Callers return or skip when this is true, so Value() is asked for only on a result that is Ok().
template <typename T>
bool Refused(const DataResult<T>& result) {
    if (!result.Ok()) {
        Check(!result.Error().isEmpty());  // a failure always says why
        return true;
    }
    return false;
}

// The QBuffer holds its own QByteArray, so the device does not depend on the lifetime of the
// argument. The data is set first because QBuffer ignores setData() while it is open.
std::unique_ptr<QIODevice> Device(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// Only the reader of this build is called.
[[maybe_unused]] void Pak(const QByteArray& bytes) {
    DataResult<glyphwick::PakArchive> pak = glyphwick::PakArchive::Open(Device(bytes));
    if (Refused(pak)) {
        return;
    }
    for (const auto& entry : pak.Value().Entries()) {
        // The signs are checked along with the sum, since a negative part could pull a bad range
        // back inside: offset -10 with length 5 gives -5, which is below any size.
        Check(entry.offset >= 0 && entry.length >= 0 &&
              entry.offset + entry.length <= bytes.size());
        DataResult<QByteArray> data = pak.Value().Read(entry, kMaxEntry);
        if (!Refused(data)) {
            // A PAK stores its entries uncompressed, so an accepted read must equal that slice of
            // the input. Being refused is fine too, for instance for an entry longer than
            // kMaxEntry.
            Check(data.Value() == bytes.mid(entry.offset, entry.length));
        }
    }
}

[[maybe_unused]] void Pk3(const QByteArray& bytes) {
    DataResult<glyphwick::Pk3Archive> pk3 = glyphwick::Pk3Archive::Open(Device(bytes));
    if (Refused(pk3)) {
        return;
    }
    // The names are fixed, so an input gets as far as Read() only when its directory lists one of
    // them.
    for (const char* name : {"gfx/2d/bigchars.tga", "a", "a.txt"}) {
        if (pk3.Value().Contains(name)) {
            DataResult<QByteArray> data = pk3.Value().Read(name, kMaxEntry);
            if (!Refused(data)) {
                // A pk3 entry may inflate to far more than the input holds, so the result is
                // measured against the limit and not against the input's size.
                Check(data.Value().size() <= kMaxEntry);
            }
        }
    }
}

[[maybe_unused]] void Wad2(const QByteArray& bytes) {
    DataResult<glyphwick::Wad2File> wad = glyphwick::Wad2File::Parse(bytes);
    if (Refused(wad)) {
        return;
    }
    // Stays empty unless a lump of type 0x40 parses as a palette; a later one replaces an earlier
    // one. The font below falls back to a default Palette.
    std::optional<glyphwick::Palette> palette;
    for (const auto& lump : wad.Value().Lumps()) {
        const QByteArrayView data = wad.Value().Data(lump);
        Check(data.size() == lump.disk_size);
        if (lump.type == 0x40) {
            DataResult<glyphwick::Palette> parsed = glyphwick::QuakePalette::Parse(data);
            if (!Refused(parsed)) {
                palette = parsed.Value();
            }
        }
    }
    const auto* conchars = wad.Value().Find("conchars");
    // The image below claims 128 x 128 pixels at one byte each, so the lump must hold exactly
    // 16384 bytes.
    if (conchars != nullptr && conchars->disk_size == 128 * 128) {
        const glyphwick::IndexedImage glyphs{128, 128, wad.Value().Data(*conchars).toByteArray()};
        const auto font =
            glyphwick::GameFont::Indexed(glyphs, palette.value_or(glyphwick::Palette{}), 16, {0});
        Check(font.Charset(7).Surface().size() == QSize(256, 256));
    }
}

[[maybe_unused]] void Pcx(const QByteArray& bytes) {
    DataResult<glyphwick::PcxImage> pcx = glyphwick::PcxImage::Parse(bytes, 256);
    if (Refused(pcx)) {
        return;
    }
    const glyphwick::IndexedImage& image = pcx.Value().Image();
    Check(image.width >= 1 && image.height >= 1 && image.width <= 256 && image.height <= 256);
    // One index byte per pixel, without padding between rows. The width is widened before
    // multiplying, so the product is computed as qsizetype.
    Check(image.indices.size() == static_cast<qsizetype>(image.width) * image.height);
    const auto font = glyphwick::GameFont::Indexed(image, pcx.Value().Colours(), 16, {255});
    Check(font.Charset(7).Surface().size() == QSize(256, 256));
}

[[maybe_unused]] void Tga(const QByteArray& bytes) {
    DataResult<glyphwick::TgaImage> tga = glyphwick::TgaImage::Parse(bytes, 256);
    if (Refused(tga)) {
        return;
    }
    // The picture only; drawing it as a font takes the same time whatever the input, and
    // would slow the search tenfold.
    const QImage& image = tga.Value().Image();
    Check(!image.isNull() && image.width() <= 256 && image.height() <= 256);
    Check(image.format() == QImage::Format_ARGB32);
}

}  // namespace

// GLYPHWICK_FUZZ_READER expands to the name of one of the functions above. The QByteArray takes a
// copy of the fuzzer's buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    GLYPHWICK_FUZZ_READER(bytes);
    return 0;
}
