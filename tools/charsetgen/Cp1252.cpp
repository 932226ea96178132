/*
 * Looks up what a Windows-1252 byte stands for, as a character or as a control name. Only 0x80 to
 * 0x9F needs a table, since the other bytes equal their Unicode code points.
 */
#include "Cp1252.h"

namespace {

// 0x80-0x9F; zero marks the unassigned bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
};

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[static_cast<std::size_t>(byte - 0x80)];
    }
    // Byte 0 returns 0 as well, so the result alone does not tell NUL from an unassigned byte.
    return byte;
}

const char* ControlName(unsigned char byte) {
    if (byte < 0x20) {
        return kControlNames[byte];
    }
    return byte == 0x7F ? "DEL" : "";
}
