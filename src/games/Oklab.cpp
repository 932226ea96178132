/*
 * Converts 8-bit sRGB colours to OKLab and back, and measures and blends colours there. ToOklab
 * looks up linear light per channel, applies a matrix, takes cube roots and applies a second
 * matrix; ToRgb undoes these steps in reverse order. Both directions share one table of levels,
 * built on first use.
 */
#include "games/Oklab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glyphwick {

namespace {

// The sRGB curve: a straight line near black, a power above it. Level 10 is 10 / 255 = 0.039, so
// it takes the line.
double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Colours come as 8-bit channels and go back to them: a table of each level's linear value,
// and of the linear value half-way between each level and the next, where rounding turns.
struct Levels {
    std::array<double, 256> linear;
    std::array<double, 255> upper;
};

const Levels& LevelTable() {
    static const Levels table = [] {
        Levels levels{};
        for (std::size_t k = 0; k < levels.linear.size(); ++k) {
            levels.linear[k] = ToLinear(static_cast<double>(k) / 255.0);
        }
        for (std::size_t k = 0; k < levels.upper.size(); ++k) {
            levels.upper[k] = ToLinear((static_cast<double>(k) + 0.5) / 255.0);
        }
        return levels;
    }();
    return table;
}

// Counts the half-way points at or below c, which is the nearest level and spares a power per
// channel. It also clamps: a negative c passes none and gives 0, and c = 1 or more passes all 255.
std::uint32_t Channel(double c) {
    const std::array<double, 255>& upper = LevelTable().upper;
    return static_cast<std::uint32_t>(std::upper_bound(upper.begin(), upper.end(), c) -
                                      upper.begin());
}

double Cube(double x) {
    return x * x * x;
}

}  // namespace

// The matrices of https://bottosson.github.io/posts/oklab/.
Oklab ToOklab(std::uint32_t rgb) {
    // The masks below drop whatever is above the low 24 bits. White has r = g = b = 1, so l, m and
    // s are 1 and the result is close to {1, 0, 0}.
    const std::array<double, 256>& linear = LevelTable().linear;
    const double r = linear[(rgb >> 16) & 0xFF];
    const double g = linear[(rgb >> 8) & 0xFF];
    const double b = linear[rgb & 0xFF];
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

std::uint32_t ToRgb(const Oklab& colour) {
    // Cubing keeps the sign, so it undoes cbrt for negative values as well.
    const double l = Cube(colour.l + 0.3963377774 * colour.a + 0.2158037573 * colour.b);
    const double m = Cube(colour.l - 0.1055613458 * colour.a - 0.0638541728 * colour.b);
    const double s = Cube(colour.l - 0.0894841775 * colour.a - 1.2914855480 * colour.b);
    const double r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
    const double g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
    const double b = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
    // A blend can fall outside what RGB can show; Channel limits each part to 0-255, so the
    // shifted bytes cannot overlap.
    return Channel(r) << 16 | Channel(g) << 8 | Channel(b);
}

double OklabDistance(const Oklab& x, const Oklab& y) {
    const double l = x.l - y.l;
    const double a = x.a - y.a;
    const double b = x.b - y.b;
    return std::sqrt(l * l + a * a + b * b);
}

// t is not clamped: 0 gives x, 1 gives y, and values beyond extrapolate. From l = 0.2 to 0.6, t =
// 0.25 gives 0.3.
Oklab Mix(const Oklab& x, const Oklab& y, double t) {
    return {x.l + (y.l - x.l) * t, x.a + (y.a - x.a) * t, x.b + (y.b - x.b) * t};
}

}  // namespace glyphwick
