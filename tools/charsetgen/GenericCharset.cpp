/*
 * Draws a 256x256 map of 16x16 cells, one for each number from 0 to 255. Render asks Shape for the
 * roles of a cell and then turns them into two greys on black. Shape picks the kind of picture: a
 * control name, a hex code, a drawn space or a letter from the 16-pixel font. The fonts are held
 * by reference, so the FontSet must outlive this object.
 */
#include "GenericCharset.h"

#include <cstring>

#include "Cp1252.h"
#include "Rgb.h"

namespace {

constexpr int kCellSize = 16;
constexpr Rgb kText{240, 240, 240};
constexpr Rgb kDim{176, 176, 176};

}  // namespace

GenericCharset::GenericCharset(const FontSet& fonts) : fonts_(fonts) {}

// An odd length puts the extra letter on top: three letters split into two and one, and a single
// letter leaves the bottom half empty.
GlyphMask GenericCharset::ControlPicture(const char* name) const {
    // First half of the name at the top left, the rest at the bottom right.
    GlyphMask picture(kCellSize, kCellSize);
    const int length = static_cast<int>(std::strlen(name));
    const int top_count = (length + 1) / 2;
    const int advance = fonts_.tiny.CellWidth();
    for (int i = 0; i < length; ++i) {
        const bool top = i < top_count;
        const int column = top ? i : i - top_count;
        const int count = top ? top_count : length - top_count;
        // The lower part is flush with the right edge. With an advance of 4, two letters start at
        // 16 - 8 = 8 and 12.
        const int x = top ? 1 + column * advance : kCellSize - count * advance + column * advance;
        const int y = top ? 1 : 8;
        const auto glyph = fonts_.tiny.Render(static_cast<unsigned char>(name[i]));
        picture.Draw(glyph->Recoloured(InkRole::kDim), x, y);
    }
    return picture;
}

GlyphMask GenericCharset::HexPicture(unsigned char byte) const {
    // A dotted frame around the byte's two hex digits.
    GlyphMask picture(kCellSize, kCellSize);
    // The step of 2 makes the dots; i stops at 13, so the corner (14, 14) stays empty.
    for (int i = 1; i <= 14; i += 2) {
        picture.Set(i, 1, InkRole::kDim);
        picture.Set(i, 14, InkRole::kDim);
        picture.Set(1, i, InkRole::kDim);
        picture.Set(14, i, InkRole::kDim);
    }
    const char* digits = "0123456789ABCDEF";
    // The high four bits pick the left digit and the low four the right one: 0x8D gives '8' and
    // 'D'.
    const auto high = fonts_.tiny.Render(static_cast<unsigned char>(digits[byte >> 4]));
    const auto low = fonts_.tiny.Render(static_cast<unsigned char>(digits[byte & 15]));
    picture.Draw(high->Recoloured(InkRole::kDim), 4, 5);
    picture.Draw(low->Recoloured(InkRole::kDim), 8, 5);
    return picture;
}

GlyphMask GenericCharset::Shape(int cell) const {
    GlyphMask shape(kCellSize, kCellSize);
    // Must come before the cast below, where 255 + 1 would wrap to byte 0.
    if (cell == 255) {
        return shape;
    }
    const auto byte = static_cast<unsigned char>(cell + 1);
    const char32_t code = Cp1252ToUnicode(byte);
    // Tested before the code, so that a control byte gets its name whatever the table returns for
    // it.
    if (byte < 0x20 || byte == 0x7F) {
        return ControlPicture(ControlName(byte));
    }
    if (code == 0) {
        return HexPicture(byte);
    }
    if (code == 0x20) {
        // An open box, the usual visible space.
        for (int x = 4; x <= 11; ++x) {
            shape.Set(x, 12, InkRole::kDim);
        }
        shape.Set(4, 11, InkRole::kDim);
        shape.Set(4, 10, InkRole::kDim);
        shape.Set(11, 11, InkRole::kDim);
        shape.Set(11, 10, InkRole::kDim);
        return shape;
    }
    if (code == 0xA0) {
        return ControlPicture("NBSP");
    }
    // A character the font lacks leaves the cell blank. A letter 8 pixels wide starts at (16 - 8)
    // / 2 = 4.
    if (const auto letter = fonts_.book16.Render(code)) {
        shape.Draw(*letter, (kCellSize - fonts_.book16.CellWidth()) / 2, 0);
    }
    return shape;
}

QImage GenericCharset::Render() const {
    QImage image(16 * kCellSize, 16 * kCellSize, QImage::Format_RGB888);
    image.fill(Qt::black);
    for (int cell = 0; cell < 256; ++cell) {
        const GlyphMask shape = Shape(cell);
        const int left = kCellSize * (cell % 16);
        const int top = kCellSize * (cell / 16);
        for (int y = 0; y < kCellSize; ++y) {
            for (int x = 0; x < kCellSize; ++x) {
                const InkRole role = shape.At(x, y);
                if (role != InkRole::kNone) {
                    // Roles other than kDim share the bright grey here.
                    const Rgb colour = role == InkRole::kDim ? kDim : kText;
                    image.setPixel(left + x, top + y, colour.ToQRgb());
                }
            }
        }
    }
    return image;
}
