#include "fonts/GameFont.h"

#include <algorithm>
#include <vector>

namespace glyphwick {

namespace {

constexpr int kSide = CharsetBitmap::kSize;
constexpr int kCell = CharsetBitmap::kCellSize;
// Texels at least this opaque count as the glyph when a black glyph gets its outline.
constexpr int kInkAlpha = 128;
const QRgb kOutline = qRgb(144, 144, 144);

// t * k * a / 255², rounded: a texel channel times the colour channel, blended over black.
int Blend(int texel, int colour, int alpha) {
    return (texel * colour * alpha + 32512) / 65025;
}

// The texels that get the grey outline of a black glyph: those that are not ink themselves
// but touch ink of their own cell, also across a corner. Found by spreading each ink texel to
// its neighbours, so the cost follows the ink, not the whole picture.
// The outline is the square's own, side pixels wide from (x0, y0), indexed from its corner: a
// cell's outline never reaches past the cell.
std::vector<quint8> OutlineOf(const QImage& texels, int x0, int y0, int side) {
    const std::size_t count = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
    std::vector<quint8> ink(count);
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(texels.constScanLine(y0 + y)) + x0;
        for (int x = 0; x < side; ++x) {
            ink[static_cast<std::size_t>(y * side + x)] = qAlpha(row[x]) >= kInkAlpha ? 1 : 0;
        }
    }
    std::vector<quint8> outline(count);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (ink[static_cast<std::size_t>(y * side + x)] == 0) {
                continue;
            }
            const int left = x / kCell * kCell;
            const int top = y / kCell * kCell;
            for (int ny = std::max(top, y - 1); ny <= std::min(top + kCell - 1, y + 1); ++ny) {
                for (int nx = std::max(left, x - 1); nx <= std::min(left + kCell - 1, x + 1);
                     ++nx) {
                    const auto at = static_cast<std::size_t>(ny * side + nx);
                    if (ink[at] == 0) {
                        outline[at] = 1;
                    }
                }
            }
        }
    }
    return outline;
}

// Each pixel times the colour: what the engine's multiply makes of white art.
void MultiplyWhite(QImage& surface, QRgb tint) {
    for (int y = 0; y < surface.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(surface.scanLine(y));
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgb(Blend(qRed(p), qRed(tint), 255), Blend(qGreen(p), qGreen(tint), 255),
                          Blend(qBlue(p), qBlue(tint), 255));
        }
    }
}

}  // namespace

QRgb GameFont::EngineColour(int colour) {
    static constexpr QRgb kTable[8] = {
        qRgb(0, 0, 0),   qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255), qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 255),
    };
    return kTable[colour & 7];
}

GameFont GameFont::Tinted(QImage texels) {
    // Anything but a full-size font is placed at the top left, the rest transparent. Copied
    // texel by texel: a painter would round the colour of faint texels.
    const QImage source = texels.convertToFormat(QImage::Format_ARGB32);
    if (source.size() == QSize(kSide, kSide)) {
        return GameFont(source, true);
    }
    QImage picture(kSide, kSide, QImage::Format_ARGB32);
    picture.fill(0);
    const int width = std::min(kSide, source.width());
    for (int y = 0; y < std::min(kSide, source.height()); ++y) {
        std::copy_n(reinterpret_cast<const QRgb*>(source.constScanLine(y)), width,
                    reinterpret_cast<QRgb*>(picture.scanLine(y)));
    }
    return GameFont(std::move(picture), true);
}

