#include "games/GlyphLookup.h"

#include "games/GlyphTables.h"

namespace glyphwick {

TableKind KindOfTable(const GlyphTable& table) {
    if (table == Quake3ArenaTable()) {
        return TableKind::kQuake3Arena;
    }
    if (table == QuakeFamilyTable()) {
        return TableKind::kQuakeFamily;
    }
    if (table == HexadecimalTable()) {
        return TableKind::kHexadecimal;
    }
    if (table == GenericTable()) {
        return TableKind::kGeneric;
    }
    return TableKind::kOther;
}

GlyphLookup::GlyphLookup(const GlyphTable& table) : kind_(KindOfTable(table)) {
    cells_.fill(-1);
    if (kind_ == TableKind::kHexadecimal) {
        for (int b = 0; b < 256; ++b) {
            cells_[static_cast<std::size_t>(b)] = b;
        }
        return;
    }
    // Lowest first, then the byte's own cell over it: several Quake cells share a byte with
    // a lower cell that draws something else (cell 10, the console cursor, yields '"').
    for (int n = static_cast<int>(table.size()) - 1; n >= 0; --n) {
        const std::string& entry = table[static_cast<std::size_t>(n)];
        if (entry.size() == 1) {
            cells_[static_cast<unsigned char>(entry[0])] = n;
        }
    }
    for (int b = 0; b < 256; ++b) {
        const std::string& own = table[static_cast<std::size_t>(b)];
        if (own.size() == 1 && static_cast<unsigned char>(own[0]) == b) {
            cells_[static_cast<std::size_t>(b)] = b;
        }
    }
}

int GlyphLookup::AlternateOf(int cell) const {
    if (!HasAlternateHalf() || cell < 0 || cell >= 128) {
        return -1;
    }
    return cell + 128;
}

namespace {

constexpr int kGoldZero = 18;
constexpr int kHalf = 128;

// The digit a cell draws in either half, plain or gold; -1 for other cells.
int DigitOfCell(int cell) {
    if (cell < 0 || cell >= 2 * kHalf) {
        return -1;
    }
    const int low = cell % kHalf;
    if (low >= '0' && low <= '9') {
        return low - '0';
    }
    if (low >= kGoldZero && low < kGoldZero + 10) {
        return low - kGoldZero;
    }
    return -1;
}

}  // namespace

int GlyphLookup::GoldDigitOf(int cell) const {
    const int digit = DigitOfCell(cell);
    if (!HasAlternateHalf() || digit < 0) {
        return -1;
    }
    return kGoldZero + digit;
}

int GlyphLookup::PlainDigitOf(int cell) const {
    const int digit = DigitOfCell(cell);
    if (!HasAlternateHalf() || digit < 0 || cell % kHalf >= '0') {
        return cell;
    }
    return '0' + digit;
}

}  // namespace glyphwick
