#pragma once

#include <array>

#include "editor/GlyphTable.h"

namespace glyphwick {

// Which of the four glyph tables a mode uses. The MOD items keep the table of the mode
// before them, so the table, not the mode line, tells how text becomes glyphs.
enum class TableKind { kQuake3Arena, kQuakeFamily, kHexadecimal, kGeneric, kOther };

TableKind KindOfTable(const GlyphTable& table);

// The reverse of a glyph table: which cell a typed byte stands for.
class GlyphLookup {
  public:
    explicit GlyphLookup(const GlyphTable& table);

    TableKind Kind() const { return kind_; }
    // The cell whose entry is that byte, or -1. Where several cells share the byte, the one
    // the game draws for it (cell b for byte b) wins, then the lowest. In the hexadecimal
    // mode every entry is two digits, so byte b is simply cell b.
    int CellOf(unsigned char byte) const { return cells_[byte]; }
    // The coloured copy of a cell in the Quake-family charsets (cell + 128), or -1 where the
    // mode has none or the cell is already in the upper half.
    int AlternateOf(int cell) const;
    // The Quake-family charsets draw the digits 0-9 in gold too, in cells 18-27 (and their
    // copies 146-155). The gold copy of a digit of either half (or of a gold one), or -1
    // for other cells and modes without it.
    int GoldDigitOf(int cell) const;
    // The white copy of a gold digit; the cell itself for any other.
    int PlainDigitOf(int cell) const;
    bool HasAlternateHalf() const {
        return kind_ == TableKind::kQuakeFamily || kind_ == TableKind::kHexadecimal;
    }

  private:
    TableKind kind_;
    std::array<int, 256> cells_{};
};

}  // namespace glyphwick
