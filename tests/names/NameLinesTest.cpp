#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/NameLines.h"

namespace glyphwick {
namespace {

using Command = NameLine::Command;

struct Expected {
    Command command;
    std::string name;
    bool hex;
    bool marked;
    int line;
};

void ExpectLines(const std::string& bytes, const std::vector<Expected>& expected) {
    const std::vector<NameLine> lines = FindNameLines(bytes);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].command, expected[i].command);
        EXPECT_EQ(lines[i].name, expected[i].name);
        EXPECT_EQ(lines[i].hex, expected[i].hex);
        EXPECT_EQ(lines[i].marked, expected[i].marked);
        EXPECT_EQ(lines[i].line, expected[i].line);
    }
}

TEST(NameLinesTest, FindsTheNameLinesOfEachForm) {
    struct Case {
        std::string bytes;
        std::vector<Expected> lines;
    };
    const std::vector<Case> cases = {
        // As Save Name writes them, in each kind of mode.
        {"\r\nname \"^1A^7b\" //GWK G2 v4.26 // GWK G2 v4.26\r\n",
         {{Command::kName, "^1A^7b", false, true, 2}}},
        {"\r\nname \"4A6F\"u //GWK G2 v4.26 // GWK G2 v4.26\r\n",
         {{Command::kName, "4A6F", true, true, 2}}},
        {"\r\nHi there // GWK G2 v4.26\r\n", {{Command::kMarkOnly, "Hi there", false, true, 2}}},
        // name.dat, config.dat and the Command Line box: the mode's suffix, other end marks.
        {"name \"Abc\" //GWK G2 v4.26\r\n", {{Command::kName, "Abc", false, true, 1}}},
        {"name \"Abc\" //GWK G2 v4.26 // GWK G2", {{Command::kName, "Abc", false, true, 1}}},
        // The games' own lines, in any case, after blanks.
        {"seta name \"^3Neo\"\nseta rate \"25000\"\n",
         {{Command::kSeta, "^3Neo", false, false, 1}}},
        {"  SET name \"Bob\" u\n", {{Command::kSet, "Bob", false, false, 1}}},
        {"name \"Bob\"u\n", {{Command::kName, "Bob", true, false, 1}}},
        {"name \"open", {{Command::kName, "open", false, false, 1}}},
        // A game ends the name at the next quote; the rest of the line is not the name.
        {"name \"a\"b\" // x\n", {{Command::kName, "a", false, false, 1}}},
        // Not name commands.
        {"// name \"x\"\nnamed \"y\"\nbind n \"name z\"\nname z\nseta name\n", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ExpectLines(c.bytes, c.lines);
    }
}

TEST(NameLinesTest, ReadsOurOwnLinesWholeWhateverBytesTheNameHolds) {
    // Quake-family names may hold a double quote and a line feed (cells 34 and 9).
    ExpectLines("seta x 1\r\n\r\nname \"a\"\nb\" //GWK G2 v4.26 // GWK G2 v4.26\r\n",
                {{Command::kName, "a\"\nb", false, true, 3}});
    // A generic name may hold a lone CR or LF; its line starts after the CR LF before it.
    ExpectLines("x\r\n\r\na\rb\nc // GWK G2 v4.26\r\n",
                {{Command::kMarkOnly, "a\rb\nc", false, true, 3}});
    // The longest: 25 DarkPlaces glyphs, each "^xRGB" and three bytes of UTF-8.
    std::string longest;
    for (int i = 0; i < 25; ++i) {
        longest += "^x37C\xEE\x82\x80";
    }
    ExpectLines("\r\nname \"" + longest + "\" //GWK G2 v4.26 // GWK G2 v4.26\r\n",
                {{Command::kName, longest, false, true, 2}});
    // A file with LF line ends: the mark's own line.
    ExpectLines("one\nHi // GWK G2 v4.26\n", {{Command::kMarkOnly, "Hi", false, true, 2}});
}

TEST(NameLinesTest, AnUnmarkedLineNeverRunsIntoTheNextOne) {
    ExpectLines(
        "name \"Bob\"\nname \"Al\" //GWK G2 v4.26 // GWK G2 v4.26\n"
        "name \"Cy\"\r\nname \"Di\" //GWK G2 v4.26\r\n",
        {{Command::kName, "Bob", false, false, 1},
         {Command::kName, "Al", false, true, 2},
         {Command::kName, "Cy", false, false, 3},
         {Command::kName, "Di", false, true, 4}});
}

TEST(NameLinesTest, KeepsFileOrderAcrossFormsAndShowsTheWholeLine) {
    const std::string bytes =
        "seta name \"q\"\r\n\r\nname \"w\" //GWK G2 v4.26 // GWK G2 v4.26\r\n\r\n"
        "g // GWK G2 v4.26\r\n";
    const std::vector<NameLine> lines = FindNameLines(bytes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "q");
    EXPECT_EQ(lines[1].name, "w");
    EXPECT_EQ(lines[2].name, "g");
    EXPECT_EQ(lines[1].text, "name \"w\" //GWK G2 v4.26 // GWK G2 v4.26");
    EXPECT_EQ(lines[2].text, "g // GWK G2 v4.26");
    EXPECT_EQ(lines[2].line, 5);
}

}  // namespace
}  // namespace glyphwick
