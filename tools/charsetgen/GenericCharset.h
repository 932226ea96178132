#pragma once

#include <QImage>

#include "FontSet.h"
#include "GlyphMask.h"

// The generic map: cell n shows the Windows-1252 character n + 1, cell 255 is blank. Control
// bytes show their short name (like Unicode's control pictures), unassigned bytes their code.
class GenericCharset {
  public:
    explicit GenericCharset(const FontSet& fonts);

    GlyphMask Shape(int cell) const;
    QImage Render() const;

  private:
    GlyphMask ControlPicture(const char* name) const;
    GlyphMask HexPicture(unsigned char byte) const;

    const FontSet& fonts_;
};
