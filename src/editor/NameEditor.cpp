/*
 * Keeps a name as a row of slots and turns it into the raw name and the command line. A slot holds
 * a glyph's picture, its cell, its colour code and the text it adds to the name. Placing and
 * painting change the slots first, then ShareCodes settles which slots write their code, and only
 * then are the texts composed: that order matters, because the texts are joined from the slots'
 * texts alone. The cursor counts from 1 and stands one past the last slot once the row is full.
 * New pictures come from the mode's charset or, where one is set, from glyph_source_.
 */
#include "editor/NameEditor.h"

#include <QCoreApplication>
#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

#include "platform/Services.h"

namespace glyphwick {

namespace {

// Enough of the name before a glyph for the longest colour code.
constexpr std::size_t kTailBytes = 8;

// The slot fields the codes are shared by: NameSlot, or its text alone where the bytes are
// only counted.
struct SlotText {
    // Negative while the slot holds no glyph; ShareCodes then passes it by without changing the
    // colour in effect.
    int cell = -1;
    std::string text;
    std::string colour;
    // True while text leaves the code out because an earlier glyph set the same colour. The code
    // stays in colour, so it can be put back.
    bool shares_colour = false;
};

template <typename Slot>
std::string_view GlyphTextOf(const Slot& slot) {
    // With colour "^1", the text "^1A" gives "A". A sharing slot's text is all glyph, so nothing
    // is cut from it even if it happens to begin with the same bytes. The result is a view into
    // slot.text and ends with the next change to it.
    std::string_view text = slot.text;
    if (!slot.shares_colour && text.starts_with(slot.colour)) {
        text.remove_prefix(slot.colour.size());
    }
    return text;
}

template <typename Slot>
void SetSlotText(Slot& slot, std::string_view glyph_text, bool shares) {
    // The text is rebuilt from slot.colour, so a new colour has to be stored before this call.
    // glyph_text must not be a view into slot.text, which is cleared before glyph_text is read.
    slot.shares_colour = shares;
    slot.text.clear();
    if (!shares) {
        slot.text.append(slot.colour);
    }
    slot.text.append(glyph_text);
}

// Gives back its own code to each glyph whose colour differs from the one the glyphs before it
// set, and drops the code of a painted glyph whose colour they already set.
template <typename Slot>
void ShareCodes(const NameFormat& format, std::array<Slot, NameEditor::kSlotCount>& name_slots,
                const std::array<bool, NameEditor::kSlotCount>& painted) {
    // Views the colour of an earlier slot. That stays valid through the loop because SetSlotText
    // rewrites a slot's text but not its colour.
    std::string_view in_effect;
    bool known = false;
    // The last bytes of the name so far, where a code the glyph's bytes would complete begins.
    std::string tail;
    for (std::size_t i = 0; i < name_slots.size(); ++i) {
        Slot& slot = name_slots[i];
        if (slot.cell >= 0 && !slot.colour.empty()) {
            const std::string_view glyph = GlyphTextOf(slot);
            // A space glyph keeps its code: alone it would read as an empty slot.
            const bool can_share =
                known && in_effect == slot.colour && glyph != " " && !format.JoinsCode(tail, glyph);
            // Only a painted slot may start to share; one that shares already may go on. Placing
            // passes no painted slots, so A and B placed in "^1" stay "^1A^1B", while painting
            // both in "^1" can give "^1AB". If the first is then emptied, no colour is known at
            // the second, and it becomes "^1B" again.
            const bool share = can_share && (painted[i] || slot.shares_colour);
            if (share != slot.shares_colour) {
                // The glyph is copied because it views the very text that SetSlotText clears.
                SetSlotText(slot, std::string(glyph), share);
            }
            in_effect = slot.colour;
            known = true;
        }
        // Added after the slot's text is settled, and for empty slots too, so the next glyph is
        // tested against the bytes that really come before it.
        tail.append(slot.text);
        if (tail.size() > kTailBytes) {
            tail.erase(0, tail.size() - kTailBytes);
        }
    }
}

}  // namespace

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
    // CopyGlyph reads the picture at this origin, and PlaceGlyph works the cell number out from it
    // again.
    SetGlyph(CharsetBitmap::CellOrigin(n), state_.mode.glyph_table[static_cast<std::size_t>(n)]);
    PlaceGlyph();
}

void NameEditor::PlaceGlyph() {
    // After slot 25 is filled the cursor is 26. It is brought back here, so each further glyph
    // replaces the last slot.
    if (state_.slot_cursor >= kSlotCount) {
        state_.slot_cursor = kSlotCount;
    }
    NameSlot& slot = MutableSlot(state_.slot_cursor);
    state_.mode.charset.CopyGlyph(state_.glyph_origin, slot.glyph);
    // The inverse of CellOrigin: origin (32, 48) gives 48 / 16 * 16 + 32 / 16 = 50. An origin
    // between cells counts as the cell its top-left pixel lies in.
    slot.cell = state_.glyph_origin.y() / CharsetBitmap::kCellSize * 16 +
                state_.glyph_origin.x() / CharsetBitmap::kCellSize;
    slot.art = state_.mode.art;
    slot.tint = state_.mode.tint;
    slot.shares_colour = false;
    // Kept beside the text so that ShareCodes can drop the code and restore it. An empty colour
    // makes ShareCodes leave the slot's text alone.
    slot.colour =
        state_.mode.game_kind == GameKind::kQuake3Arena ? state_.mode.color_code : std::string();
    ClearSelection();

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
    ShareCodes(*state_.mode.format, state_.name_slots, {});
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
    ShareCodes(*state_.mode.format, state_.name_slots, {});
    ComposeRawSource(state_.raw_source_text);
    ComposeCommandLine(state_.mode, state_.raw_source_text, state_.command_line_text);
}

