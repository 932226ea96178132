/*
 * Turns slot numbers into pixel boxes and paints the name preview from them. Painting and hit
 * testing use the same rectangle functions, so a click finds the selector that is drawn there. The
 * first Render gathers slots, marker and selection from an editor and hands them to the second,
 * which does the painting.
 */
#include "editor/PreviewStrip.h"

#include <QPainter>
#include <array>

#include "editor/NameEditor.h"
#include "editor/Twips.h"

namespace glyphwick {

namespace {
int SlotLeftTwips(int slot) {
    return NameEditor::kSlotPitchTwips * (slot - 1);
}
}  // namespace

QSize PreviewStrip::Size() {
    return TwipRect(0, 0, kWidthTwips, kHeightTwips).size();
}

// Slot 2 starts at 240 twips, pixel 16, and ends at 492, pixel 33: 17 pixels wide, sharing column
// 16 with slot 1.
QRect PreviewStrip::GlyphBoxRect(int slot) {
    return TwipRect(SlotLeftTwips(slot), 0, kBoxTwips, kBoxTwips);
}

QRect PreviewStrip::SelectorRect(int slot) {
    return TwipRect(SlotLeftTwips(slot), kSelectorTopTwips, kBoxTwips, kSelectorHeightTwips);
}

// With the cursor past the end the marker starts at 6000 twips, pixel 400, and the 409-pixel strip
// cuts off its right side.
QRect PreviewStrip::MarkerRect(int marker_left_twips) {
    return TwipRect(marker_left_twips, kSelectorTopTwips, kBoxTwips, kSelectorHeightTwips);
}

int PreviewStrip::SelectorAt(QPoint point, int marker_left_twips) {
    if (MarkerRect(marker_left_twips).contains(point)) {
        return 0;
    }
    // Runs backwards because later selectors are painted over earlier ones: a click in the shared
    // column 16 belongs to slot 2, not slot 1.
    for (int slot = NameEditor::kSlotCount; slot >= 1; --slot) {
        if (SelectorRect(slot).contains(point)) {
            return slot;
        }
    }
    return 0;
}

QImage PreviewStrip::Render(const NameEditor& editor, const QColor& selector_colour,
                            const QColor& selection_colour) {
    std::array<NameSlot, NameEditor::kSlotCount> shown_slots;
    for (int slot = 1; slot <= NameEditor::kSlotCount; ++slot) {
        shown_slots[static_cast<std::size_t>(slot - 1)] = editor.Slot(slot);
    }
    // The default range, 0 to -1, holds no slot, so nothing is highlighted without a selection.
    const SlotRange selection = editor.HasSelection()
                                    ? SlotRange{editor.SelectionFirst(), editor.SelectionLast()}
                                    : SlotRange{};
    return Render(shown_slots, editor.MarkerLeftTwips(), selector_colour, selection,
                  selection_colour);
}

QImage PreviewStrip::Render(std::span<const NameSlot> shown_slots, int marker_left_twips,
                            const QColor& selector_colour, SlotRange selection,
                            const QColor& selection_colour) {
    QImage strip(Size(), QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    // Bottom of the stack first.
    for (int slot = 1; slot <= static_cast<int>(shown_slots.size()); ++slot) {
        const QRect box = GlyphBoxRect(slot);
        painter.fillRect(box, Qt::black);
        const QImage& glyph = shown_slots[static_cast<std::size_t>(slot - 1)].glyph;
        if (!glyph.isNull()) {
            painter.drawImage(box.topLeft(), glyph);
        }
    }
    // The selectors start at pixel row 16, which is also the last row of the 17-pixel glyph boxes,
    // so they are painted after the boxes to keep that row.
    for (int slot = 1; slot <= NameEditor::kSlotCount; ++slot) {
        const bool selected =
            selection_colour.isValid() && slot >= selection.first && slot <= selection.last;
        painter.fillRect(SelectorRect(slot), selected ? selection_colour : selector_colour);
    }
    painter.fillRect(MarkerRect(marker_left_twips), QColor(255, 255, 0));
    return strip;
}

}  // namespace glyphwick
