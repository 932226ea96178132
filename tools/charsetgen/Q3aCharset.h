#pragma once

#include <QImage>
#include <array>

#include "FontSet.h"
#include "GlyphMask.h"
#include "Rgb.h"

// The Quake III Arena font: a 16x16 white design per byte that the game tints, here drawn once
// per colour with a grey outline that stays the same in every colour (so black shows on black).
class Q3aCharset {
  public:
    explicit Q3aCharset(const FontSet& fonts);

    // The 16x16 shape of a cell.
    const GlyphMask& Shape(int cell) const { return shapes_[static_cast<std::size_t>(cell)]; }
    QImage Render(Rgb colour) const;

    static constexpr Rgb kOutline{144, 144, 144};

  private:
    GlyphMask MakeShape(const FontSet& fonts, int cell) const;

    std::array<GlyphMask, 256> shapes_;
};
