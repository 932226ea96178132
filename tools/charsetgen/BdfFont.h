#pragma once

#include <QString>
#include <map>
#include <optional>

#include "GlyphMask.h"

// A bitmap font in the BDF text format, read from a file or a Qt resource.
class BdfFont {
  public:
    // Throws std::runtime_error when the file cannot be read or parsed.
    static BdfFont Load(const QString& path);

    int CellWidth() const { return cell_width_; }
    int CellHeight() const { return ascent_ + descent_; }

    // The glyph in a CellWidth() x CellHeight() mask, baseline below the font ascent; ink is kInk.
    // Empty when the font has no such glyph.
    std::optional<GlyphMask> Render(char32_t code) const;

  private:
    struct Glyph {
        int width = 0;
        int height = 0;
        int x_offset = 0;
        int y_offset = 0;
        std::vector<std::uint32_t> rows;  // left-aligned, bit 31 is the leftmost pixel
    };

    int cell_width_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    std::map<char32_t, Glyph> glyphs_;
};
