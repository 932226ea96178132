/*
 * Builds the 256 shapes once, in the constructor, and then colours them as often as Render is
 * called. MakeShape decides by cell number between Quake's brackets and digits, the hand-drawn
 * symbols and the Windows-1252 letters. The outline is not stored: Render derives it from each
 * shape, which is why shapes should keep clear of the cell's edges. The fonts are needed only
 * during construction.
 */
#include "Q3aCharset.h"

#include "Cp1252.h"
#include "QuakeSymbols.h"

namespace {

constexpr int kCellSize = 16;

// The letters are 8 pixels wide; widened to 12 they fill the cell like the game's font.
constexpr int kLetterLeft = 2;

// The frame covers columns 4 to 11 and rows 3 to 12, well inside the cell, so its outline is
// complete.
GlyphMask MissingGlyphBox() {
    GlyphMask box(kCellSize, kCellSize);
    for (int y = 3; y <= 12; ++y) {
        for (int x = 4; x <= 11; ++x) {
            if (y == 3 || y == 12 || x == 4 || x == 11) {
                box.Set(x, y, InkRole::kInk);
            }
        }
    }
    return box;
}

}  // namespace

Q3aCharset::Q3aCharset(const FontSet& fonts) {
    for (int cell = 0; cell < 256; ++cell) {
        shapes_[static_cast<std::size_t>(cell)] = MakeShape(fonts, cell);
    }
}

GlyphMask Q3aCharset::MakeShape(const FontSet& fonts, int cell) const {
    GlyphMask shape(kCellSize, kCellSize);
    const auto byte = static_cast<unsigned char>(cell);
    if (cell >= 16 && cell <= 27) {
        // Quake's brackets and digits, kept in the 8x8 style so they differ from 0x30-0x39.
        const char ascii = cell == 16 ? '[' : cell == 17 ? ']' : static_cast<char>('0' + cell - 18);
        // Cell 18 gives '0' and cell 27 gives '9'.
        const GlyphMask glyph = *fonts.clean_bold8.Render(static_cast<char32_t>(ascii));
        // An 8x8 glyph becomes 12x16, and centring goes by its ink rather than by its own margins.
        shape.DrawCentred(glyph.Resized(glyph.Width() * 3 / 2, glyph.Height() * 2));
        shape.ClearBorder(1);
        return shape;
    }
    // QuakeSymbol also has drawings for cells 128-137, but here those cells belong to
    // Windows-1252, hence the extra condition.
    if (const auto symbol = QuakeSymbol(cell); symbol && (cell < 32 || cell == 127)) {
        shape.Draw(symbol->Recoloured(InkRole::kInk).Scaled(2), 0, 0);
        shape.ClearBorder(1);  // room for the outline
        return shape;
    }
    // Only cells 32-126 and 128-255 get this far, since the lower ones and 127 have returned
    // above.
    const char32_t code = Cp1252ToUnicode(byte);
    if (code == 0) {
        return MissingGlyphBox();
    }
    if (code == 0x20 || code == 0xA0) {
        return shape;
    }
    if (const auto letter = fonts.bold16.Render(code)) {
        // A letter 8 wide becomes 12 and covers columns 2 to 13, which leaves two free columns on
        // either side.
        shape.Draw(letter->Resized(letter->Width() * 3 / 2, letter->Height()), kLetterLeft, 0);
    }
    return shape;
}

QImage Q3aCharset::Render(Rgb colour) const {
    QImage image(16 * kCellSize, 16 * kCellSize, QImage::Format_RGB888);
    image.fill(Qt::black);
    for (int cell = 0; cell < 256; ++cell) {
        const GlyphMask& shape = Shape(cell);
        const GlyphMask outline = shape.Outline();
        const int left = kCellSize * (cell % 16);
        const int top = kCellSize * (cell / 16);
        for (int y = 0; y < kCellSize; ++y) {
            for (int x = 0; x < kCellSize; ++x) {
                if (shape.IsInk(x, y)) {
                    image.setPixel(left + x, top + y, colour.ToQRgb());
                } else if (outline.IsInk(x, y)) {
                    image.setPixel(left + x, top + y, kOutline.ToQRgb());
                }
            }
        }
    }
    return image;
}
