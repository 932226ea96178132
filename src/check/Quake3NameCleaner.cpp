#include "check/Quake3NameCleaner.h"

#include <algorithm>

namespace glyphwick {

namespace {

constexpr char kColourEscape = '^';
constexpr int kOutSize = CleanedName::kMaxBytes + 1;  // the game's buffer, NUL included

bool IsAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAlpha(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// (c - '0') & 7: 0 is black, also for '8', 'H', 'P', 'X', 'h', 'p', 'x'.
bool IsBlack(unsigned char c) {
    return ((c - '0') & 7) == 0;
}

// OpenArena's game counts only "^0" as black: measured with ioq3ded and openarena-server
// (addbot), names in "^8" (its orange), "^H", "^P", "^X", "^h" or "^p" keep their codes.
bool IsOpenArenaBlack(unsigned char c) {
    return c == '0';
}

// id's 1.32 game: '^' and the byte after it are a colour code, whatever that byte is; spaces
// are dropped until something was kept; colour codes do not end a run of spaces.
CleanedName Clean132(std::string_view in, std::span<CleanFate> fates) {
    CleanedName out;
    int colourless = 0;
    int spaces = 0;
    const std::size_t n = in.size();
    std::size_t i = 0;
    const auto cut_from = [&](std::size_t from) {
        std::fill(fates.begin() + static_cast<std::ptrdiff_t>(from), fates.end(), CleanFate::kCut);
    };
    while (i < n) {
        const auto ch = static_cast<unsigned char>(in[i]);
        if (ch == 0) {
            cut_from(i);
            break;
        }
        if (out.size == 0 && ch == ' ') {
            fates[i++] = CleanFate::kLeadingSpace;
            continue;
        }
        if (ch == kColourEscape) {
            if (i + 1 >= n) {
                fates[i] = CleanFate::kTrailingCaret;
                break;
            }
            if (IsBlack(static_cast<unsigned char>(in[i + 1]))) {
                fates[i] = fates[i + 1] = CleanFate::kBlackColour;
                i += 2;
                continue;
            }
            if (out.size > CleanedName::kMaxBytes - 2) {
                cut_from(i);
                break;
            }
            out.bytes[static_cast<std::size_t>(out.size++)] = in[i];
            out.bytes[static_cast<std::size_t>(out.size++)] = in[i + 1];
            fates[i] = fates[i + 1] = CleanFate::kKept;
            i += 2;
            continue;
        }
        if (ch == ' ') {
            if (++spaces > 3) {
                fates[i++] = CleanFate::kSpaceRun;
                continue;
            }
        } else {
            spaces = 0;
        }
        if (out.size > CleanedName::kMaxBytes - 1) {
            cut_from(i);
            break;
        }
        out.bytes[static_cast<std::size_t>(out.size++)] = in[i];
        fates[i++] = CleanFate::kKept;
        ++colourless;
    }
    if (out.size == 0 || colourless == 0) {
        out.replacement = "UnnamedPlayer";
    }
    return out;
}

// ioquake3's game, and OpenArena's, which keeps black codes but strips a name whose letters
// and digits are all black (or which has none) down to plain ASCII. A colour code is '^' and a
// letter or digit; any other byte ends a run of spaces, colour codes included.
CleanedName CleanIoquake3(std::string_view in, std::span<CleanFate> fates, bool open_arena) {
    CleanedName out;
    std::array<char, kOutSize> buffer{};
    std::array<std::size_t, kOutSize> from{};  // the input index of each output byte
    int outpos = 0;
    int colourless = 0;
    int spaces = 0;
    int not_black = 0;
    bool black = false;
    const std::size_t n = in.size();
    std::size_t i = 0;
    for (; i < n && in[i] == ' '; ++i) {
        fates[i] = CleanFate::kLeadingSpace;
    }
    for (; i < n && in[i] != 0 && outpos < kOutSize - 1; ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        const auto at = static_cast<std::size_t>(outpos);
        buffer[at] = in[i];
        from[at] = i;
        fates[i] = CleanFate::kKept;
        if (c == ' ') {
            if (spaces > 2) {
                fates[i] = CleanFate::kSpaceRun;
                continue;
            }
            ++spaces;
        } else if (outpos > 0 && buffer[at - 1] == kColourEscape) {
            if (IsAlnum(c)) {
                --colourless;
                if (open_arena) {
                    black = IsOpenArenaBlack(c);
                } else if (IsBlack(c)) {
                    fates[from[at - 1]] = fates[i] = CleanFate::kBlackColour;
                    --outpos;
                    continue;
                }
            } else {
                spaces = 0;
                ++colourless;
            }
        } else {
            spaces = 0;
            ++colourless;
            if (!black && (IsAlpha(c) || (c >= '0' && c <= '9'))) {
                ++not_black;
            }
        }
        ++outpos;
    }
    for (; i < n; ++i) {
        fates[i] = CleanFate::kCut;
    }

    if (open_arena && not_black < 1) {
        // Q_CleanStr: colour codes and everything outside 32-126 go.
        int kept = 0;
        for (int j = 0; j < outpos; ++j) {
            const auto at = static_cast<std::size_t>(j);
            const auto c = static_cast<unsigned char>(buffer[at]);
            if (c == kColourEscape && j + 1 < outpos &&
                IsAlnum(static_cast<unsigned char>(buffer[at + 1]))) {
                fates[from[at]] = fates[from[at + 1]] = CleanFate::kColourRemoved;
                ++j;
            } else if (c >= 0x20 && c <= 0x7E) {
                buffer[static_cast<std::size_t>(kept)] = buffer[at];
                from[static_cast<std::size_t>(kept)] = from[at];
                ++kept;
            } else {
                fates[from[at]] = CleanFate::kNotAscii;
            }
        }
        outpos = kept;
    }

    out.size = outpos;
    std::copy_n(buffer.begin(), outpos, out.bytes.begin());
    if (outpos == 0 || colourless == 0) {
        out.replacement = open_arena ? "Nameless" : "UnnamedPlayer";
    }
    return out;
}

}  // namespace

CleanedName CleanQuake3Name(Quake3Cleaner cleaner, std::string_view name,
                            std::span<CleanFate> fates) {
    switch (cleaner) {
        case Quake3Cleaner::kQuake3Arena132:
            return Clean132(name, fates);
        case Quake3Cleaner::kIoquake3:
            return CleanIoquake3(name, fates, false);
        case Quake3Cleaner::kOpenArena:
            return CleanIoquake3(name, fates, true);
    }
    return {};
}

}  // namespace glyphwick
