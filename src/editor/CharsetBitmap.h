#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace glyphwick {

// A charset bitmap as the editor copies from it: 256 x 256 pixels, 16 x 16 cells of 16 x 16
// pixels, cell n at (16 * (n mod 16), 16 * (n div 16)). A picture of another size is placed
// 1:1 at the top-left corner on black, so what the map shows is exactly what a click copies.
struct CharsetLoadResult;

class CharsetBitmap {
  public:
    static constexpr int kSize = 256;
    static constexpr int kCellSize = 16;
    static constexpr int kCellCount = 256;

    // All black: the map of a charset that could not be loaded. Every such bitmap shares one
    // black picture, made when one is first looked at: the editor starts with one that the
    // start mode's charset replaces unseen.
    CharsetBitmap();

    // A Windows bitmap is checked against its headers before anything is allocated for its
    // picture. Refused: one too large for the limits, one that holds none of its pixels, and
    // one larger than the map whose pixels the file cannot hold. One cut short within the
    // map's size loads, black where it is cut, and says so in damage.
    static CharsetLoadResult Load(const QString& path);
    static CharsetLoadResult LoadFromData(QByteArrayView data);
    // A null image gives nullopt.
    static std::optional<CharsetBitmap> FromImage(const QImage& picture);

    // Top-left pixel of cell n (0 to 255).
    static QPoint CellOrigin(int n);

    // The 16 x 16 block whose top-left pixel is origin.
    QImage Glyph(QPoint origin) const;
    // The same, written into glyph; reuses glyph's pixels when it holds them alone.
    void CopyGlyph(QPoint origin, QImage& glyph) const;
    const QImage& Surface() const;

    bool operator==(const CharsetBitmap& other) const { return Surface() == other.Surface(); }

  private:
    explicit CharsetBitmap(QImage surface);

    QImage surface_;  // kSize x kSize, Format_RGB32; null: all black
};

struct CharsetLoadResult {
    std::optional<CharsetBitmap> bitmap;
    QString error;  // why loading failed, for the user
    // Loaded, but the file is damaged: which of its pixels are missing (they are black), for
    // the user. Empty for a whole file.
    QString damage;
};

}  // namespace glyphwick
