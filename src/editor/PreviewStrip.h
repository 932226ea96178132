#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>

#include "editor/NameSlot.h"

namespace glyphwick {

class NameEditor;

// Slots first to last of the strip; none by default.
struct SlotRange {
    int first = 0;
    int last = -1;
};

// The black strip of the name preview as the user sees it, one pixel per logical pixel:
// the 25 glyph boxes along the top, the slot selectors under them (the selected ones in the
// selection colour) and the yellow cursor marker over the current selector. Later slots lie above
// earlier ones where the 252-twip boxes overlap on their 240-twip pitch, the selectors above the
// glyph boxes, and the marker above everything. The preview widget paints this image and the bitmap
// export saves it.
class PreviewStrip {
  public:
    static constexpr int kWidthTwips = 6132;
    static constexpr int kHeightTwips = 396;
    static constexpr int kBoxTwips = 252;
    static constexpr int kSelectorTopTwips = 240;
    static constexpr int kSelectorHeightTwips = 132;

    static QSize Size();
    // Slot k, 1 to 25: its glyph box, and its selector under it.
    static QRect GlyphBoxRect(int slot);
    static QRect SelectorRect(int slot);
    static QRect MarkerRect(int marker_left_twips);

    // The slot whose selector a click at point reaches, or 0 when the click lands on the
    // marker, a glyph box or the bare strip.
    static int SelectorAt(QPoint point, int marker_left_twips);

    // selection_colour: the selectors of the selected slots are filled with it; invalid, the
    // selection is not drawn (the bitmap export).
    static QImage Render(const NameEditor& editor, const QColor& selector_colour,
                         const QColor& selection_colour = QColor());
    // The same with other slots in the boxes (25 of them).
    static QImage Render(std::span<const NameSlot> shown_slots, int marker_left_twips,
                         const QColor& selector_colour, SlotRange selection = {},
                         const QColor& selection_colour = QColor());
};

}  // namespace glyphwick
