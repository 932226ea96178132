/*
 * Follows the editor's config line through the server model of its mode, decodes what the server
 * keeps with the mode's codec, and fills the shown slots in order.
 */
#include "check/OthersSeeIt.h"

#include "names/NameCodec.h"

namespace glyphwick {

std::optional<OthersSeeIt> AsOthersSeeIt(const NameEditor& editor, std::string_view line) {
    const ModeValues& mode = editor.Mode();
    const std::optional<Engine> engine = OthersSeeEngine(EngineSet::FromBits(mode.name_engines));
    const auto* codec = dynamic_cast<const NameCodec*>(mode.format);
    if (!engine || codec == nullptr) {
        return std::nullopt;
    }
    std::optional<NamePath> path = FollowNameLine(*engine, line);
    if (!path) {
        return std::nullopt;
    }
    OthersSeeIt seen{*engine, std::move(*path), {}};
    if (seen.path.fate != NamePath::Fate::kKept) {
        return seen;
    }
    const DecodedName decoded = codec->Decode(seen.path.server);
    // The tint starts white for a codec with colours and as the mode's own otherwise, then carries
    // from slot to slot until a colour code changes it.
    std::uint32_t tint = codec->HasColours() ? 0xFFFFFF : mode.tint;
    std::size_t at = 0;
    for (const CodedSlot& coded : decoded.read) {
        if (at == seen.shown.size()) {
            break;
        }
        if (const std::optional<CodeColour> colour = codec->ColourOf(coded.colour)) {
            tint = colour->rgb;
        }
        NameSlot& slot = seen.shown[at++];
        // The slot is already counted, so a negative cell leaves a gap here and later glyphs keep
        // their places.
        if (coded.cell < 0) {
            continue;
        }
        slot.cell = coded.cell;
        slot.art = mode.art;
        slot.tint = tint;
        slot.text = codec->SlotText(coded);
        slot.glyph = editor.DrawnGlyph(coded.cell, mode.art, tint);
    }
    return seen;
}

}  // namespace glyphwick
