#pragma once

#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ModeValues.h"
#include "editor/NameSlot.h"

namespace glyphwick {

class Services;

// The name being composed: 25 slots, the slot cursor, and the two output texts that the
// Raw Source Code and Command Line boxes show.
class NameEditor {
  public:
    static constexpr int kSlotCount = 25;
    static constexpr int kCursorPastEnd = kSlotCount + 1;  // after slot 25 was filled
    static constexpr int kSlotPitchTwips = 240;

    // Everything that the editor and the mode set-ups change, as one value, so an
    // operation that fails half-way can put it all back.
    struct State {
        std::array<NameSlot, kSlotCount> name_slots;
        int slot_cursor = 1;
        std::string raw_source_text;    // what the Raw Source Code box shows
        std::string command_line_text;  // what the Command Line box shows
        QPoint glyph_origin;
        std::string glyph_text;
        ModeValues mode;
        // The selected slots, from anchor to end in either order; 0: none selected.
        int selection_anchor = 0;
        int selection_end = 0;

        bool operator==(const State&) const = default;
    };

    explicit NameEditor(Services& services);

    // A placed glyph to draw again: cell of the charset it is drawn from now, given the art
    // and colour (ModeValues::art and tint). The source writes glyph and sets drawn, or
    // leaves both alone where it cannot draw it.
    struct GlyphRequest {
        int art = 0;
        std::uint32_t tint = 0xFFFFFF;
        int cell = 0;
        QImage* glyph = nullptr;
        bool drawn = false;
    };
    // Draws the requests in one go, so what they share (a file read) is done once.
    using GlyphSource = std::function<void(std::span<GlyphRequest> requests)>;
    void SetGlyphSource(GlyphSource source) { glyph_source_ = std::move(source); }
    // Draws every placed glyph again from the glyph source: after the font changed, and after
    // slots of an earlier moment came back, so that all of them show the font in force.
    void RedrawGlyphs();
    // Cell n as a glyph placed from (art, tint) shows now: from the glyph source, else from the
    // charset in force when it is drawn in that colour; a null image when neither can.
    QImage DrawnGlyph(int cell, int art, std::uint32_t tint) const;

    // Places glyph n of the current charset at the cursor (n from 0 to 255).
    void ClickCell(int n);

    // Copies the glyph at GlyphOrigin into the cursor's slot, stores GlyphText, advances.
    void PlaceGlyph();
    // Leaves the cursor's slot empty and moves on, as PlaceGlyph does for a glyph.
    void PlaceBlank();
    void NewName();
    // Empties the cursor's slot; the cursor and the two output texts stay as they are.
    void DeleteCharacter();
    // Moves the cursor to slot n (1 to 25).
    void SelectSlot(int n);

    // The selection of glyphs: slots from anchor to end (1 to 25, either order). A plain move
    // of the cursor, a new name and a placed glyph drop it.
    void Select(int anchor, int end);
    // Slots 1 up to the last one that is not empty; nothing in an empty name.
    void SelectAll();
    void ClearSelection();
    bool HasSelection() const { return state_.selection_anchor > 0; }
    int SelectionAnchor() const { return state_.selection_anchor; }
    int SelectionEnd() const { return state_.selection_end; }
    int SelectionFirst() const;
    int SelectionLast() const;
    bool IsSelected(int slot) const;

    // A new colour for a glyph: its colour code and picture colour (ModeValues::tint), and its
    // cell (a Quake charset's colour is its half).
    struct SlotPaint {
        int slot = 0;
        std::string code;
        std::uint32_t tint = 0xFFFFFF;
        int cell = -1;
    };
    // Paints the glyphs in one go. A glyph writes its code only where the colour changes:
    // one code for each run of painted glyphs of the same colour. Slots that are empty or
    // whose picture cannot be drawn again in the mode in force are left as they are. Returns
    // the number of glyphs painted.
    int Paint(const std::vector<SlotPaint>& paints);
    // Whether slot n holds a glyph that can be drawn again in the mode in force.
    bool Paintable(int n) const { return Paintable(Slot(n)); }
    bool Paintable(const NameSlot& slot) const;
    // The bytes the name would take with those paints, as Paint would write them.
    std::size_t PaintedSize(const std::vector<SlotPaint>& paints) const;

    // The mode's game reads its glyphs in another form now: every placed glyph written in
    // `from` is written again in `to`, after the colour code it has, and `to` writes the
    // glyphs placed from now on. Slots of other modes (undo brings them back) stay as they are.
    void ChangeFormat(const NameFormat& from, const NameFormat& to);

    // Composed afresh from the slots: the joined slot strings without trailing spaces.
    std::string RawSource() const;
    // Composed afresh: prefix, RawSource (escaped as the mode asks), suffix.
    std::string CommandLine() const;
    // prefix, raw (escaped as the mode asks), suffix, into out.
    static void ComposeCommandLine(const ModeValues& mode, std::string_view raw, std::string& out);

    const std::string& RawSourceText() const { return state_.raw_source_text; }
    const std::string& CommandLineText() const { return state_.command_line_text; }
    void SetRawSourceText(std::string text) { state_.raw_source_text = std::move(text); }
    void SetCommandLineText(std::string text) { state_.command_line_text = std::move(text); }

    int SlotCursor() const { return state_.slot_cursor; }
    // Left edge of the yellow cursor marker in the preview, in twips.
    int MarkerLeftTwips() const { return kSlotPitchTwips * (state_.slot_cursor - 1); }
    // Slot n, 1 to 25.
    const NameSlot& Slot(int n) const;

    QPoint GlyphOrigin() const { return state_.glyph_origin; }
    const std::string& GlyphText() const { return state_.glyph_text; }
    void SetGlyph(QPoint origin, std::string text);

    ModeValues& Mode() { return state_.mode; }
    const ModeValues& Mode() const { return state_.mode; }

    const State& SaveState() const { return state_; }
    void RestoreState(State state) { state_ = std::move(state); }

  private:
    NameSlot& MutableSlot(int n);
    void ComposeRawSource(std::string& raw) const;
    // The bytes the mode's format writes for the glyph of a cell, without a colour code.
    std::string WrittenGlyph(int cell) const;

    Services& services_;
    State state_;
    GlyphSource glyph_source_;
};

}  // namespace glyphwick
