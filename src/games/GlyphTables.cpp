/*
 * Builds the four tables that say what text each glyph cell writes. Two start as the identity and
 * take a list of exceptions, one spells out the cell number and one shifts it by one. Each is a
 * function-local static, built on the first call and then shared by reference. KindOfTable tells
 * modes apart by comparing with them, so their contents must stay distinct.
 */
#include "games/GlyphTables.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace glyphwick {

namespace {

struct Exception {
    int cell;
    std::string_view text;
};

GlyphTable IdentityWith(std::initializer_list<Exception> exceptions) {
    GlyphTable table;
    for (std::size_t n = 0; n < table.size(); ++n) {
        // The count-and-character constructor keeps cell 0 a one-byte string; read as a C string,
        // a zero byte would give an empty one.
        table[n] = std::string(1, static_cast<char>(n));
    }
    for (const Exception& e : exceptions) {
        table[static_cast<std::size_t>(e.cell)] = std::string(e.text);
    }
    return table;
}

}  // namespace

const GlyphTable& Quake3ArenaTable() {
    static const GlyphTable table = IdentityWith({
        {0, " "},   {4, "\x03"}, {5, " "},   {9, "   "}, {10, " "},  {12, " "},  {13, " "},
        {22, " "},  {27, " "},   {34, "~"},  {58, " "},  {95, " "},  {96, "'"},  {132, " "},
        {137, " "}, {138, " "},  {140, " "}, {155, " "}, {160, " "}, {255, " "},
    });
    return table;
}

const GlyphTable& QuakeFamilyTable() {
    // GlyphLookup reads this backwards: cell 160 holds a space and cell 255 holds byte 160, so
    // byte 160 leads to cell 255.
    static const GlyphTable table = IdentityWith({
        {0, "\x05"},
        {9, "\x0A"},
        {10, "\""},
        {13, "\x0E"},
        {26, "\x9A"},
        {96, "'"},
        {127, "\xA6"},
        {160, " "},
        {162, "\""},
        {254, "\xA6"},
        {255, "\xA0"},
    });
    return table;
}

const GlyphTable& HexadecimalTable() {
    static const GlyphTable table = [] {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        GlyphTable t;
        for (std::size_t n = 0; n < t.size(); ++n) {
            // Cell 171 gives 171 / 16 = 10 and 171 % 16 = 11, so "AB".
            t[n] = {kDigits[n / 16], kDigits[n % 16]};
        }
        return t;
    }();
    return table;
}

const GlyphTable& GenericTable() {
    static const GlyphTable table = [] {
        GlyphTable t;
        // Ends one cell early, because 255 + 1 would wrap to a zero byte.
        for (std::size_t n = 0; n + 1 < t.size(); ++n) {
            t[n] = std::string(1, static_cast<char>(n + 1));
        }
        // Built as a string, not assigned from a literal: GCC 12 at -O3 reports a false
        // -Wrestrict overlap in string::assign(const char*) here (GCC bug 105329).
        t.back() = std::string(1, ' ');
        return t;
    }();
    return table;
}

}  // namespace glyphwick
