/*
 * Lays the charset maps out as a grid of equal tiles, in the order given, and draws all text pixel
 * by pixel from the bitmap fonts. Render works out the sheet size and each tile's corner, DrawTile
 * adds caption, rulers and enlarged map, and DrawText clips at the sheet's edge.
 */
#include "ContactSheet.h"

namespace {

constexpr int kColumns = 4;
constexpr int kPadding = 16;
constexpr int kLabelHeight = 20;
constexpr int kRuler = 10;
constexpr QRgb kSheetBackground = qRgb(48, 48, 56);
constexpr QRgb kLabelColour = qRgb(255, 255, 160);
constexpr QRgb kRulerColour = qRgb(170, 170, 190);

}  // namespace

// Only a reference to the fonts is kept, so they must outlive this object.
ContactSheet::ContactSheet(const FontSet& fonts, int scale) : fonts_(fonts), scale_(scale) {}

void ContactSheet::DrawText(QImage& sheet, const BdfFont& font, int x, int y, const QString& text,
                            QRgb colour) const {
    for (const QChar character : text) {
        if (const auto glyph = font.Render(character.unicode())) {
            for (int gy = 0; gy < glyph->Height(); ++gy) {
                for (int gx = 0; gx < glyph->Width(); ++gx) {
                    if (glyph->IsInk(gx, gy) && sheet.valid(x + gx, y + gy)) {
                        sheet.setPixel(x + gx, y + gy, colour);
                    }
                }
            }
        }
        // The pen advances even when the font lacks the character, which leaves a gap instead of
        // closing up the text.
        x += font.CellWidth();
    }
}

void ContactSheet::DrawTile(QImage& sheet, const CharsetImage& charset, int left, int top) const {
    DrawText(sheet, fonts_.book16, left, top, charset.label, kLabelColour);
    const int map_left = left + kRuler;
    const int map_top = top + kLabelHeight + kRuler;
    const int cell = 16 * scale_;
    const QString digits = QStringLiteral("0123456789ABCDEF");
    for (int i = 0; i < 16; ++i) {
        const QString digit(digits[i]);
        // The 4 and 6 are the size of a tiny glyph, used to centre the digit on its cell. At scale
        // 2 a cell is 32 pixels, so digit 3 starts 96 + 14 = 110 pixels right of map_left.
        DrawText(sheet, fonts_.tiny, map_left + i * cell + (cell - 4) / 2, map_top - 8, digit,
                 kRulerColour);
        DrawText(sheet, fonts_.tiny, left + 2, map_top + i * cell + (cell - 6) / 2, digit,
                 kRulerColour);
    }
    const QImage& map = charset.image;
    for (int y = 0; y < map.height() * scale_; ++y) {
        for (int x = 0; x < map.width() * scale_; ++x) {
            // Integer division repeats each source pixel scale_ times both ways: at scale 2, x 4
            // and 5 both read source column 2.
            sheet.setPixel(map_left + x, map_top + y, map.pixel(x / scale_, y / scale_));
        }
    }
}

QImage ContactSheet::Render(const std::vector<CharsetImage>& charsets) const {
    // Tiles are sized for maps of 256 x 256; a larger image would run into its neighbour.
    const int tile_width = kRuler + 256 * scale_ + kPadding;
    const int tile_height = kLabelHeight + kRuler + 256 * scale_ + kPadding;
    const int count = static_cast<int>(charsets.size());
    // Rounds up so that a part-filled last row gets its space: 12 maps give 3 rows, 13 give 4.
    const int rows = (count + kColumns - 1) / kColumns;
    // Each tile includes padding on its right and bottom, so one more strip covers the left and
    // top edges.
    QImage sheet(kPadding + kColumns * tile_width, kPadding + rows * tile_height,
                 QImage::Format_RGB888);
    sheet.fill(kSheetBackground);
    for (int i = 0; i < count; ++i) {
        DrawTile(sheet, charsets[static_cast<std::size_t>(i)],
                 kPadding + (i % kColumns) * tile_width, kPadding + (i / kColumns) * tile_height);
    }
    return sheet;
}
