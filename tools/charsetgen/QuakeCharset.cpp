/*
 * Composes a console font from 8x8 designs and paints it at twice that size. Design finds the
 * roles of a cell, first among the drawn symbols and then in the letter font, and Render scales
 * them up. Colour then gives each pixel a colour from its role, its cell and its row, and a bevel
 * may lighten or darken it. The style is copied, but its letters pointer still refers to a font in
 * the FontSet, which must therefore stay alive.
 */
#include "QuakeCharset.h"

#include <algorithm>

#include "QuakeSymbols.h"

namespace {

constexpr int kDesignSize = 8;
constexpr int kScale = 2;
constexpr int kCellSize = kDesignSize * kScale;

// LED colours of cells 132 and 134-137, as the games' tables name them.
Rgb LedColour(int cell) {
    switch (cell) {
        case 134:
            return {40, 214, 64};
        case 135:
            return {226, 40, 32};
        case 136:
            return {248, 216, 40};
        case 137:
            return {56, 96, 248};
        default:
            return {236, 236, 236};
    }
}

// Which character of the letter font stands in cells 16-27.
char BracketOrDigit(int base) {
    if (base == 16) {
        return '[';
    }
    if (base == 17) {
        return ']';
    }
    return static_cast<char>('0' + (base - 18));
}

}  // namespace

QuakeCharset::QuakeCharset(const QuakeStyle& style) : style_(style) {}

GlyphMask QuakeCharset::Design(int cell) const {
    const int base = cell & 127;
    const bool upper = cell >= 128;
    // Asked with the full cell number first, so that the slider and LEDs of 128-137 win over the
    // copies of cells 0-9.
    if (const auto own = QuakeSymbol(cell)) {
        return *own;
    }
    if (base >= 16 && base <= 27) {
        const auto glyph = style_.letters->Render(static_cast<char32_t>(BracketOrDigit(base)));
        // Both halves use the same glyph and differ only in role: cell 18 is a gold '0', and cell
        // 146 is the same digit in the alternate colour.
        return glyph->Recoloured(upper ? InkRole::kInk : InkRole::kGold);
    }
    // Succeeds only in the upper half, because a lower cell has the same base and was already
    // looked up. Cell 138 becomes cell 10's underline.
    if (const auto symbol = QuakeSymbol(base)) {
        return symbol->Recoloured(InkRole::kInk);  // the alternate copy of a lower symbol
    }
    if (const auto letter = style_.letters->Render(static_cast<char32_t>(base))) {
        return *letter;
    }
    // An empty mask of the usual size, so that scaling still yields a full 16x16 cell.
    return GlyphMask(kDesignSize, kDesignSize);
}

// The row counts scaled pixels from 0 to 15, so a ramp reaches its bottom colour exactly in the
// last row.
Rgb QuakeCharset::Colour(int cell, InkRole role, int row) const {
    switch (role) {
        case InkRole::kGold:
            return style_.gold.At(row, kCellSize);
        case InkRole::kLed:
            return LedColour(cell);
        case InkRole::kRim:
            // Halfway to black: cell 135's {226, 40, 32} becomes {113, 20, 16}.
            return LedColour(cell).MixedWith({0, 0, 0}, 1, 2);
        case InkRole::kHighlight:
            return LedColour(cell).MixedWith({255, 255, 255}, 3, 4);
        default:
            return (cell >= 128 ? style_.alternate : style_.normal).At(row, kCellSize);
    }
}

QImage QuakeCharset::Render() const {
    QImage image(16 * kCellSize, 16 * kCellSize, QImage::Format_RGB888);
    image.fill(Qt::black);
    for (int cell = 0; cell < 256; ++cell) {
        // Scaling comes before the bevel, so a bevel edge is one final pixel wide, half a design
        // pixel.
        const GlyphMask shape = Design(cell).Scaled(kScale);
        // Pixels past the cell's edge count as their nearest neighbour inside, so pieces that
        // join the next cell (bar, slider) get no bevel where they meet.
        const auto ink = [&shape](int x, int y) {
            return shape.IsInk(std::clamp(x, 0, kCellSize - 1), std::clamp(y, 0, kCellSize - 1));
        };
        const int left = kCellSize * (cell % 16);
        const int top = kCellSize * (cell / 16);
        for (int y = 0; y < kCellSize; ++y) {
            for (int x = 0; x < kCellSize; ++x) {
                const InkRole role = shape.At(x, y);
                if (role == InkRole::kNone) {
                    continue;
                }
                Rgb colour = Colour(cell, role, y);
                if (style_.bevel) {
                    // The light edge is tested first and wins where a pixel has both. A stem one
                    // design pixel wide becomes two columns, the left one light and the right one
                    // dark.
                    if (!ink(x - 1, y) || !ink(x, y - 1)) {
                        colour = colour.MixedWith({255, 255, 255}, 1, 3);
                    } else if (!ink(x + 1, y) || !ink(x, y + 1)) {
                        colour = colour.MixedWith({0, 0, 0}, 1, 3);
                    }
                }
                image.setPixel(left + x, top + y, colour.ToQRgb());
            }
        }
    }
    return image;
}
