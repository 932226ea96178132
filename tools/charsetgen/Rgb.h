#pragma once

#include <QRgb>

// An opaque colour with integer arithmetic, so every machine computes the same pixels.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    QRgb ToQRgb() const { return qRgb(r, g, b); }
    // Moves towards other by numerator/denominator.
    Rgb MixedWith(Rgb other, int numerator, int denominator) const {
        return {r + (other.r - r) * numerator / denominator,
                g + (other.g - g) * numerator / denominator,
                b + (other.b - b) * numerator / denominator};
    }
};

// A vertical gradient from the top row of a cell to its bottom row.
struct ColourRamp {
    Rgb top;
    Rgb bottom;

    Rgb At(int row, int rows) const { return top.MixedWith(bottom, row, rows - 1); }
};
