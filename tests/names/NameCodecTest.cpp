// The games' name formats: the bytes each mode writes, and every name of a mode's whole
// alphabet read back into the slots it was written from.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "games/GameColours.h"
#include "games/ModeCatalog.h"
#include "games/ModeIds.h"
#include "games/Oklab.h"
#include "names/NameCodec.h"

namespace glyphwick {

void PrintTo(const CodedSlot& slot, std::ostream* out) {
    *out << "{" << slot.cell << ", \"";
    for (const char c : slot.colour) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            *out << c;
        } else {
            *out << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
        }
    }
    *out << "\"}";
}

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (const int b : bytes) {
        s += static_cast<char>(b);
    }
    return s;
}

// The slots as the mode reads them back: each slot's bytes on their own, decoded before a
// plain glyph of its own colour. A cell that writes the bytes of another (a Quake III cell
// drawn as a space) becomes that cell, a glyph of several spaces a space glyph and empty
// slots; the empty slots at the end are cut.
std::vector<CodedSlot> Canonical(const NameCodec& codec, const std::vector<CodedSlot>& slots) {
    const int plain_cell =
        codec.Table() == TableKind::kHexadecimal ? 0x61 : codec.Lookup().CellOf('a');
    const std::string plain = codec.SlotText({plain_cell, codec.WhiteCode()});
    std::vector<CodedSlot> out;
    for (const CodedSlot& slot : slots) {
        std::vector<CodedSlot> piece = codec.Decode(codec.SlotText(slot) + plain).read;
        piece.pop_back();
        out.insert(out.end(), piece.begin(), piece.end());
    }
    while (!out.empty() && out.back().cell < 0) {
        out.pop_back();
    }
    return out;
}

std::vector<CodedSlot> WithoutTrailingEmpties(std::vector<CodedSlot> slots) {
    while (!slots.empty() && slots.back().cell < 0) {
        slots.pop_back();
    }
    return slots;
}

// Every colour code a mode takes: its table's own codes and the other spellings the game
// reads (ioquake3's letters, ET: Legacy's any byte, DarkPlaces' "^xRGB" in either case).
std::vector<std::string> CodesOf(const NameCodec& codec, std::mt19937& random) {
    std::vector<std::string> codes;
    for (const GameColour& colour : codec.Colours()) {
        codes.emplace_back(colour.code);
    }
    for (int c = 1; c < 256; ++c) {
        const std::string code{'^', static_cast<char>(c)};
        if (codec.ColourOf(code) && std::find(codes.begin(), codes.end(), code) == codes.end()) {
            codes.push_back(code);
        }
    }
    if (codec.TakesHexColours()) {
        constexpr std::string_view kDigits = "0123456789ABCDEFabcdef";
        std::uniform_int_distribution<std::size_t> digit(0, kDigits.size() - 1);
        for (int i = 0; i < 64; ++i) {
            codes.push_back(std::string("^x") + kDigits[digit(random)] + kDigits[digit(random)] +
                            kDigits[digit(random)]);
        }
    }
    return codes;
}

// A mode's codec in one of its forms.
struct FormOfMode {
    ModeItem item;
    GlyphForm form = GlyphForm::kBytes;
};

std::string Shown(const FormOfMode& mode) {
    std::string id(ModeId(mode.item));
    std::replace(id.begin(), id.end(), '-', '_');
    return mode.form == GlyphForm::kPrivateUtf8 ? id + "_utf8" : id;
}

void PrintTo(const FormOfMode& mode, std::ostream* out) {
    *out << Shown(mode);
}

class EveryModeTest : public ::testing::TestWithParam<FormOfMode> {};

