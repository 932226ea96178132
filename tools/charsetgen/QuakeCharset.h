#pragma once

#include <QImage>

#include "GlyphMask.h"
#include "QuakeStyle.h"

// A Quake-family console font: an 8x8 design per cell drawn at twice its size, the lower half
// in the normal text colour, the upper half an alternate-colour copy with the slider and LEDs.
class QuakeCharset {
  public:
    explicit QuakeCharset(const QuakeStyle& style);

    // The 8x8 design of a cell, with its roles before colouring.
    GlyphMask Design(int cell) const;
    QImage Render() const;

  private:
    Rgb Colour(int cell, InkRole role, int row) const;

    QuakeStyle style_;
};
