// Names from outside: the forms players carry a name in, read into the bytes of a mode.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "games/ModeCatalog.h"
#include "games/ModeIds.h"
#include "names/NameCodec.h"
#include "names/NameImport.h"

namespace glyphwick {
namespace {

TEST(NameImportTest, EveryFormComesOutAsTheModesBytes) {
    struct Case {
        const char* what;
        ModeItem mode;
        QString text;
        std::string bytes;
        int refused;
        int converted;
    };
    const std::vector<Case> cases = {
        // Windows-1252, the configs' code page; no glyph for what it has no byte for.
        {"cp1252", ModeItem::kQuakeWorld, QStringLiteral("\u20AC\u00E9~"), "\x80\xE9~", 0, 0},
        {"no byte", ModeItem::kQuakeWorld, QStringLiteral("a\u263A\U0001F600b"), "ab", 2, 0},
        {"no byte in a palette mode", ModeItem::kDarkPlaces, QStringLiteral("\u0100^1x"), "^1x", 1,
         0},
        // Quake glyphs as private-use characters; U+E000 would be the NUL byte.
        {"private use", ModeItem::kQuakeWorld, QStringLiteral("\uE0C1\uE010\uE020\uE000"),
         "\xC1\x10 ", 1, 0},
        {"private use in Quake II", ModeItem::kQuake2, QStringLiteral("\uE0E2o"), "\xE2o", 0, 0},
        // ezQuake's escapes, where every '$' starts one.
        {"$xHH", ModeItem::kQuakeWorld, QStringLiteral("$x41$xa0$xFF$x00!"), "A\xA0\xFF !", 0, 0},
        {"$$", ModeItem::kQuakeWorld, QStringLiteral("$$5$x41"), "$5A", 0, 0},
        {"shortcuts", ModeItem::kQuakeWorld, QStringLiteral("$[x$]$:$G$R$Y$B"),
         "\x10x\x11\x0A\x86\x87\x88\x89", 0, 0},
        {"gold digits", ModeItem::kQuakeWorld, QStringLiteral("$0$9"), "\x12\x1B", 0, 0},
        {"brown letters", ModeItem::kQuakeWorld, QStringLiteral("$x41^b^ c"), "A\xE2^ c", 0, 0},
        // A '$' that starts no escape: the text is plain.
        {"a lone $", ModeItem::kQuakeWorld, QStringLiteral("$x41 costs 5$"), "$x41 costs 5$", 0, 0},
        // Only QuakeWorld's ezQuake reads them.
        {"$ in Quake II", ModeItem::kQuake2, QStringLiteral("$x41"), "$x41", 0, 0},
        // The mode's own codes as they are; another game's as this one's nearest colour.
        {"own codes", ModeItem::kQuake3Arena, QStringLiteral("^1a^7b^^"), "^1a^7b^^", 0, 0},
        {"OpenArena orange", ModeItem::kQuake3Arena, QStringLiteral("^8a"), "^1a", 0, 1},
        {"^xRGB in a palette mode", ModeItem::kQuake3Arena, QStringLiteral("^x37Ca^xF00b"),
         "^4a^1b", 0, 2},
        {"^xRGB in ET: Legacy", ModeItem::kEtLegacy, QStringLiteral("^xFFFa^x38Cb"), "^7a^Fb", 0,
         2},
        {"ET: Legacy's grey in DarkPlaces", ModeItem::kDarkPlaces, QStringLiteral("^[a"), "^xBBBa",
         0, 1},
        {"^xRGB in DarkPlaces", ModeItem::kDarkPlaces, QStringLiteral("^x37Ca"), "^x37Ca", 0, 0},
        {"a letter code in ioquake3", ModeItem::kIoquake3, QStringLiteral("^Ha^x0F0b"), "^Ha^2b", 0,
         1},
        // Not DarkPlaces' "^xRGB", but ioquake3's black.
        {"an unfinished ^x", ModeItem::kDarkPlaces, QStringLiteral("^x3a^"), "^03a^", 0, 1},
        // Where colour is the glyph's half: the half nearer the code's colour.
        {"halves", ModeItem::kQuakeWorld, QStringLiteral("^1ab ^7c^xF00d"), "\xE1\xE2 c\xE4", 0, 3},
        {"halves keep what has no half", ModeItem::kHexen2, QStringLiteral("^1\xE9!"), "\xE9\xA1",
         0, 1},
        {"halves in the hexadecimal mode", ModeItem::kRivCtfVikingServerMod,
         QStringLiteral("^1ab^7c"),
         "\xE1\xE2"
         "c",
         0, 2},
        // No colours at all: the codes are left out.
        {"no colours", ModeItem::kStarCraft, QStringLiteral("^1ab^x37Cc^^"), "abc^^", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + std::string(ModeId(c.mode)));
        const NameCodec& codec = NameCodec::Of(c.mode);
        const ImportedName imported = ImportName(codec, c.text);
        EXPECT_EQ(imported.bytes, c.bytes);
        EXPECT_EQ(imported.refused, c.refused);
        EXPECT_EQ(imported.converted, c.converted);
    }
}

}  // namespace
}  // namespace glyphwick