void NameEditor::RedrawGlyphs() {
    if (!glyph_source_) {
        return;
    }
    std::vector<GlyphRequest> requests;
    for (NameSlot& slot : state_.name_slots) {
        if (slot.cell < 0 || slot.glyph.isNull()) {
            continue;
        }
        // The request points at the slot's own picture, so the source draws straight into it. The
        // slots are a fixed array and do not move while the list grows.
        requests.push_back({slot.art, slot.tint, slot.cell, &slot.glyph});
    }
    glyph_source_(requests);
}

QImage NameEditor::DrawnGlyph(int cell, int art, std::uint32_t tint) const {
    QImage glyph;
    if (cell < 0 || cell >= CharsetBitmap::kCellCount) {
        return glyph;
    }
    if (glyph_source_) {
        GlyphRequest request{art, tint, cell, &glyph};
        // The span covers the local request itself, so the drawn flag set by the source can be
        // read afterwards.
        glyph_source_(std::span<GlyphRequest>(&request, 1));
        if (request.drawn) {
            return glyph;
        }
    }
    // The charset holds one art in one tint, so it can stand in only when both match; otherwise
    // the caller gets a null image.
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
    ClearSelection();
}

void NameEditor::DeleteCharacter() {
    // Past the end the cursor stands behind slot 25, the slot the next glyph would
    // overwrite, so that is the one emptied.
    const int n = state_.slot_cursor > kSlotCount ? kSlotCount : state_.slot_cursor;
    // The cursor does not move, so the next glyph fills the slot just emptied.
    MutableSlot(n) = NameSlot{};
    ShareCodes(*state_.mode.format, state_.name_slots, {});
}

void NameEditor::SelectSlot(int n) {
    if (n < 1 || n > kSlotCount) {
        return;
    }
    state_.slot_cursor = n;
    ClearSelection();
}

void NameEditor::Select(int anchor, int end) {
    if (anchor < 1 || anchor > kSlotCount || end < 1 || end > kSlotCount) {
        return;
    }
    state_.selection_anchor = anchor;
    state_.selection_end = end;
}

void NameEditor::SelectAll() {
    int last = kSlotCount;
    // Only the empty slots at the end are left out; gaps between glyphs stay in the selection. A
    // placed space has a cell and so counts as a glyph.
    while (last >= 1 && Slot(last).cell < 0 && Slot(last).text == NameSlot::kEmptyText) {
        --last;
    }
    if (last < 1) {
        ClearSelection();
        return;
    }
    Select(1, last);
}

void NameEditor::ClearSelection() {
    state_.selection_anchor = 0;
    state_.selection_end = 0;
}

int NameEditor::SelectionFirst() const {
    return std::min(state_.selection_anchor, state_.selection_end);
}

int NameEditor::SelectionLast() const {
    return std::max(state_.selection_anchor, state_.selection_end);
}

bool NameEditor::IsSelected(int slot) const {
    // Without a selection both ends are 0, so the range alone would take in slot 0.
    return HasSelection() && slot >= SelectionFirst() && slot <= SelectionLast();
}

bool NameEditor::Paintable(const NameSlot& slot) const {
    return slot.cell >= 0 && slot.art != 0 && slot.art == state_.mode.art;
}

std::string NameEditor::WrittenGlyph(int cell) const {
    std::string text;
    // Written without a colour, which SetSlotText puts in front. The cell must be 0 to 255, as it
    // indexes the table unchecked.
    state_.mode.format->AppendSlotText({}, state_.mode.glyph_table[static_cast<std::size_t>(cell)],
                                       text);
    return text;
}

