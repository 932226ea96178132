#pragma once

#include <cstdint>

namespace glyphwick {

// A colour in Björn Ottosson's OKLab space, where distances follow how different two colours
// look: the space for comparing one game's colours with another's and for gradients.
struct Oklab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// From 0xRRGGBB (sRGB).
Oklab ToOklab(std::uint32_t rgb);
// Back to 0xRRGGBB, each channel rounded and clamped to 0-255.
std::uint32_t ToRgb(const Oklab& colour);
double OklabDistance(const Oklab& x, const Oklab& y);
// The colour a fraction t (0 to 1) of the way from x to y.
Oklab Mix(const Oklab& x, const Oklab& y, double t);

}  // namespace glyphwick