// Random names over the whole alphabet of the mode: every cell, empty slots and every colour
// code, most glyphs with a code of their own as the editor writes them, some sharing the one
// before, as names from elsewhere do.
TEST_P(EveryModeTest, RandomNamesSurviveEncodeAndDecode) {
    const NameCodec& codec = NameCodec::Of(GetParam().item, GetParam().form);
    ASSERT_EQ(codec.Form(), GetParam().form);
    std::mt19937 random(20261217u + static_cast<unsigned>(GetParam().item));
    const std::vector<std::string> codes = CodesOf(codec, random);
    std::uniform_int_distribution<int> cell(-8, 255);  // about 3 % empty slots
    std::uniform_int_distribution<int> length(1, 25);
    std::uniform_int_distribution<std::size_t> code(0, codes.empty() ? 0 : codes.size() - 1);
    std::bernoulli_distribution own_code(0.8);

    for (int name = 0; name < 2000; ++name) {
        std::vector<CodedSlot> slots(static_cast<std::size_t>(length(random)));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i].cell = std::max(cell(random), -1);
            const std::string before = i > 0 ? codec.SlotText(slots[i - 1]) : std::string();
            // A glyph's code keeps a caret glyph before it from reading as a code with the
            // glyph's own bytes; without one the game would read them so, and the check says.
            const bool after_caret = codec.HasColours() && !before.empty() && before.back() == '^';
            if (codec.HasColours() && slots[i].cell >= 0 && (own_code(random) || after_caret)) {
                slots[i].colour = codes[code(random)];
            }
            if (after_caret && slots[i].cell < 0) {
                slots[i].cell = 'a';
                slots[i].colour = codes[code(random)];
            }
        }
        // A space glyph last is written as its code alone; a code that itself ends in a
        // space (ET: Legacy's "^ ") would be cut with it.
        for (auto last = slots.rbegin(); last != slots.rend(); ++last) {
            if (last->cell >= 0) {
                if (codec.SlotText(*last).find_first_not_of(' ', last->colour.size()) ==
                        std::string::npos &&
                    !last->colour.empty() && last->colour.back() == ' ') {
                    last->colour = codec.WhiteCode();
                }
                break;
            }
        }
        const std::string bytes = codec.Encode(slots);
        const DecodedName decoded = codec.Decode(bytes);
        ASSERT_TRUE(decoded.problems.empty())
            << Shown(GetParam()) << " name " << name << ": " << decoded.problems[0].bytes;
        ASSERT_EQ(WithoutTrailingEmpties(decoded.read), Canonical(codec, slots))
            << Shown(GetParam()) << " name " << name;
        ASSERT_EQ(codec.Encode(decoded.read), bytes) << Shown(GetParam()) << " name " << name;
        // Each slot's bytes are where the decoder says.
        const int plain_cell =
            codec.Table() == TableKind::kHexadecimal ? 0x61 : codec.Lookup().CellOf('a');
        const std::string plain = codec.SlotText({plain_cell, codec.WhiteCode()});
        ASSERT_EQ(decoded.spans.size(), decoded.read.size());
        for (std::size_t s = 0; s < decoded.read.size(); ++s) {
            const std::string_view piece = std::string_view(bytes).substr(
                decoded.spans[s].begin, decoded.spans[s].end - decoded.spans[s].begin);
            // Read before a plain glyph, so that spaces at its end are not cut; a space glyph
            // at the very end is its code alone.
            std::vector<CodedSlot> alone = codec.Decode(std::string(piece) + plain).read;
            alone.pop_back();
            if (s + 1 == decoded.read.size() && decoded.spans[s].end == bytes.size()) {
                alone = codec.Decode(piece).read;
            }
            ASSERT_EQ(alone, std::vector<CodedSlot>{decoded.read[s]})
                << Shown(GetParam()) << " name " << name << " slot " << s;
        }
        ASSERT_EQ(codec.Unescape(codec.CommandLine(bytes)
                                     .substr(codec.Prefix().size())
                                     .substr(0, codec.CommandLine(bytes).size() -
                                                    codec.Prefix().size() - codec.Suffix().size())),
                  bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, EveryModeTest,
    ::testing::Values(FormOfMode{ModeItem::kQuakeWorld}, FormOfMode{ModeItem::kQuakeWorldMod},
                      FormOfMode{ModeItem::kQuake2}, FormOfMode{ModeItem::kRivCtfVikingServerMod},
                      FormOfMode{ModeItem::kHexen2}, FormOfMode{ModeItem::kHexen2Mod},
                      FormOfMode{ModeItem::kIcq}, FormOfMode{ModeItem::kQuake3Arena},
                      FormOfMode{ModeItem::kStarCraft}, FormOfMode{ModeItem::kUnrealTournament},
                      FormOfMode{ModeItem::kOpenArena}, FormOfMode{ModeItem::kIoquake3},
                      FormOfMode{ModeItem::kDarkPlaces},
                      FormOfMode{ModeItem::kDarkPlaces, GlyphForm::kPrivateUtf8},
                      FormOfMode{ModeItem::kEtLegacy}, FormOfMode{ModeItem::kUrbanTerror}),
    [](const ::testing::TestParamInfo<FormOfMode>& param_info) { return Shown(param_info.param); });

