/*
 * Checks the tables that give the text written for each of the 256 glyph cells, one table per game
 * family or notation. The expectations are spelled out here independently of the table code, as a
 * full map from cell to entry. For the two Quake tables a second check looks at the bytes
 * themselves and confirms that certain ones appear in no entry.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "games/GlyphTables.h"

namespace glyphwick {
namespace {

// Built with an explicit length so that byte 0 gives a string of one character; made from a C
// string it would be empty.
std::string Byte(int b) {
    return std::string(1, static_cast<char>(b));
}

// Builds the expectation from which cells share which entry; every cell not named keeps
// its own byte.
std::map<int, std::string> FromSharedEntries(const std::map<std::string, std::set<int>>& shared) {
    std::map<int, std::string> expected;
    for (int n = 0; n < 256; ++n) {
        expected[n] = Byte(n);
    }
    // Runs after the identity fill and overwrites it, so a cell listed here loses its own byte:
    // cell 34 listed under "~" yields "~", not a quote.
    for (const auto& [entry, cells] : shared) {
        for (int cell : cells) {
            expected[cell] = entry;
        }
    }
    return expected;
}

void ExpectTable(const GlyphTable& table, const std::map<int, std::string>& expected) {
    for (int n = 0; n < 256; ++n) {
        EXPECT_EQ(table[static_cast<std::size_t>(n)], expected.at(n)) << "cell " << n;
    }
}

void ExpectNoEntryHolds(const GlyphTable& table, const std::set<int>& bytes) {
    for (const std::string& entry : table) {
        for (char c : entry) {
            // The cast matters where char is signed: byte 0xA0 would otherwise be looked up as -96
            // and never be found in the set.
            EXPECT_FALSE(bytes.count(static_cast<unsigned char>(c)))
                << "byte " << int(static_cast<unsigned char>(c));
        }
    }
}

TEST(GlyphTablesTest, QuakeThreeArena) {
    ExpectTable(
        Quake3ArenaTable(),
        FromSharedEntries({
            {" ", {0, 5, 10, 12, 13, 22, 27, 32, 58, 95, 132, 137, 138, 140, 155, 160, 255}},
            {"\x03", {3, 4}},
            {"~", {34, 126}},
            {"'", {39, 96}},
            {"   ", {9}},
        }));
    // These are the own bytes of the 20 cells replaced above.
    ExpectNoEntryHolds(Quake3ArenaTable(),
                       {0x00, 0x04, 0x05, 0x09, 0x0A, 0x0C, 0x0D, 0x16, 0x1B, 0x22,
                        0x3A, 0x5F, 0x60, 0x84, 0x89, 0x8A, 0x8C, 0x9B, 0xA0, 0xFF});
}

TEST(GlyphTablesTest, QuakeFamily) {
    ExpectTable(QuakeFamilyTable(), FromSharedEntries({
                                        {"\"", {10, 34, 162}},
                                        {"\x05", {0, 5}},
                                        {"\x0E", {13, 14}},
                                        {"\x9A", {26, 154}},
                                        {"'", {39, 96}},
                                        {"\xA6", {127, 166, 254}},
                                        {" ", {32, 160}},
                                        {"\x0A", {9}},
                                        {"\xA0", {255}},
                                    }));
    // Cells 10 and 160 are replaced too, but 0x0A and 0xA0 are missing from this list because
    // cells 9 and 255 write them.
    ExpectNoEntryHolds(QuakeFamilyTable(), {0x00, 0x09, 0x0D, 0x1A, 0x60, 0x7F, 0xA2, 0xFE, 0xFF});
}

TEST(GlyphTablesTest, Hexadecimal) {
    std::map<int, std::string> expected;
    for (int n = 0; n < 256; ++n) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", n);
        expected[n] = pair;
    }
    ExpectTable(HexadecimalTable(), expected);
    EXPECT_EQ(HexadecimalTable()[171], "AB");
}

TEST(GlyphTablesTest, Generic) {
    std::map<int, std::string> expected;
    for (int n = 0; n < 255; ++n) {
        // Entries are shifted by one, so cell 64 writes byte 65, "A". Cell 255 would need 256,
        // which does not fit a byte, and gets a space.
        expected[n] = Byte(n + 1);
    }
    expected[255] = std::string(1, ' ');  // not a literal: GCC 12's false -Wrestrict at -O3
    ExpectTable(GenericTable(), expected);
    EXPECT_EQ(GenericTable()[64], "A");
    EXPECT_EQ(GenericTable()[8], "\t");
}

}  // namespace
}  // namespace glyphwick
