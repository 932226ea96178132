#pragma once

#include <QRect>

namespace glyphwick {

// The layout is given in twips; the screen works in logical pixels at 15 twips each.
inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel. A whole number of twips is never exactly half-way between two pixels,
// so there is no tie to break.
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A box given by its left, top, width and height in twips. Each edge is rounded on its own,
// so boxes that touch or overlap in twips touch or overlap in pixels too (a 252-twip box on
// a 240-twip pitch is 17 pixels wide on a 16-pixel pitch).
constexpr QRect TwipRect(int left, int top, int width, int height) {
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    return {x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y};
}

}  // namespace glyphwick
