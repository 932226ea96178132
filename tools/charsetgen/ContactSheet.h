#pragma once

#include <QImage>
#include <vector>

#include "CharsetImage.h"
#include "FontSet.h"

// One review picture of all charsets: each map enlarged, labelled, with hex rulers along the
// top (low digit of the cell number) and the left (high digit).
class ContactSheet {
  public:
    ContactSheet(const FontSet& fonts, int scale);

    QImage Render(const std::vector<CharsetImage>& charsets) const;

  private:
    void DrawText(QImage& sheet, const BdfFont& font, int x, int y, const QString& text,
                  QRgb colour) const;
    void DrawTile(QImage& sheet, const CharsetImage& charset, int left, int top) const;

    const FontSet& fonts_;
    int scale_;
};
