#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace glyphwick {

// The exported picture of the name: a 6372 x 252 twip strip at 15 twips per pixel (the
// original's 96 dpi), each side rounded to the nearest pixel: 424.8 -> 425, 16.8 -> 17.
// The size is in logical pixels and does not change with the screen's scale factor.
inline constexpr int kNameBitmapWidthTwips = 6372;
inline constexpr int kNameBitmapHeightTwips = 252;
inline constexpr int kCopiedHeight = 20;

QSize NameBitmapSize();

// Width of the block copied from the preview: 19.5 pixels per SlotCursor, half to even
// (1 -> 20, 3 -> 58, 26 -> 507).
int CopiedWidth(int slot_cursor);

// A new image of NameBitmapSize() filled with background, with the CopiedWidth x 20 block
// of strip's top-left at its top-left, clipped to the image. strip is taken at its logical
// size: one pixel per logical pixel whatever its device pixel ratio.
QImage ComposeNameBitmap(const QImage& strip, const QColor& background, int slot_cursor);

// The image as a 24-bit Windows bitmap file; empty on failure.
QByteArray EncodeBmp(const QImage& image);

}  // namespace glyphwick
