#include "editor/NameEditor.h"

#include <QCoreApplication>
#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

#include "platform/Services.h"

namespace glyphwick {

NameEditor::NameEditor(Services& services) : services_(services) {}

const NameSlot& NameEditor::Slot(int n) const {
    assert(n >= 1 && n <= kSlotCount);
    return state_.name_slots[static_cast<std::size_t>(n - 1)];
}

NameSlot& NameEditor::MutableSlot(int n) {
    assert(n >= 1 && n <= kSlotCount);
    return state_.name_slots[static_cast<std::size_t>(n - 1)];
}

void NameEditor::SetGlyph(QPoint origin, std::string text) {
    state_.glyph_origin = origin;
    state_.glyph_text = std::move(text);
}

void NameEditor::ClickCell(int n) {
    if (n < 0 || n >= CharsetBitmap::kCellCount) {
        return;
    }
    SetGlyph(CharsetBitmap::CellOrigin(n), state_.mode.glyph_table[static_cast<std::size_t>(n)]);
    PlaceGlyph();
}

void NameEditor::PlaceGlyph() {
    if (state_.slot_cursor >= kSlotCount) {
        state_.slot_cursor = kSlotCount;
    }
    NameSlot& slot = MutableSlot(state_.slot_cursor);
    state_.mode.charset.CopyGlyph(state_.glyph_origin, slot.glyph);
    slot.cell = state_.glyph_origin.y() / CharsetBitmap::kCellSize * 16 +
                state_.glyph_origin.x() / CharsetBitmap::kCellSize;
    slot.art = state_.mode.art;
    slot.tint = state_.mode.tint;

    switch (state_.mode.game_kind) {
        case GameKind::kQuake3Arena:
            slot.text.clear();
            state_.mode.format->AppendSlotText(state_.mode.color_code, state_.glyph_text,
                                               slot.text);
            break;
        case GameKind::kOther:
            slot.text.clear();
            state_.mode.format->AppendSlotText({}, state_.glyph_text, slot.text);
            break;
        default:
            services_.ShowText(
                QCoreApplication::translate("NameEditor", "ERROR - Could not determine game."));
            break;
    }

    ++state_.slot_cursor;
    // Composed into the shown texts' own buffers: a click allocates nothing once they are big
    // enough.
    ComposeRawSource(state_.raw_source_text);
    ComposeCommandLine(state_.mode, state_.raw_source_text, state_.command_line_text);
}

void NameEditor::PlaceBlank() {
    if (state_.slot_cursor >= kSlotCount) {
        state_.slot_cursor = kSlotCount;
    }
    MutableSlot(state_.slot_cursor) = NameSlot{};
    ++state_.slot_cursor;
    ComposeRawSource(state_.raw_source_text);
    ComposeCommandLine(state_.mode, state_.raw_source_text, state_.command_line_text);
}

void NameEditor::RedrawGlyphs() {
    if (!glyph_source_) {
        return;
    }
    // A name holds few colours: each charset is asked for once.
    struct Drawn {
        int art;
        std::uint32_t tint;
        std::optional<CharsetBitmap> charset;
    };
    std::vector<Drawn> drawn;
    for (NameSlot& slot : state_.name_slots) {
        if (slot.cell < 0 || slot.glyph.isNull()) {
            continue;
        }
        auto it = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            return d.art == slot.art && d.tint == slot.tint;
        });
        if (it == drawn.end()) {
            it = drawn.insert(drawn.end(),
                              {slot.art, slot.tint, glyph_source_(slot.art, slot.tint)});
        }
        if (it->charset) {
            it->charset->CopyGlyph(CharsetBitmap::CellOrigin(slot.cell), slot.glyph);
        }
    }
}

QImage NameEditor::DrawnGlyph(int cell, int art, std::uint32_t tint) const {
    QImage glyph;
    if (cell < 0 || cell >= CharsetBitmap::kCellCount) {
        return glyph;
    }
    if (glyph_source_) {
        if (const std::optional<CharsetBitmap> charset = glyph_source_(art, tint)) {
            charset->CopyGlyph(CharsetBitmap::CellOrigin(cell), glyph);
            return glyph;
        }
    }
    if (art == state_.mode.art && tint == state_.mode.tint) {
        state_.mode.charset.CopyGlyph(CharsetBitmap::CellOrigin(cell), glyph);
    }
    return glyph;
}

void NameEditor::NewName() {
    state_.raw_source_text.clear();
    state_.command_line_text = state_.mode.command_prefix + state_.mode.command_suffix;
    state_.slot_cursor = 1;
    state_.name_slots.fill(NameSlot{});
}

void NameEditor::DeleteCharacter() {
    // Past the end the cursor stands behind slot 25, the slot the next glyph would
    // overwrite, so that is the one emptied.
    const int n = state_.slot_cursor > kSlotCount ? kSlotCount : state_.slot_cursor;
    MutableSlot(n) = NameSlot{};
}

void NameEditor::SelectSlot(int n) {
    if (n < 1 || n > kSlotCount) {
        return;
    }
    state_.slot_cursor = n;
}

void NameEditor::ChangeFormat(const NameFormat& from, const NameFormat& to) {
    std::string old_glyph;
    std::string new_glyph;
    for (NameSlot& slot : state_.name_slots) {
        if (slot.cell < 0) {
            continue;
        }
        const std::string& glyph_text =
            state_.mode.glyph_table[static_cast<std::size_t>(slot.cell)];
        old_glyph.clear();
        from.AppendSlotText({}, glyph_text, old_glyph);
        new_glyph.clear();
        to.AppendSlotText({}, glyph_text, new_glyph);
        const std::string_view text = slot.text;
        // One form's bytes may end the other's (0x80 ends U+E080 in UTF-8): the longer decides.
        const bool in_new = text.ends_with(new_glyph);
        if (!text.ends_with(old_glyph) || (in_new && new_glyph.size() >= old_glyph.size())) {
            continue;
        }
        const std::string colour(text.substr(0, text.size() - old_glyph.size()));
        slot.text = colour + new_glyph;
    }
    state_.mode.format = &to;
    ComposeRawSource(state_.raw_source_text);
    ComposeCommandLine(state_.mode, state_.raw_source_text, state_.command_line_text);
}

std::string NameEditor::RawSource() const {
    std::string raw;
    ComposeRawSource(raw);
    return raw;
}

void NameEditor::ComposeRawSource(std::string& raw) const {
    std::size_t size = 0;
    for (const NameSlot& slot : state_.name_slots) {
        size += slot.text.size();
    }
    raw.resize(size);
    char* out = raw.data();
    for (const NameSlot& slot : state_.name_slots) {
        for (const char c : slot.text) {  // one to five bytes: a call to memcpy costs more
            *out++ = c;
        }
    }
    while (size > 0 && raw[size - 1] == ' ') {
        --size;
    }
    raw.resize(size);
}

std::string NameEditor::CommandLine() const {
    std::string line;
    ComposeCommandLine(state_.mode, RawSource(), line);
    return line;
}

void NameEditor::ComposeCommandLine(const ModeValues& mode, std::string_view raw,
                                    std::string& out) {
    out.clear();
    mode.format->AppendCommand(mode.command_prefix, raw, mode.command_suffix, out);
}

}  // namespace glyphwick
