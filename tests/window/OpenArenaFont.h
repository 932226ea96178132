#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>

namespace glyphwick::testing {

// OpenArena's data as Debian installs it (openarena-088-data).
extern const QString kOpenArena;
// The pk3 that sorts last of those holding the font in OpenArena 0.8.8.
extern const QString kNewestFontArchive;

// OpenArena's font texels, read here without the program's readers: the entry straight from
// the zip by minizip, the pixels from the TGA by hand (type 2, 32 bits, 256 x 256, bottom-up).
QImage OpenArenaTexels();

// A texel in the engine's colour, blended over black: t * c * a, rounded.
QRgb Drawn(QRgb texel, QRgb colour);

// Compares the 256 x 256 map at origin in shown with the texels drawn in colour.
::testing::AssertionResult MapShows(const QImage& shown, QPoint origin, const QImage& texels,
                                    QRgb colour);

}  // namespace glyphwick::testing
