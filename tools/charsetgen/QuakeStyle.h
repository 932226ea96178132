#pragma once

#include "BdfFont.h"
#include "Rgb.h"

struct FontSet;

// What tells the Quake, Quake II and Hexen II console fonts apart in our drawings.
struct QuakeStyle {
    const BdfFont* letters = nullptr;  // an 8x8 font
    ColourRamp normal;                 // cells 0-127
    ColourRamp alternate;              // cells 128-255, the "red text" half
    ColourRamp gold;                   // brackets, digits and slider knob of the lower half
    bool bevel = false;                // light upper-left and dark lower-right edges

    static QuakeStyle Quake(const FontSet& fonts);
    static QuakeStyle Quake2(const FontSet& fonts);
    static QuakeStyle Hexen2(const FontSet& fonts);
};