// The bytes each mode writes for one name, as the saved line holds them.
TEST(NameCodecTest, EachModeWritesTheNameAsBefore) {
    struct Case {
        ModeItem item;
        std::vector<CodedSlot> slots;
        std::string raw;
        std::string command;
    };
    const std::vector<Case> cases = {
        {ModeItem::kQuake3Arena,
         {{'A', "^1"}, {}, {'b', "^7"}, {}},
         "^1A ^7b",
         "name \"^1A ^7b\" //GWK G2 v4.26"},
        // A space glyph last leaves only its code.
        {ModeItem::kOpenArena,
         {{'A', "^8"}, {' ', "^3"}},
         "^8A^3",
         "name \"^8A^3\" //GWK G2 v4.26"},
        {ModeItem::kDarkPlaces,
         {{'\\', "^7"}, {'$', "^x37C"}},
         "^7\\^x37C$",
         "name \"^7\\\\^x37C$$\" //GWK G2 v4.26"},
        {ModeItem::kEtLegacy, {{'a', "^["}}, "^[a", "name \"^[a\" //GWK G2 v4.26"},
        {ModeItem::kQuakeWorld,
         {{0xC1, ""}, {}, {18, ""}},
         Bytes({0xC1, ' ', 18}),
         "name \"" + Bytes({0xC1, ' ', 18}) + "\" //GWK G2 v4.26"},
        {ModeItem::kRivCtfVikingServerMod,
         {{0x41, ""}, {}, {0xC2, ""}},
         "41 C2",
         "name \"41 C2\"u //GWK G2 v4.26"},
        {ModeItem::kIcq, {{64, ""}, {255, ""}, {0, ""}}, Bytes({65, ' ', 1}), Bytes({65, ' ', 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ModeId(c.item)));
        const NameCodec& codec = NameCodec::Of(c.item);
        EXPECT_EQ(codec.Encode(c.slots), c.raw);
        EXPECT_EQ(codec.CommandLine(c.raw), c.command);
    }
}

// Xonotic's form writes every glyph outside printable ASCII as U+E000 + its byte in UTF-8;
// DarkPlaces' classic form, as every mode did before, one byte each.
TEST(NameCodecTest, DarkPlacesWritesEachFormAndReadsBoth) {
    const std::vector<CodedSlot> slots = {{0x80, "^1"}, {'a', "^7"},  {1, "^2"},  {},
                                          {0x7F, "^3"}, {3, "^x37C"}, {'$', "^7"}};
    const NameCodec& utf8 = NameCodec::Of(ModeItem::kDarkPlaces, GlyphForm::kPrivateUtf8);
    const NameCodec& classic = NameCodec::Of(ModeItem::kDarkPlaces, GlyphForm::kBytes);
    ASSERT_EQ(&classic, &NameCodec::Of(ModeItem::kDarkPlaces));
    const std::string utf8_bytes = "^1" + Bytes({0xEE, 0x82, 0x80}) + "^7a^2" +
                                   Bytes({0xEE, 0x80, 0x81}) + " ^3" + Bytes({0xEE, 0x81, 0xBF}) +
                                   "^x37C" + Bytes({0xEE, 0x80, 0x83}) + "^7$";
    const std::string classic_bytes = "^1" + Bytes({0x80}) + "^7a^2" + Bytes({1}) + " ^3" +
                                      Bytes({0x7F}) + "^x37C" + Bytes({3}) + "^7$";
    EXPECT_EQ(utf8.Encode(slots), utf8_bytes);
    EXPECT_EQ(classic.Encode(slots), classic_bytes);
    EXPECT_EQ(utf8.CommandLine(utf8.Encode(slots)),
              "name \"" + utf8_bytes.substr(0, utf8_bytes.size() - 1) + "$$\" //GWK G2 v4.26");

    using Kind = NameProblem::Kind;
    struct Case {
        const NameCodec* codec;
        std::string name;
        std::vector<CodedSlot> slots;
        std::vector<NameProblem> problems;
    };
    const std::vector<Case> cases = {
        {&utf8, utf8_bytes, WithoutTrailingEmpties(slots), {}},
        {&classic, classic_bytes, WithoutTrailingEmpties(slots), {}},
        // Each reads the other's form, and says it writes those glyphs another way.
        {&utf8,
         "^1" + Bytes({0x80}) + "^2" + Bytes({1}) + "b",
         {{0x80, "^1"}, {1, "^2"}, {'b', ""}},
         {{Kind::kRewritten, 2, Bytes({0x80})}, {Kind::kRewritten, 5, Bytes({1})}}},
        {&classic,
         "^1" + Bytes({0xEE, 0x82, 0x80}) + "b",
         {{0x80, "^1"}, {'b', ""}},
         {{Kind::kRewritten, 2, Bytes({0xEE, 0x82, 0x80})}}},
        // A name with any other byte from 0x80 up is in the one-byte form, as is U+E000,
        // which the game draws from no charset.
        {&utf8,
         Bytes({0xEE, 0x82, 0x80, 0xE9}),
         {{0xEE, ""}, {0x82, ""}, {0x80, ""}, {0xE9, ""}},
         {{Kind::kRewritten, 0, Bytes({0xEE})},
          {Kind::kRewritten, 1, Bytes({0x82})},
          {Kind::kRewritten, 2, Bytes({0x80})},
          {Kind::kRewritten, 3, Bytes({0xE9})}}},
        {&classic, Bytes({0xEE, 0x80, 0x80}), {{0xEE, ""}, {0x80, ""}, {0x80, ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedName decoded = c.codec->Decode(c.name);
        EXPECT_EQ(decoded.read, c.slots);
        EXPECT_EQ(decoded.problems, c.problems);
    }
    // Only DarkPlaces has the second form.
    EXPECT_EQ(&NameCodec::Of(ModeItem::kOpenArena, GlyphForm::kPrivateUtf8),
              &NameCodec::Of(ModeItem::kOpenArena));
}

// Names as players carry them: codes the mode writes another way, codes sharing one colour
// over several glyphs, and what no slot can hold.
TEST(NameCodecTest, DecodeReadsCodesAsTheGameDoesAndNamesWhatItLeavesOut) {
    using Kind = NameProblem::Kind;
    struct Case {
        ModeItem item;
        std::string name;
        std::vector<CodedSlot> slots;
        std::vector<NameProblem> problems;
    };
    const std::vector<Case> cases = {
        // ioquake3 reads a letter as a colour: 'H' - '0' = 24, & 7 = black.
        {ModeItem::kIoquake3, "^Hab", {{'a', "^H"}, {'b', ""}}, {}},
        // Quake III Arena 1.32's list ends at ^7: "^8" is a caret and an 8.
        {ModeItem::kQuake3Arena, "^8a", {{'^', ""}, {'8', ""}, {'a', ""}}, {}},
        {ModeItem::kOpenArena, "^8a", {{'a', "^8"}}, {}},
        {ModeItem::kEtLegacy, "^;a^[b", {{'a', "^;"}, {'b', "^["}}, {}},
        {ModeItem::kDarkPlaces,
         "^x37Ca^xgb",
         {{'a', "^x37C"}, {'^', ""}, {'x', ""}, {'g', ""}, {'b', ""}},
         {}},
        // Two codes in a row: the first colours nothing.
        {ModeItem::kOpenArena, "^1^2a", {{'a', "^2"}}, {{Kind::kUnusedCode, 0, "^1"}}},
        // No cell of the Quake III table writes '"' or '_'.
        {ModeItem::kQuake3Arena,
         "a\"_b",
         {{'a', ""}, {'b', ""}},
         {{Kind::kNoGlyph, 1, "\""}, {Kind::kNoGlyph, 2, "_"}}},
        {ModeItem::kRivCtfVikingServerMod,
         "4a 4",
         {{0x4A, ""}, {}},
         {{Kind::kRewritten, 0, "4a"}, {Kind::kNoGlyph, 3, "4"}}},
        {ModeItem::kQuakeWorld, "ab  ", {{'a', ""}, {'b', ""}}, {{Kind::kRewritten, 2, "  "}}},
        // The name is cut before it is read: "^ " is a code in ET: Legacy, but not at the end.
        {ModeItem::kEtLegacy, "^1a^ ", {{'a', "^1"}, {'^', ""}}, {{Kind::kRewritten, 4, " "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ModeId(c.item)) + " " + c.name);
        const DecodedName decoded = NameCodec::Of(c.item).Decode(c.name);
        EXPECT_EQ(decoded.read, c.slots);
        EXPECT_EQ(decoded.problems, c.problems);
    }
}

TEST(NameCodecTest, EveryCodeOfAColourTableReadsAsItsOwnColour) {
    for (const ModeItem item :
         {ModeItem::kQuake3Arena, ModeItem::kOpenArena, ModeItem::kIoquake3, ModeItem::kDarkPlaces,
          ModeItem::kEtLegacy, ModeItem::kUrbanTerror}) {
        const NameCodec& codec = NameCodec::Of(item);
        const int listed = item == ModeItem::kQuake3Arena ? 8 : 0;
        ASSERT_FALSE(codec.Colours().empty());
        for (std::size_t i = 0; i < codec.Colours().size(); ++i) {
            const GameColour& colour = codec.Colours()[i];
            const std::optional<CodeColour> read = codec.ColourOf(colour.code);
            ASSERT_TRUE(read.has_value()) << ModeId(item) << " " << colour.code;
            EXPECT_EQ(read->index, static_cast<int>(i)) << ModeId(item) << " " << colour.code;
            EXPECT_EQ(read->rgb, colour.rgb);
            EXPECT_EQ(codec.CodeOfIndex(static_cast<int>(i)), colour.code);
        }
        if (listed > 0) {
            EXPECT_EQ(codec.Colours().size(), static_cast<std::size_t>(listed));
        }
        EXPECT_EQ(codec.ColourOf(codec.WhiteCode())->rgb, 0xFFFFFFu) << ModeId(item);
    }
}

// What typing sees after each key: a caret waits, a finished code is taken, anything else is
// a glyph.
TEST(NameCodecTest, MatchCodeTellsAStartedCodeFromAFinishedOne) {
    using State = CodeMatch::State;
    struct Case {
        ModeItem item;
        std::string text;
        State state;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {ModeItem::kQuake3Arena, "^", State::kPartial, 0},
        {ModeItem::kQuake3Arena, "^7", State::kComplete, 2},
        {ModeItem::kQuake3Arena, "^8", State::kNone, 0},
        {ModeItem::kIoquake3, "^z", State::kComplete, 2},
        {ModeItem::kIoquake3, "^;", State::kNone, 0},
        {ModeItem::kEtLegacy, "^;", State::kComplete, 2},
        {ModeItem::kEtLegacy, "^^", State::kNone, 0},
        {ModeItem::kDarkPlaces, "^x", State::kPartial, 0},
        {ModeItem::kDarkPlaces, "^x3a", State::kPartial, 0},
        {ModeItem::kDarkPlaces, "^x3aF", State::kComplete, 5},
        {ModeItem::kDarkPlaces, "^x3g", State::kNone, 0},
        {ModeItem::kDarkPlaces, "^9", State::kComplete, 2},
        {ModeItem::kQuakeWorld, "^1", State::kNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ModeId(c.item)) + " " + c.text);
        const CodeMatch match = NameCodec::Of(c.item).MatchCode(c.text);
        EXPECT_EQ(match.state, c.state);
        EXPECT_EQ(match.length, c.length);
    }
}

TEST(NameCodecTest, NearestCodeComparesColoursAsTheyLook) {
    struct Case {
        ModeItem item;
        std::uint32_t rgb;
        std::string code;
    };
    const std::vector<Case> cases = {
        {ModeItem::kEtLegacy, 0xFF8000, "^8"},
        {ModeItem::kOpenArena, 0xFF7000, "^8"},
        {ModeItem::kQuake3Arena, 0xFF8000, "^1"},  // orange looks nearer red than yellow
        {ModeItem::kQuake3Arena, 0x101010, "^0"},
        {ModeItem::kDarkPlaces, 0x808080, "^8"},  // a named colour when it is exactly one
        {ModeItem::kDarkPlaces, 0x123456, "^x135"},
        {ModeItem::kQuakeWorld, 0xFF0000, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameCodec::Of(c.item).NearestCode(c.rgb), c.code)
            << ModeId(c.item) << " " << std::hex << c.rgb;
    }
}

TEST(OklabTest, MatchesTheReferenceValuesAndComesBack) {
    struct Case {
        std::uint32_t rgb;
        Oklab lab;
    };
    // From https://bottosson.github.io/posts/oklab/ (sRGB primaries and white).
    const std::vector<Case> cases = {
        {0xFFFFFF, {1.0, 0.0, 0.0}},
        {0xFF0000, {0.627955, 0.224863, 0.125846}},
        {0x00FF00, {0.866440, -0.233888, 0.179498}},
        {0x0000FF, {0.452014, -0.032457, -0.311528}},
        {0x000000, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        const Oklab lab = ToOklab(c.rgb);
        EXPECT_NEAR(lab.l, c.lab.l, 1e-4) << std::hex << c.rgb;
        EXPECT_NEAR(lab.a, c.lab.a, 1e-4) << std::hex << c.rgb;
        EXPECT_NEAR(lab.b, c.lab.b, 1e-4) << std::hex << c.rgb;
    }
    for (std::uint32_t rgb = 0; rgb < 0x1000000; rgb += 0x010305) {
        ASSERT_EQ(ToRgb(ToOklab(rgb)), rgb) << std::hex << rgb;
    }
}

TEST(NameCodecTest, HexCodesTakeTheNearestOfSixteenLevelsPerChannel) {
    struct Case {
        std::uint32_t rgb;
        std::string code;
    };
    const std::vector<Case> cases = {
        {0x000000, "^x000"}, {0xFFFFFF, "^xFFF"},
        {0xFF8800, "^xF80"}, {0x080808, "^x000"},  // 8 lies nearer 0 than 17
        {0x090909, "^x111"},                       // 9 lies nearer 17
        {0x7F807F, "^x787"},                       // 127 is level 7 (119), 128 level 8 (136)
        {0x123456, "^x135"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameCodec::HexCode(c.rgb), c.code) << std::hex << c.rgb;
        // The code's own colour maps back to the same code.
        ASSERT_TRUE(NameCodec::HexColour(c.code).has_value());
        EXPECT_EQ(NameCodec::HexCode(*NameCodec::HexColour(c.code)), c.code);
    }
    EXPECT_EQ(NameCodec::HexColour("^xF80"), 0xFF8800u);
    EXPECT_EQ(NameCodec::HexColour("^xf80"), 0xFF8800u);
    for (const char* bad : {"^xF8", "^xF8G", "^yF80", "xF80", "^xF800", ""}) {
        EXPECT_FALSE(NameCodec::HexColour(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace glyphwick
