#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/Quake3NameCleaner.h"

namespace glyphwick {
namespace {

using C = Quake3Cleaner;

// What each game keeps of a name. The ioquake3 and OpenArena columns are also checked against
// the real games in the engine tests; 1.32 follows id's released game code.
struct Case {
    const char* name;
    const char* id132;
    const char* ioquake3;
    const char* open_arena;
};

const std::vector<Case> kCases = {
    {"^7abc", "^7abc", "^7abc", "^7abc"},
    {"  lead", "lead", "lead", "lead"},
    // A dropped black code leaves a leading space behind in the ioquake3 game only.
    {"^0 ^7a", "^7a", " ^7a", "^0 ^7a"},
    {"^1a^0b", "^1ab", "^1ab", "^1a^0b"},
    // No letter or digit in a colour but black: OpenArena strips all colour and non-ASCII.
    {"^0abc", "abc", "abc", "abc"},
    {"^1*^2*", "^1*^2*", "^1*^2*", "**"},
    // OpenArena counts only "^0" as black: "^8" is its orange (measured with its game code).
    {"^8ab", "ab", "ab", "^8ab"},
    {"^Hab", "ab", "ab", "^Hab"},
    {"^1\xC8^1\xC8", "^1\xC8^1\xC8", "^1\xC8^1\xC8", "Nameless"},
    // Colour codes end a run of spaces except in 1.32.
    {"^7 A^0b  ^1    c", "^7 Ab  ^1 c", "^7 Ab  ^1   c", "^7 A^0b  ^1   c"},
    {"a     b", "a   b", "a   b", "a   b"},
    {"^7 ^7", "^7 ^7", "UnnamedPlayer", "Nameless"},
    {"^7", "UnnamedPlayer", "UnnamedPlayer", "Nameless"},
    // A caret before anything but a letter or digit is a glyph in the ioquake3 games.
    {"x^^1y", "x^^1y", "x^^1y", "x^^1y"},
    {"ab^", "ab", "ab^", "ab^"},
    {"a^!b", "a^!b", "a^!b", "a^!b"},
    {"^1ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdef", "^1ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456",
     "^1ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", "^1ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"},
    // At the limit a colour code needs room for both bytes in 1.32.
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567^1x", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567",
     "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567^", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567^"},
};

TEST(Quake3NameCleanerTest, WhatEachGameKeeps) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        std::vector<CleanFate> fates(name.size());
        EXPECT_EQ(CleanQuake3Name(C::kQuake3Arena132, name, fates).Name(), c.id132);
        EXPECT_EQ(CleanQuake3Name(C::kIoquake3, name, fates).Name(), c.ioquake3);
        EXPECT_EQ(CleanQuake3Name(C::kOpenArena, name, fates).Name(), c.open_arena);
    }
}

TEST(Quake3NameCleanerTest, EveryByteGetsItsFate) {
    using F = CleanFate;
    const std::string name = "^0 ^7a     b";
    std::vector<F> fates(name.size());
    CleanQuake3Name(C::kQuake3Arena132, name, fates);
    EXPECT_EQ(fates, (std::vector<F>{F::kBlackColour, F::kBlackColour, F::kLeadingSpace, F::kKept,
                                     F::kKept, F::kKept, F::kKept, F::kKept, F::kKept, F::kSpaceRun,
                                     F::kSpaceRun, F::kKept}));

    const std::string long_name(40, 'x');
    fates.assign(long_name.size(), F::kKept);
    CleanQuake3Name(C::kIoquake3, long_name, fates);
    EXPECT_EQ(std::count(fates.begin(), fates.end(), F::kCut), 5);
    EXPECT_EQ(fates[34], F::kKept);
    EXPECT_EQ(fates[35], F::kCut);

    const std::string symbols = "^1*\xC8";
    fates.assign(symbols.size(), F::kKept);
    EXPECT_EQ(CleanQuake3Name(C::kOpenArena, symbols, fates).Name(), "*");
    EXPECT_EQ(fates,
              (std::vector<F>{F::kColourRemoved, F::kColourRemoved, F::kKept, F::kNotAscii}));
}

}  // namespace
}  // namespace glyphwick
