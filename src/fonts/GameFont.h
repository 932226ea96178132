#pragma once

#include <QImage>
#include <QRgb>
#include <initializer_list>
#include <optional>
#include <utility>

#include "editor/CharsetBitmap.h"
#include "gamedata/IndexedImage.h"

namespace glyphwick {

// A game's own font, decoded, from which the charset bitmap of a mode is drawn.
class GameFont {
  public:
    // Quake III Arena: 256 x 256 texels of grey and alpha, 16 x 16 cells of 16 pixels, which
    // the engine multiplies by the colour and blends over what lies below.
    static GameFont Tinted(QImage texels);
    // The Quake family: 8 x 8 glyphs of palette indices, byte b at column b mod columns and
    // row b div columns; each is drawn at twice the size into cell b. Transparent indices
    // are black.
    static GameFont Indexed(const IndexedImage& glyphs, const Palette& palette, int columns,
                            std::initializer_list<int> transparent);

    // The charset in the engine's colour 0 to 7 (the colour matters for Quake III Arena only):
    // each texel times the colour, blended over black. Black glyphs get a grey outline on the
    // transparent pixels around them, so they can be seen on the black map.
    CharsetBitmap Charset(int colour) const;
    // The same in any colour (the colour matters for a tinted font only). The last colour
    // asked for is kept: asked again, it costs no tinting.
    CharsetBitmap TintedCharset(QRgb tint) const;
    // Cell n (0 to 255) of TintedCharset(tint) alone, into glyph: a glyph drawn again in
    // another colour costs its own 16 x 16 pixels, not the whole charset.
    void TintedGlyph(QRgb tint, int cell, QImage& glyph) const;
    // A built-in charset drawn in white on black, times the colour: what the engine's multiply
    // makes of white glyphs.
    static CharsetBitmap TintWhiteArt(const CharsetBitmap& white, QRgb tint);
    // Cell n of TintWhiteArt(white, tint) alone, into glyph.
    static void TintWhiteGlyph(const CharsetBitmap& white, QRgb tint, int cell, QImage& glyph);

    // Quake III's colour table: black, red, green, yellow, blue, cyan, magenta, white.
    static QRgb EngineColour(int colour);

    const QImage& Picture() const { return picture_; }
    bool IsTinted() const { return tinted_; }

  private:
    GameFont(QImage picture, bool tinted) : picture_(std::move(picture)), tinted_(tinted) {}
    // The texels of the square at (left, top), side pixels wide (whole cells), tinted into
    // out from its top-left pixel.
    void Tint(QRgb tint, int left, int top, int side, QImage& out) const;

    QImage picture_;  // the texels (tinted) or the finished surface
    bool tinted_ = false;
    mutable std::optional<std::pair<QRgb, CharsetBitmap>> last_tinted_;  // by RGB, no alpha
};

}  // namespace glyphwick
