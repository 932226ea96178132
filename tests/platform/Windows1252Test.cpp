/*
 * Checks that the windows1252 conversions take all 256 byte values to one UTF-16 unit each and
 * back, follow the code page where it differs from Latin-1, and yield no value for text it cannot
 * hold.
 */
#include <gtest/gtest.h>

#include "platform/Windows1252.h"

namespace glyphwick {
namespace {

TEST(Windows1252Test, EveryByteDecodesAndEncodesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const QString text = windows1252::ToUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(windows1252::FromUnicode(text), all);
}

TEST(Windows1252Test, DecodesTheCodePageNotLatin1) {
    // 0x81 and 0x9D have no character in the code page; they are expected as the control
    // characters of the same number, so they survive a round trip.
    const std::vector<std::pair<unsigned char, char16_t>> cases = {
        {0x41, u'A'},      {0x80, u'\u20AC'}, {0x8A, u'\u0160'}, {0x9F, u'\u0178'},
        {0x81, u'\u0081'}, {0x9D, u'\u009D'}, {0xA0, u'\u00A0'}, {0xAE, u'\u00AE'},
        {0xFF, u'\u00FF'}, {0x03, u'\u0003'},
    };
    for (const auto& [byte, unicode] : cases) {
        EXPECT_EQ(windows1252::ToUnicode(byte), unicode) << int(byte);
    }
}

TEST(Windows1252Test, CharactersOutsideTheCodePageDoNotEncode) {
    EXPECT_FALSE(windows1252::FromUnicode(u"\u0100").has_value());
    EXPECT_FALSE(windows1252::FromUnicode(u"ok\u2603").has_value());
    EXPECT_FALSE(
        windows1252::FromUnicode(u"\u0080").has_value());  // Euro lives at 0x80, not U+0080
    EXPECT_EQ(windows1252::FromUnicode(u"\u20AC\u00AE"), std::string("\x80\xAE"));
}

}  // namespace
}  // namespace glyphwick
