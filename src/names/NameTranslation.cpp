/*
 * Rewrites a name from one mode's codec into another's. The source bytes are decoded to slots, and
 * each filled slot is reduced to the byte its game reads plus an RGB colour. That pair is then
 * matched to a cell and a colour code, or a charset half, of the target. Glyphs without a target
 * cell are listed and skipped, so the glyphs after them move up. When both codecs write alike, the
 * decoded slots are reused as they are; both paths end by encoding the result and mapping its
 * bytes to slots.
 */
#include "names/NameTranslation.h"

#include <optional>
#include <span>

#include "games/GameColours.h"

namespace glyphwick {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The Quake charsets' brown copies of the printable glyphs 33-126 (the brown space 0xA0 is a
// glyph of its own that no other charset has).
constexpr unsigned char kFirstBrown = 0xA1;
constexpr unsigned char kLastBrown = 0xFE;
constexpr unsigned char kHalf = 0x80;

bool IsText(const NameCodec& codec) {
    return codec.Table() == TableKind::kGeneric;
}

bool HasHalves(const NameCodec& codec) {
    return codec.Lookup().HasAlternateHalf();
}

bool PrintableAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

// Compares tables by address, not content: equal tables stored apart take the full translation.
bool WritesAlike(const NameCodec& a, const NameCodec& b) {
    return &a.Glyphs() == &b.Glyphs() && a.Codes() == b.Codes() &&
           a.Colours().data() == b.Colours().data() && a.Colours().size() == b.Colours().size();
}

// The byte a game reads for a cell.
unsigned char ByteOf(const NameCodec& codec, int cell) {
    if (codec.Table() == TableKind::kHexadecimal) {
        return static_cast<unsigned char>(cell);
    }
    return static_cast<unsigned char>(codec.Glyphs()[static_cast<std::size_t>(cell)].front());
}

// Slots whose texts take 3 and 1 bytes give slot_of 1, 1, 1, 2. The numbers count slots of coded,
// not of the source name. The final resize keeps slot_of as long as raw even if the slot texts add
// up to a different length.
void NoteBytes(const NameCodec& to, TranslatedName& out) {
    out.raw = to.Encode(out.coded);
    out.slot_of.reserve(out.raw.size());
    for (std::size_t i = 0; i < out.coded.size() && out.slot_of.size() < out.raw.size(); ++i) {
        const std::size_t size = to.SlotText(out.coded[i]).size();
        out.slot_of.insert(out.slot_of.end(), size, static_cast<std::uint8_t>(i + 1));
    }
    out.slot_of.resize(out.raw.size());
}

}  // namespace

TranslatedName TranslateName(const NameCodec& from, std::string_view raw, const NameCodec& to) {
    TranslatedName out;
    DecodedName decoded = from.Decode(raw);
    if (WritesAlike(from, to)) {
        out.coded = std::move(decoded.read);
        NoteBytes(to, out);
        return out;
    }

    const bool crosses_charsets = IsText(from) != IsText(to);
    // A slot without a code, or with one the source cannot read, keeps the colour of the slots
    // before it.
    std::string code;  // the source's colour code in force
    std::uint32_t rgb = kWhite;
    std::uint32_t nearest_of = 0xFFFFFFFFU;  // no colour yet
    std::string nearest;
    int glyph = 0;
    for (const CodedSlot& slot : decoded.read) {
        ++glyph;
        if (slot.cell < 0) {
            out.coded.push_back({});
            continue;
        }
        if (!slot.colour.empty()) {
            if (const std::optional<CodeColour> colour = from.ColourOf(slot.colour)) {
                code = slot.colour;
                rgb = colour->rgb;
            }
        }
        const unsigned char written = ByteOf(from, slot.cell);
        unsigned char byte = written;
        std::uint32_t glyph_rgb = from.HasColours() ? rgb : kWhite;
        // A brown 'A', 0xC1, becomes 0x41 with the brown half's colour, which overrides any code
        // in force.
        if (HasHalves(from) && byte >= kFirstBrown && byte <= kLastBrown) {
            byte = static_cast<unsigned char>(byte - kHalf);
            glyph_rgb = QuakeHalves()[1].rgb;
        }
        if (byte == ' ') {
            out.coded.push_back({});
            continue;
        }
        if (crosses_charsets && !PrintableAscii(byte)) {
            out.lacking.push_back({glyph, written});
            continue;
        }

        std::string to_code;
        bool exact = glyph_rgb == kWhite;
        if (to.HasColours()) {
            // The same code may name another colour in the target, so it is kept only if the RGB
            // matches too.
            const std::optional<CodeColour> same = to.ColourOf(code);
            if (same && same->rgb == glyph_rgb) {
                to_code = code;
            } else {
                // Glyphs in a row share their colour: the search in OKLab runs once for them.
                if (glyph_rgb != nearest_of) {
                    nearest_of = glyph_rgb;
                    nearest = to.NearestCode(glyph_rgb);
                }
                to_code = nearest;
            }
            exact = to.ColourOf(to_code)->rgb == glyph_rgb;
        } else if (HasHalves(to) && PrintableAscii(byte)) {
            // Blanks were handled above, so setting the high bit maps 0x21-0x7E exactly onto
            // 0xA1-0xFE.
            const bool brown = glyph_rgb != kWhite && NearerQuakeBrown(glyph_rgb);
            if (brown) {
                byte = static_cast<unsigned char>(byte | kHalf);
            }
            exact = exact || glyph_rgb == QuakeHalves()[1].rgb;
        }
        const int cell = to.Lookup().CellOf(byte);
        if (cell < 0) {
            out.lacking.push_back({glyph, written});
            continue;
        }
        // Counted only once a cell is found, so a lacking glyph is never also counted as
        // recoloured.
        if (!exact) {
            ++out.recoloured;
        }
        out.coded.push_back({cell, std::move(to_code)});
    }
    NoteBytes(to, out);
    return out;
}

}  // namespace glyphwick