std::size_t NameEditor::PaintedSize(const std::vector<SlotPaint>& paints) const {
    // The slots' bytes alone: their pictures are not needed to count them.
    std::array<SlotText, kSlotCount> name_slots;
    for (std::size_t i = 0; i < name_slots.size(); ++i) {
        const NameSlot& slot = state_.name_slots[i];
        name_slots[i] = {slot.cell, slot.text, slot.colour, slot.shares_colour};
    }
    std::array<bool, kSlotCount> painted{};
    for (const SlotPaint& paint : paints) {
        if (paint.slot < 1 || paint.slot > kSlotCount) {
            continue;
        }
        const auto i = static_cast<std::size_t>(paint.slot - 1);
        if (!Paintable(state_.name_slots[i])) {
            continue;
        }
        SlotText& slot = name_slots[i];
        const int cell = paint.cell >= 0 ? paint.cell : slot.cell;
        slot.cell = cell;
        slot.colour = paint.code;
        SetSlotText(slot, WrittenGlyph(cell), false);
        painted[i] = true;
    }
    // The same sharing as in Paint, run on copies, so the count includes the codes that painting
    // would drop or give back.
    ShareCodes(*state_.mode.format, name_slots, painted);
    std::size_t size = 0;
    std::size_t trailing = 0;  // bytes of spaces at the end, which the name leaves out
    for (const SlotText& slot : name_slots) {
        size += slot.text.size();
        const std::size_t last = slot.text.find_last_not_of(' ');
        // A slot of nothing but spaces adds to the run, any other slot starts it anew. For "^1A",
        // " ", " " the size is 5 and trailing goes 0, 1, 2, which leaves 3.
        trailing =
            last == std::string::npos ? trailing + slot.text.size() : slot.text.size() - last - 1;
    }
    return size - trailing;
}

int NameEditor::Paint(const std::vector<SlotPaint>& paints) {
    // The new pictures are drawn in one go, each into a glyph of its own that the slot takes
    // where it was drawn. A slot painted twice starts from the cell the first paint gave it.
    struct Painted {
        const SlotPaint* paint;
        int cell;
        QImage glyph;
    };
    std::vector<Painted> planned;
    std::vector<GlyphRequest> requests;
    planned.reserve(paints.size());
    requests.reserve(paints.size());
    std::array<int, kSlotCount> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = state_.name_slots[i].cell;
    }
    for (const SlotPaint& paint : paints) {
        if (paint.slot < 1 || paint.slot > kSlotCount) {
            continue;
        }
        const NameSlot& slot = Slot(paint.slot);
        if (!Paintable(slot)) {
            continue;
        }
        int& cell = cells[static_cast<std::size_t>(paint.slot - 1)];
        // A cell outside the charset means the glyph stays and only its colour changes. If one
        // paint gives slot 3 cell 70 and the next gives it cell -1, the second also draws cell 70.
        cell = paint.cell >= 0 && paint.cell < CharsetBitmap::kCellCount ? paint.cell : cell;
        planned.push_back({&paint, cell, QImage()});
    }
    for (Painted& plan : planned) {
        // Requests are made only once planned is complete, because they point at the pictures
        // inside it. Both lists keep the same order, so requests[k] belongs to planned[k].
        requests.push_back({Slot(plan.paint->slot).art, plan.paint->tint, plan.cell, &plan.glyph});
    }
    if (glyph_source_) {
        glyph_source_(requests);
    }

    std::array<bool, kSlotCount> painted{};
    int count = 0;
    for (std::size_t k = 0; k < planned.size(); ++k) {
        // A glyph that was not drawn leaves its slot as it was, so picture and text cannot come
        // apart.
        if (!requests[k].drawn) {
            continue;
        }
        const Painted& plan = planned[k];
        const auto i = static_cast<std::size_t>(plan.paint->slot - 1);
        NameSlot& slot = state_.name_slots[i];
        slot.cell = plan.cell;
        slot.tint = plan.paint->tint;
        slot.colour = plan.paint->code;
        slot.glyph = plan.glyph;
        // Written with its code first; ShareCodes takes the code out below once all the painted
        // slots are known.
        SetSlotText(slot, WrittenGlyph(plan.cell), false);
        painted[i] = true;
        ++count;
    }
    ShareCodes(*state_.mode.format, state_.name_slots, painted);
    ComposeRawSource(state_.raw_source_text);
    ComposeCommandLine(state_.mode, state_.raw_source_text, state_.command_line_text);
    return count;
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
        // Skips a text that is not in the old form or is already in the new one. Going from the
        // byte 0x80 to a three-byte form that ends in it, a text with all three bytes is left
        // alone. The other way round the old form is the longer, so the text is converted.
        if (!text.ends_with(old_glyph) || (in_new && new_glyph.size() >= old_glyph.size())) {
            continue;
        }
        // Whatever stands before the glyph is kept byte for byte, so a slot that shares its colour
        // still has no code.
        const std::string colour(text.substr(0, text.size() - old_glyph.size()));
        slot.text = colour + new_glyph;
    }
    // Only the address is kept, so the format must outlive its use here.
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
    // Sized for all the slots first, then cut back, so the loop can write through a bare pointer.
    // Trailing spaces go and inner ones stay: "A", " ", "B", " " gives "A B", and a name of spaces
    // alone gives an empty string.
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
    // Composed afresh from the slots, not taken from the stored text.
    ComposeCommandLine(state_.mode, RawSource(), line);
    return line;
}

void NameEditor::ComposeCommandLine(const ModeValues& mode, std::string_view raw,
                                    std::string& out) {
    // AppendCommand adds to what is there, so the old line has to go first. raw must therefore not
    // be a view into out.
    out.clear();
    mode.format->AppendCommand(mode.command_prefix, raw, mode.command_suffix, out);
}

}  // namespace glyphwick
