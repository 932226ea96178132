// The name as a QuakeWorld player types it in ezQuake's console, and read back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/ModeCatalog.h"
#include "names/NameCodec.h"
#include "names/NameImport.h"
#include "platform/Windows1252.h"

namespace glyphwick {
namespace {

std::string ReadBack(const std::string& typed) {
    return ImportName(NameCodec::Of(ModeItem::kQuakeWorld), windows1252::ToUnicode(typed)).bytes;
}

TEST(EzQuakeFormTest, BytesAKeyboardCannotTypeAreEscaped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"\xA0"
         "x",
         "$xA0x"},                   // the brown space: "^ " is no escape
        {"a$b^", "a$$b$^"},          // the escape characters themselves
        {"\x12\x13\x1B", "$0$1$9"},  // gold digits
        {"\x10"
         "x"
         "\x11",
         "$[x$]"},  // gold brackets
        {"\x86\x87\x88\x89\x84", "$G$R$Y$B$W"},
        {"\x80\x81\x82\x83", "$($=$)$a"},
        {"\x1C\x1D\x1E\x1F\x9C", "$,$<$-$>$."},
        {"\x8B\x8D", "$b$c"},  // "$c" and "$d" give one byte: the first is written
        {"\x0A\x0D", "$:$\\"},
        {"x\x12\xE1\xE2", "x$0^a^b"},  // brown letters as "^" and the letter
        {"\xE1\xE2"
         "c",
         "$xE1^bc"},         // no "$" otherwise: the first brown letter says the form
        {"a\"b", "a$x22b"},  // a quote would end the quoted name
        {"\x01\x7F\x85\xFF", "$x01$x7F$x85$xFF"},
        {"\xA2\xDC\xA4\xDE", "$xA2$xDC$xA4$xDE"},  // brown '"', '\', '$', '^'
    };
    for (const auto& [name, typed] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(EzQuakeTypeable(name), typed);
        EXPECT_EQ(ReadBack(typed), name);
    }
}

TEST(EzQuakeFormTest, EveryNameReadsBackAsTheSameBytes) {
    // Each byte alone, and random names of up to 25 bytes over the whole range.
    std::vector<std::string> names;
    for (int byte = 1; byte < 256; ++byte) {
        names.emplace_back(1, static_cast<char>(byte));
        names.push_back("n" + std::string(1, static_cast<char>(byte)) + "m");
    }
    std::mt19937 random(19);
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(1, 25);
    for (int i = 0; i < 2000; ++i) {
        std::string name;
        for (int n = length(random); n > 0; --n) {
            name += static_cast<char>(byte(random));
        }
        names.push_back(std::move(name));
    }
    for (const std::string& name : names) {
        const std::string typed = EzQuakeTypeable(name);
        ASSERT_EQ(ReadBack(typed), name) << typed;
        for (const char c : typed) {
            const auto b = static_cast<unsigned char>(c);
            ASSERT_TRUE(b >= 0x20 && b < 0x7F && c != '"') << typed;
        }
    }
}

TEST(EzQuakeFormTest, OnlyTheQuakeWorldModesHaveATypeableCommand) {
    const std::string name =
        "\xA0"
        "a";
    EXPECT_EQ(TypeableCommand(NameCodec::Of(ModeItem::kQuakeWorld), name), "name \"$xA0a\"");
    EXPECT_EQ(TypeableCommand(NameCodec::Of(ModeItem::kQuakeWorldMod), name), "name \"$xA0a\"");
    for (const ModeItem other : {ModeItem::kQuake2, ModeItem::kHexen2, ModeItem::kQuake3Arena,
                                 ModeItem::kDarkPlaces, ModeItem::kIcq}) {
        EXPECT_FALSE(TypeableCommand(NameCodec::Of(other), name).has_value());
    }
}

}  // namespace
}  // namespace glyphwick
