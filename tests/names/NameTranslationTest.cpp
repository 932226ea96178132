// A name carried into another game's mode: its glyphs, its colours as that game's nearest,
// and what that game's charset lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/ModeCatalog.h"
#include "names/NameCodec.h"
#include "names/NameTranslation.h"

namespace glyphwick {
namespace {

struct TranslationCase {
    const char* what;
    ModeItem from;
    std::string raw;
    ModeItem to;
    std::string expected;
    int recoloured;
};

TEST(NameTranslationTest, ColoursBecomeTheNearestTheOtherGameHas) {
    const std::vector<TranslationCase> cases = {
        // DarkPlaces' own colours into the eight of Quake III: each glyph its own code, as
        // the editor writes a name.
        {"^xRGB to Quake III", ModeItem::kDarkPlaces, "^x37Cab", ModeItem::kQuake3Arena, "^4a^4b",
         2},
        {"^xRGB red to Quake III", ModeItem::kDarkPlaces, "^xF00a^xFFFb", ModeItem::kQuake3Arena,
         "^1a^7b", 0},
        {"grey to ET: Legacy's grey", ModeItem::kDarkPlaces, "^8a^9b", ModeItem::kEtLegacy,
         "^9a^9b", 0},
        // Where colour is the glyph's half: red is nearer the brown half, white the white one.
        {"^xRGB to the Quake halves", ModeItem::kDarkPlaces, "^xF00ab^xFFFc", ModeItem::kQuakeWorld,
         "\xE1\xE2"
         "c",
         2},
        {"^xRGB to Quake II's halves", ModeItem::kDarkPlaces, "^1a^7b", ModeItem::kQuake2,
         "\xE1"
         "b",
         1},
        {"^xRGB to the hexadecimal halves", ModeItem::kDarkPlaces, "^1a^7b",
         ModeItem::kRivCtfVikingServerMod, "E162", 1},
        // No colours at all: the glyphs stay, the colour goes.
        {"^xRGB to a mode without colours", ModeItem::kDarkPlaces, "^x37Ca^1b", ModeItem::kIcq,
         "ab", 2},
        {"brown to a mode without colours", ModeItem::kQuakeWorld,
         "\xE1"
         "b",
         ModeItem::kStarCraft, "ab", 1},
        // The brown half as a colour code: Quake III's nearest is red, OpenArena's orange,
        // DarkPlaces writes it as near as "^xRGB" comes.
        {"brown to Quake III", ModeItem::kQuakeWorld,
         "\xE1"
         "b",
         ModeItem::kQuake3Arena, "^1a^7b", 1},
        {"brown to OpenArena", ModeItem::kQuakeWorld, "\xE1", ModeItem::kOpenArena, "^8a", 1},
        {"brown to DarkPlaces", ModeItem::kQuakeWorld, "\xE1", ModeItem::kDarkPlaces, "^xB64a", 1},
        // Halves to halves keep the colour, though the tables differ.
        {"brown to the hexadecimal mode", ModeItem::kQuakeWorld,
         "\xE1"
         "b",
         ModeItem::kRivCtfVikingServerMod, "E162", 0},
        {"hexadecimal to Quake", ModeItem::kRivCtfVikingServerMod, "E1 62", ModeItem::kQuakeWorld,
         "\xE1 b", 0},
        // A code that means another colour in the other game is rewritten; one read alike
        // stays as written.
        {"ioquake3's ^a to Quake III", ModeItem::kIoquake3, "^ax", ModeItem::kQuake3Arena, "^1x",
         0},
        {"ioquake3's ^a to ET: Legacy", ModeItem::kIoquake3, "^ax", ModeItem::kEtLegacy, "^1x", 0},
        {"Quake III ^1 to OpenArena", ModeItem::kQuake3Arena, "^1x", ModeItem::kOpenArena, "^1x",
         0},
        {"OpenArena's orange to Quake III", ModeItem::kOpenArena, "^8x", ModeItem::kQuake3Arena,
         "^1x", 1},
        // Empty slots stay where they are.
        {"a gap", ModeItem::kQuakeWorld, "a  b", ModeItem::kQuake3Arena, "^7a  ^7b", 0},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TranslatedName name =
            TranslateName(NameCodec::Of(c.from), c.raw, NameCodec::Of(c.to));
        EXPECT_EQ(name.raw, c.expected);
        EXPECT_EQ(name.recoloured, c.recoloured);
        EXPECT_TRUE(name.lacking.empty());
        // What the other mode writes is what it reads back.
        EXPECT_EQ(NameCodec::Of(c.to).Decode(name.raw).read, name.coded);
    }
}

TEST(NameTranslationTest, EveryModeKeepsItsOwnNameAsItIs) {
    for (const ModeItemInfo& info : kModeItems) {
        SCOPED_TRACE(std::string(info.caption));
        const NameCodec& codec = NameCodec::Of(info.item);
        const int a = codec.Table() == TableKind::kHexadecimal ? 'a' : codec.Lookup().CellOf('a');
        const int brown = codec.Table() == TableKind::kGeneric ? a : a + 0x80;
        const std::vector<CodedSlot> slots = {
            {a, codec.WhiteCode()}, {}, {brown, codec.CodeOfIndex(1)}, {a, codec.CodeOfIndex(1)}};
        const std::string raw = codec.Encode(slots);
        const TranslatedName same = TranslateName(codec, raw, codec);
        EXPECT_EQ(same.raw, raw);
        EXPECT_EQ(same.recoloured, 0);
    }
    // The ET: Legacy code of colour 11 and DarkPlaces' "^xRGB" of a named colour too.
    for (const auto& [item, raw] : {std::pair{ModeItem::kEtLegacy, std::string("^[a^Ob")},
                                    std::pair{ModeItem::kDarkPlaces, std::string("^xF00a^8b")}}) {
        EXPECT_EQ(TranslateName(NameCodec::Of(item), raw, NameCodec::Of(item)).raw, raw);
    }
}

TEST(NameTranslationTest, GlyphsTheOtherCharsetLacksAreNamedAndLeftOut) {
    struct LackCase {
        const char* what;
        ModeItem from;
        std::string raw;
        ModeItem to;
        std::string expected;
        std::vector<LackingGlyph> lacking;
    };
    const std::vector<LackCase> cases = {
        // Quake's gold digits and LEDs are no Windows-1252 text.
        {"gold digit to ICQ",
         ModeItem::kQuakeWorld,
         "a\x12"
         "b\x86",
         ModeItem::kIcq,
         "ab",
         {{2, 0x12}, {4, 0x86}}},
        // Windows-1252 letters are no glyphs of the games' charsets.
        {"accent to Quake",
         ModeItem::kIcq,
         "\xE9t\xE9",
         ModeItem::kQuakeWorld,
         "t",
         {{1, 0xE9}, {3, 0xE9}}},
        {"accent to DarkPlaces",
         ModeItem::kUnrealTournament,
         "\xE9t",
         ModeItem::kDarkPlaces,
         "^7t",
         {{1, 0xE9}}},
        // Quake III's table writes no byte 0x22 (its cell is drawn as '~').
        {"quote to Quake III",
         ModeItem::kQuakeWorld,
         "a\"",
         ModeItem::kQuake3Arena,
         "^7a",
         {{2, '"'}}},
    };
    for (const LackCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TranslatedName name =
            TranslateName(NameCodec::Of(c.from), c.raw, NameCodec::Of(c.to));
        EXPECT_EQ(name.raw, c.expected);
        EXPECT_EQ(name.lacking, c.lacking);
    }
}

TEST(NameTranslationTest, EachByteKnowsItsGlyph) {
    const TranslatedName name = TranslateName(NameCodec::Of(ModeItem::kQuakeWorld), "a b",
                                              NameCodec::Of(ModeItem::kQuake3Arena));
    ASSERT_EQ(name.raw, "^7a ^7b");
    EXPECT_EQ(name.slot_of, (std::vector<std::uint8_t>{1, 1, 1, 2, 3, 3, 3}));
    // A glyph left out leaves no bytes; the rest count on.
    const TranslatedName lacking = TranslateName(NameCodec::Of(ModeItem::kQuakeWorld),
                                                 "\x12"
                                                 "ab",
                                                 NameCodec::Of(ModeItem::kIcq));
    ASSERT_EQ(lacking.raw, "ab");
    EXPECT_EQ(lacking.slot_of, (std::vector<std::uint8_t>{1, 2}));
}

}  // namespace
}  // namespace glyphwick
