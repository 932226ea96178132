#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/IndexedImage.h"

namespace glyphwick::testing {

// Small game files built byte by byte, for the readers' tests (no game data of Quake, Quake II
// or Hexen II may be shipped).
using NamedBytes = std::vector<std::pair<std::string, QByteArray>>;

QByteArray Le16(int value);
QByteArray Le32(qint64 value);

// "PACK", directory offset and length, the files, then the directory of 64-byte entries.
QByteArray PakBytes(const NamedBytes& files);

struct WadLump {
    std::string name;
    QByteArray data;
    quint8 type = 0x44;
    quint8 compression = 0;
};
// "WAD2", count, table offset, the lumps, then the table of 32-byte entries.
QByteArray Wad2Bytes(const std::vector<WadLump>& lumps);

// An 8-bit PCX picture, RLE encoded (runs of a repeated byte, and single bytes of 0xC0 or more
// written as runs of one), with the palette and its 0x0C mark at the end.
QByteArray PcxBytes(const IndexedImage& image, const Palette& palette);

// A true-colour TGA of an ARGB picture: type 2 or 10, 24 or 32 bits, top-down or bottom-up.
QByteArray TgaBytes(const QImage& picture, int type, int depth, bool top_down);

// A zip archive (deflated entries), built with minizip.
QByteArray ZipBytes(const NamedBytes& files);
// A zip archive written straight to path: filler_entries empty entries
// (textures/filler/N.tga, each with an extra field and a comment) first, then the files.
bool WriteCrowdedZip(const QString& path, int filler_entries, const NamedBytes& files);

// 768 bytes of a palette.
QByteArray PaletteBytes(const Palette& palette);

// A palette of 256 different colours, none black.
Palette DistinctPalette();

// Glyph pictures whose every pixel tells where it came from: glyph b's pixel (x, y) holds
// (b * 7 + x + 8 * y) mod 256, so the grid, the byte and the pixel inside it can be checked.
// columns: glyphs to a row (16 for Quake, 32 for Hexen II).
IndexedImage PatternGlyphs(int width, int height, int columns);
quint8 PatternIndex(int b, int x, int y);

bool WriteBytes(const QString& path, const QByteArray& bytes);

// A Quake III font of grey-and-alpha texels, 256 x 256, different for every seed, with every
// alpha from 0 to 255 and faint texels beside opaque ones.
QImage FontTexels(int seed);

// Game folders as the games install them, holding fonts made from the pictures above:
//   Quake III:  root/baseq3/<pk3> with gfx/2d/bigchars.tga (32-bit TGA, bottom-up)
//   Quake:      root/id1/pak0.pak with gfx.wad (CONCHARS) and gfx/palette.lmp
//   Quake II:   root/baseq2/pak0.pak with pics/conchars.pcx
//   Hexen II:   root/data1/pak0.pak with gfx/menu/conchars.lmp and gfx/palette.lmp
// The indexed fonts use PatternGlyphs and DistinctPalette.
bool WriteQuake3Data(const QString& root, const QImage& texels,
                     const QString& pk3 = QStringLiteral("pak0.pk3"));
bool WriteQuakeData(const QString& root);
bool WriteQuake2Data(const QString& root);
bool WriteHexen2Data(const QString& root);

}  // namespace glyphwick::testing
