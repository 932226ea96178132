// Real clients send every name of an engine's table to a real server; the server must keep
// what the table says. A missing engine skips with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engines/EngineHarness.h"
#include "support/EngineNameTables.h"

namespace glyphwick::engines {
namespace {

// Bytes as text a failure message can show: controls, high bytes and \ as \xHH.
std::string Shown(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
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

struct EnginePair {
    const char* name;
    std::span<const EngineNameRow> rows;
    EngineRun (*run)(const std::vector<std::string>& names);
    // The rows this pair runs, of those that can be sent.
    bool (*wanted)(const EngineNameRow& row);
};

bool Every(const EngineNameRow&) {
    return true;
}

// utf8_enable changes how DarkPlaces reads bytes from 0x80 up; the other rows need not run twice.
bool HoldsHighBytes(const EngineNameRow& row) {
    return std::any_of(row.name.begin(), row.name.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Names the pair in test listings (gtest prints the bytes of a parameter otherwise).
void PrintTo(const EnginePair& pair, std::ostream* out) {
    *out << pair.name;
}

EngineRun RunDarkPlacesUtf8Off(const std::vector<std::string>& names) {
    return RunDarkPlaces(names, false);
}

EngineRun RunDarkPlacesUtf8On(const std::vector<std::string>& names) {
    return RunDarkPlaces(names, true);
}

const EnginePair kPairs[] = {
    {"OpenArena", kOpenArenaNames, RunOpenArena, Every},
    {"DarkPlaces", kDarkPlacesNames, RunDarkPlacesUtf8Off, Every},
    {"DarkPlacesUtf8", kDarkPlacesNames, RunDarkPlacesUtf8On, HoldsHighBytes},
    {"MvdsvKtx", kMvdsvNames, RunMvdsvKtx, Every},
    {"Quakespasm", kQuakespasmNames, RunQuakespasm, Every},
};

class ServerNamesTest : public ::testing::TestWithParam<EnginePair> {};

TEST_P(ServerNamesTest, TheServerKeepsWhatTheTableSays) {
    std::vector<const EngineNameRow*> rows;
    std::vector<std::string> names;
    for (const EngineNameRow& row : GetParam().rows) {
        if (row.seen != Seen::kUnconfirmed && GetParam().wanted(row)) {
            rows.push_back(&row);
            names.emplace_back(row.name);
        }
    }
    const EngineRun run = GetParam().run(names);
    if (!run.unavailable.empty()) {
        GTEST_SKIP() << run.unavailable;
    }
    RecordProperty("seconds", std::to_string(run.seconds));
    ASSERT_EQ(run.names.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EngineNameRow& row = *rows[i];
        const ServerName& got = run.names[i];
        SCOPED_TRACE("row \"" + Shown(row.name) + "\": " + std::string(row.why));
        const std::string status(StatusText(got.status));
        switch (row.seen) {
            case Seen::kKeeps:
                EXPECT_EQ(status, StatusText(ServerName::Status::kKept)) << got.detail;
                EXPECT_EQ(Shown(got.name), Shown(row.server)) << got.detail;
                break;
            case Seen::kRefused:
                EXPECT_EQ(status, StatusText(ServerName::Status::kRefused)) << Shown(got.name);
                break;
            case Seen::kNoChange:
                EXPECT_EQ(status, StatusText(ServerName::Status::kNotSent))
                    << Shown(got.name) << " " << got.detail;
                break;
            case Seen::kUnconfirmed:
                break;
        }
        if (got.client_name) {
            EXPECT_EQ(Shown(*got.client_name), Shown(row.client.value_or(row.name)));
        }
    }
    if (HasFailure()) {
        std::fprintf(stderr, "%s\n", run.log.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerNamesTest, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<EnginePair>& pair) {
                             return std::string(pair.param.name);
                         });

}  // namespace
}  // namespace glyphwick::engines
