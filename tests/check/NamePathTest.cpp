// The name check's model of each engine's way from the config line to the other players,
// held against the rows the engine tests measure on real clients and servers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "check/NamePath.h"
#include "names/NameCodec.h"
#include "support/EngineNameTables.h"

namespace glyphwick {
namespace {

using engines::EngineNameRow;
using engines::EngineNameTable;
using engines::kEngineNameTables;
using engines::Seen;

// Makes bytes readable in failure messages and keeps different names different. The backslash is
// escaped as well, so a real byte 0x01 prints as \x01, while a name holding those four characters
// prints as \x5Cx01.
std::string Shown(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xC8 would be negative: it would pass as below 0x20
        // and print as FFFFFFC8, which does not fit the buffer.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Model and measurement use different enums, so the test compares them by these words. The strings
// here and in SeenText must stay the same, with kNotSent here matching kNoChange there.
std::string_view FateText(NamePath::Fate fate) {
    switch (fate) {
        case NamePath::Fate::kKept:
            return "kept";
        case NamePath::Fate::kRefused:
            return "refused";
        case NamePath::Fate::kNotSent:
            return "not sent";
    }
    return "?";
}

std::string_view SeenText(Seen seen) {
    switch (seen) {
        case Seen::kKeeps:
            return "kept";
        case Seen::kRefused:
            return "refused";
        case Seen::kNoChange:
            return "not sent";
        // Shares the fallback "?" with values outside the enum. The table test skips unconfirmed
        // rows before it gets here.
        case Seen::kUnconfirmed:
            break;
    }
    return "?";
}

// The parameter is a whole table, so each engine table becomes one test and its rows are told
// apart by the trace.
class NamePathTableTest : public ::testing::TestWithParam<EngineNameTable> {};

TEST_P(NamePathTableTest, TheModelReproducesEveryMeasuredRow) {
    const EngineNameTable& table = GetParam();
    int checked = 0;
    for (const EngineNameRow& row : table.rows) {
        if (row.seen == Seen::kUnconfirmed) {
            continue;
        }
        SCOPED_TRACE("row \"" + Shown(row.name) + "\": " + std::string(row.why));
        // A table measured from a config line is followed from the line Save Name would write,
        // through the client to the server. The other tables hold names as they reach the server,
        // so only the server's step is run.
        const std::optional<NamePath> path =
            table.from_config ? FollowNameLine(table.engine, engines::SavedNameCommand(row.name))
                              : ServerKeepsName(table.engine, row.name);
        ASSERT_TRUE(path.has_value());
        ++checked;
        EXPECT_EQ(FateText(path->fate), SeenText(row.seen));
        // The name on the server is compared only if it was kept; a refused or unsent name has
        // none to compare.
        if (row.seen == Seen::kKeeps) {
            EXPECT_EQ(Shown(path->server), Shown(row.server));
        }
        if (table.from_config) {
            // A row without a client value means the client holds the name exactly as the row
            // writes it.
            EXPECT_EQ(Shown(path->client), Shown(row.client.value_or(row.name)));
        }
    }
    // Guards against a table that has lost its rows or has them nearly all unconfirmed, which
    // would otherwise pass without testing anything.
    EXPECT_GT(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(Engines, NamePathTableTest, ::testing::ValuesIn(kEngineNameTables),
                         [](const ::testing::TestParamInfo<EngineNameTable>& table) {
                             // The framework accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so every table's name has to
                             // obey that.
                             return std::string(table.param.name);
                         });

// The rows that prove a colour code or an escape are the lines Save Name writes for them: the
// codec writes exactly the row's bytes, and the client reads the name back byte for byte.
TEST(NamePathTest, TheSavedCodeFormsAreTheLinesTheCodecWrites) {
    struct Case {
        ModeItem item;
        std::span<const EngineNameRow> rows;
        std::string_view raw;
    };
    const Case cases[] = {
        {ModeItem::kDarkPlaces, engines::kDarkPlacesNames, "^8Half^9Grey^x37Cblue"},
        {ModeItem::kDarkPlaces, engines::kDarkPlacesNames, "a\\b$c"},
        {ModeItem::kOpenArena, engines::kOpenArenaNames, "^8Orange"},
        // The colour studio's rainbows (ColourStudioTest makes them).
        {ModeItem::kOpenArena, engines::kOpenArenaNames, "^1Glyph^8wick^3Rain^2bowN^4ameTest!"},
        {ModeItem::kDarkPlaces, engines::kDarkPlacesNames,
         "^1Gl^xF40y^xF50p^xF60h^xF80w^xFA0ic^xFB0k^xFD0R^3a^xDF0i^xAF0nb^x7F0o^2w^x0D8N^x0CBa^"
         "x0ADme^"
         "x08FT^x46Fe^x65Fs^x74Ft^x80F!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.raw));
        const std::string line = NameCodec::Of(c.item).CommandLine(c.raw);
        const EngineNameRow* found = nullptr;
        // The row is found by rebuilding the complete line with prefix and suffix, so a difference
        // in a single byte leaves found null. The failure then prints the line the codec wrote.
        for (const EngineNameRow& row : c.rows) {
            if (std::string(kNamePrefix) + std::string(row.name) + std::string(kNameSuffix) ==
                line) {
                found = &row;
            }
        }
        ASSERT_NE(found, nullptr) << line;
        EXPECT_EQ(found->seen, Seen::kKeeps);
        // The row's name holds the escaped form where there is one, and the client value what it
        // reads back to, so this closes the circle from raw name to line to raw name.
        EXPECT_EQ(found->client.value_or(found->name), c.raw);
    }
}

TEST(NamePathTest, EnginesWithoutAModelSayNothing) {
    EXPECT_FALSE(FollowNameLine(Engine::kQuake2, "name \"x\"").has_value());
    EXPECT_FALSE(ServerKeepsName(Engine::kHexen2, "x").has_value());
    EXPECT_TRUE(FollowsName(Engine::kDarkPlaces));
    EXPECT_FALSE(FollowsName(Engine::kEzQuake));
}

TEST(NamePathTest, AModeShowsTheServerItsPlayersMeet) {
    // The dedicated server wins over the clients in this set, while the next set yields the
    // ioquake3 game rather than its servers. With no engine that has a model, the result is empty.
    EXPECT_EQ(OthersSeeEngine({Engine::kNetQuake, Engine::kDarkPlaces, Engine::kMvdsv}),
              Engine::kMvdsv);
    EXPECT_EQ(OthersSeeEngine({Engine::kIoquake3, Engine::kIoquake3Servers}), Engine::kIoquake3);
    EXPECT_EQ(OthersSeeEngine({Engine::kQuake2}), std::nullopt);
}

TEST(NamePathTest, Quake3ArenaTakesOnlyTheFirstArgument) {
    // id's 1.32 sets the variable to the first argument where ioquake3 takes them all.
    const std::string line = "name \"quo\"te\" //GWK";
    // The inner quote ends the first argument, te is the second, and the last quote opens a third
    // that runs to the end of the line with its leading space. Joined by single spaces they give
    // "quo te  //GWK", with two spaces before the slashes.
    EXPECT_EQ(FollowNameLine(Engine::kQuake3Arena, line)->client, "quo");
    EXPECT_EQ(FollowNameLine(Engine::kIoquake3, line)->client, "quo te  //GWK");
}

}  // namespace
}  // namespace glyphwick
