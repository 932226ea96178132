#include <gtest/gtest.h>

#include <cstdio>

#include "engines/EngineHarness.h"

namespace glyphwick::engines {
namespace {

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

void Dump(const EngineRun& run, const std::vector<std::string>& names) {
    std::printf("unavailable: %s\nseconds: %.1f\n", run.unavailable.c_str(), run.seconds);
    for (std::size_t i = 0; i < run.names.size(); ++i) {
        const ServerName& n = run.names[i];
        std::printf("[%zu] %s -> %s \"%s\" client=%s detail=%s\n", i, Shown(names[i]).c_str(),
                    std::string(StatusText(n.status)).c_str(), Shown(n.name).c_str(),
                    n.client_name ? Shown(*n.client_name).c_str() : "-", Shown(n.detail).c_str());
    }
    std::printf("log: %s\n", run.log.c_str());
}

const std::vector<std::string> kProbe = {
    "Plain",
    "\x01\x02\x03"
    "ab",
    "a\x04\x05\x06\x07\x08\x09\x0B\x0C"
    "b",
    "x\x0E\x0F\x10\x11\x12\x1B\x1D\x1F"
    "y",
    "quo\"te",
    "back\\slash",
    "trail\\",
    "trail\\\\",
    "semi;colon",
    "dollar$x",
    "$$y",
    "a$name",
    "${name}x",
    "50%off",
    "^1Red^7White",
    "^1^2^3",
    "Name^",
    "^xF00Red",
    "&cf00red",
    "&rreset",
    "del\x7F",
    "\x80\x8D\x9F\xC0\xE9\xFE",
    "\xA0nbsp",
    "nb\xA0sp",
    "\xFF\xFFyy",
    "   lead",
    "trail   ",
    "a    b",
    "console",
    "Console",
    "0123456789abcdefghijklmnopqrstuvwxyzABCD",
    "^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l^6m",
    std::string(130, 'x'),
    "",
    "//slashes",
    "#hash",
    "\xEE\x81\x81\xC3\xA9",
};

TEST(EngineExplore, OpenArena) {
    Dump(RunOpenArena(kProbe), kProbe);
}
const std::vector<std::string> kSmall = {"Plain",
                                         "50%off",
                                         "^1Red^7White",
                                         "\x01\x02\x03"
                                         "ab",
                                         "Console",
                                         "zzz"};
TEST(EngineExplore, OpenArenaSmall) {
    Dump(RunOpenArena(kSmall), kSmall);
}
TEST(EngineExplore, DarkPlaces) {
    Dump(RunDarkPlaces(kProbe, false), kProbe);
}
TEST(EngineExplore, DarkPlacesUtf8) {
    Dump(RunDarkPlaces(kProbe, true), kProbe);
}
TEST(EngineExplore, Mvdsv) {
    Dump(RunMvdsvKtx(kProbe), kProbe);
}
TEST(EngineExplore, Quakespasm) {
    Dump(RunQuakespasm(kProbe), kProbe);
}

}  // namespace
}  // namespace glyphwick::engines
