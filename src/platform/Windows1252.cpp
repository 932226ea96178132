/*
 * Converts between Windows-1252 bytes and UTF-16 with one table for 0x80..0x9F; outside that range
 * a byte and its code unit have the same value. Decoding indexes the table and cannot fail, while
 * encoding searches the same table in reverse, so the two directions cannot drift apart.
 */
#include "platform/Windows1252.h"

#include <array>

namespace glyphwick::windows1252 {

namespace {

// 0x80..0x9F; the unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[static_cast<std::size_t>(byte - 0x80)];
    }
    return byte;
}

QString ToUnicode(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        text.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
    }
    return text;
}

std::optional<std::string> FromUnicode(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.push_back(static_cast<char>(u));
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < kHighControls.size(); ++i) {
            if (kHighControls[i] == u) {
                // The index gives the byte: U+20AC is entry 0 and becomes 0x80, U+2122 is entry 25
                // and becomes 0x99.
                bytes.push_back(static_cast<char>(0x80 + i));
                found = true;
                break;
            }
        }
        if (!found) {
            // One character without a byte fails the whole text. Surrogates are not in the table,
            // so a character beyond U+FFFF ends here too.
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace glyphwick::windows1252