GameFont GameFont::Indexed(const IndexedImage& glyphs, const Palette& palette, int columns,
                           std::initializer_list<int> transparent) {
    Palette colours = palette;
    for (int index : transparent) {
        colours[static_cast<std::size_t>(index)] = qRgb(0, 0, 0);
    }
    QImage surface(kSide, kSide, QImage::Format_RGB32);
    surface.fill(Qt::black);
    constexpr int kGlyph = 8;
    for (int b = 0; b < CharsetBitmap::kCellCount; ++b) {
        const int source_x = kGlyph * (b % columns);
        const int source_y = kGlyph * (b / columns);
        if (source_x + kGlyph > glyphs.width || source_y + kGlyph > glyphs.height) {
            continue;
        }
        const QPoint cell = CharsetBitmap::CellOrigin(b);
        for (int y = 0; y < kGlyph; ++y) {
            auto* row0 = reinterpret_cast<QRgb*>(surface.scanLine(cell.y() + 2 * y));
            auto* row1 = reinterpret_cast<QRgb*>(surface.scanLine(cell.y() + 2 * y + 1));
            for (int x = 0; x < kGlyph; ++x) {
                const QRgb colour = colours[glyphs.At(source_x + x, source_y + y)];
                const int out = cell.x() + 2 * x;
                row0[out] = row0[out + 1] = row1[out] = row1[out + 1] = colour;
            }
        }
    }
    return GameFont(std::move(surface), false);
}

CharsetBitmap GameFont::Charset(int colour) const {
    return TintedCharset(EngineColour(colour));
}

CharsetBitmap GameFont::TintWhiteArt(const CharsetBitmap& white, QRgb tint) {
    QImage surface = white.Surface().convertToFormat(QImage::Format_RGB32);
    MultiplyWhite(surface, tint);
    return *CharsetBitmap::FromImage(surface);
}

void GameFont::TintWhiteGlyph(const CharsetBitmap& white, QRgb tint, int cell, QImage& glyph) {
    white.CopyGlyph(CharsetBitmap::CellOrigin(cell), glyph);
    MultiplyWhite(glyph, tint);
}

CharsetBitmap GameFont::TintedCharset(QRgb tint) const {
    if (!tinted_) {
        return *CharsetBitmap::FromImage(picture_);
    }
    const QRgb rgb = tint & 0xFFFFFF;
    if (last_tinted_ && last_tinted_->first == rgb) {
        return last_tinted_->second;
    }
    QImage surface(kSide, kSide, QImage::Format_RGB32);
    Tint(tint, 0, 0, kSide, surface);
    last_tinted_.emplace(rgb, *CharsetBitmap::FromImage(surface));
    return last_tinted_->second;
}

void GameFont::TintedGlyph(QRgb tint, int cell, QImage& glyph) const {
    const QPoint origin = CharsetBitmap::CellOrigin(cell);
    if (!tinted_) {
        CharsetBitmap::FromImage(picture_)->CopyGlyph(origin, glyph);
        return;
    }
    if (glyph.size() != QSize(kCell, kCell) || glyph.format() != QImage::Format_RGB32) {
        glyph = QImage(kCell, kCell, QImage::Format_RGB32);
    }
    Tint(tint, origin.x(), origin.y(), kCell, glyph);
}

void GameFont::Tint(QRgb tint, int left, int top, int side, QImage& out) const {
    const bool black = (tint & 0xFFFFFF) == 0;
    const bool white = (tint & 0xFFFFFF) == 0xFFFFFF;
    const std::vector<quint8> outline =
        black ? OutlineOf(picture_, left, top, side) : std::vector<quint8>();
    for (int y = 0; y < side; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture_.constScanLine(top + y)) + left;
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const QRgb texel = in[x];
            const int alpha = qAlpha(texel);
            // What Blend gives, without its divisions, for the texels most fonts are made of:
            // clear ones, and opaque ones in white.
            if (alpha == 0) {
                row[x] = qRgb(0, 0, 0);
            } else if (alpha == 255 && white) {
                row[x] = texel;
            } else {
                row[x] = qRgb(Blend(qRed(texel), qRed(tint), alpha),
                              Blend(qGreen(texel), qGreen(tint), alpha),
                              Blend(qBlue(texel), qBlue(tint), alpha));
            }
            if (black && outline[static_cast<std::size_t>(y * side + x)] != 0) {
                row[x] = kOutline;
            }
        }
    }
}

}  // namespace glyphwick
