#include "games/Oklab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glyphwick {

namespace {

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double FromLinear(double c) {
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// ToLinear of each 8-bit channel value, worked out once: a colour search converts many colours.
double LinearOf(std::uint32_t channel) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = ToLinear(static_cast<double>(i) / 255.0);
        }
        return values;
    }();
    return linear[channel & 0xFF];
}

std::uint32_t Channel(double c) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(FromLinear(c) * 255.0), 0L, 255L));
}

}  // namespace

// The matrices of https://bottosson.github.io/posts/oklab/.
Oklab ToOklab(std::uint32_t rgb) {
    const double r = LinearOf(rgb >> 16);
    const double g = LinearOf(rgb >> 8);
    const double b = LinearOf(rgb);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

std::uint32_t ToRgb(const Oklab& colour) {
    const double l = std::pow(colour.l + 0.3963377774 * colour.a + 0.2158037573 * colour.b, 3);
    const double m = std::pow(colour.l - 0.1055613458 * colour.a - 0.0638541728 * colour.b, 3);
    const double s = std::pow(colour.l - 0.0894841775 * colour.a - 1.2914855480 * colour.b, 3);
    const double r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
    const double g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
    const double b = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
    return Channel(r) << 16 | Channel(g) << 8 | Channel(b);
}

double OklabDistance(const Oklab& x, const Oklab& y) {
    return std::hypot(x.l - y.l, x.a - y.a, x.b - y.b);
}

Oklab Mix(const Oklab& x, const Oklab& y, double t) {
    return {x.l + (y.l - x.l) * t, x.a + (y.a - x.a) * t, x.b + (y.b - x.b) * t};
}

}  // namespace glyphwick
