#include "names/NameImport.h"

#include <QChar>
#include <QList>
#include <array>
#include <optional>
#include <span>

#include "games/GameColours.h"
#include "games/HexDigit.h"
#include "games/Oklab.h"
#include "names/NameCodec.h"
#include "platform/Windows1252.h"

namespace glyphwick {

namespace {

constexpr char32_t kPrivateGlyphs = 0xE000;

std::string ToBytes(QStringView text, int& refused) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t code : text.toUcs4()) {
        if (code >= kPrivateGlyphs && code < kPrivateGlyphs + 256 && code != kPrivateGlyphs) {
            bytes.push_back(static_cast<char>(code - kPrivateGlyphs));
            continue;
        }
        std::optional<std::string> byte;
        if (code != 0 && code <= 0xFFFF) {
            const QChar ch(static_cast<char16_t>(code));
            byte = windows1252::FromUnicode(QStringView(&ch, 1));
        }
        if (byte && byte->size() == 1) {
            bytes.push_back((*byte)[0]);
        } else {
            ++refused;
        }
    }
    return bytes;
}

// ezQuake's fun characters, "$" and one byte (teamplay.c, TP_ParseFunChars).
std::optional<char> FunChar(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<char>(c - '0' + 0x12);  // the gold digits
    }
    switch (c) {
        case '\\':
            return '\x0D';
        case ':':
            return '\x0A';
        case '[':
            return '\x10';
        case ']':
            return '\x11';
        case 'G':
            return '\x86';
        case 'R':
            return '\x87';
        case 'Y':
            return '\x88';
        case 'B':
            return '\x89';
        case 'W':
            return '\x84';
        case '(':
            return '\x80';
        case '=':
            return '\x81';
        case ')':
            return '\x82';
        case 'a':
            return '\x83';
        case '<':
            return '\x1D';
        case '-':
            return '\x1E';
        case '>':
            return '\x1F';
        case ',':
            return '\x1C';
        case '.':
            return '\x9C';
        case 'b':
            return '\x8B';
        case 'c':
        case 'd':
            return '\x8D';
        case '$':
            return '$';
        case '^':
            return '^';
        default:
            return std::nullopt;
    }
}

// The byte of an ezQuake escape at pos, and its length; nullopt when pos holds none.
std::optional<std::pair<char, std::size_t>> EzQuakeEscape(std::string_view bytes, std::size_t pos) {
    if (bytes[pos] != '$' || pos + 1 >= bytes.size()) {
        return std::nullopt;
    }
    if (bytes[pos + 1] == 'x' && pos + 3 < bytes.size() && HexDigitValue(bytes[pos + 2]) >= 0 &&
        HexDigitValue(bytes[pos + 3]) >= 0) {
        const int value = HexDigitValue(bytes[pos + 2]) * 16 + HexDigitValue(bytes[pos + 3]);
        return std::pair{value == 0 ? ' ' : static_cast<char>(value), std::size_t{4}};
    }
    if (const std::optional<char> c = FunChar(bytes[pos + 1])) {
        return std::pair{*c, std::size_t{2}};
    }
    return std::nullopt;
}

// ezQuake's form when the text has escapes and every '$' in it starts one; a '$' of its own
// says the text is plain.
bool WrittenForEzQuake(std::string_view bytes) {
    bool any = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '$') {
            continue;
        }
        const auto escape = EzQuakeEscape(bytes, i);
        if (!escape) {
            return false;
        }
        any = true;
        i += escape->second - 1;
    }
    return any;
}

std::string FromEzQuake(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const auto escape = EzQuakeEscape(bytes, i)) {
            out += escape->first;
            i += escape->second;
        } else if (bytes[i] == '^' && i + 1 < bytes.size() && bytes[i + 1] != ' ') {
            out += static_cast<char>(static_cast<unsigned char>(bytes[i + 1]) | 0x80);
            i += 2;
        } else {
            out += bytes[i++];
        }
    }
    return out;
}

// The colour a code of one of the games played today stands for, in the order their names
// are most often carried in.
std::optional<std::uint32_t> ForeignColour(std::string_view text, std::size_t& length) {
    for (const ModeItem item :
         {ModeItem::kOpenArena, ModeItem::kEtLegacy, ModeItem::kDarkPlaces, ModeItem::kIoquake3}) {
        const NameCodec& codec = NameCodec::Of(item);
        const CodeMatch match = codec.MatchCode(text);
        if (match.state != CodeMatch::State::kComplete) {
            continue;
        }
        // ET: Legacy reads a caret and any byte as a colour; only the codes of its own table
        // are taken for one here.
        if (item == ModeItem::kEtLegacy &&
            codec.CodeOfIndex(match.colour.index) != text.substr(0, match.length)) {
            continue;
        }
        length = match.length;
        return match.colour.rgb;
    }
    return std::nullopt;
}

// Whether colour is nearer the Quake charsets' brown half than their white one.
bool NearerBrown(std::uint32_t rgb) {
    const std::span<const GameColour> halves = QuakeHalves();
    const Oklab colour = ToOklab(rgb);
    return OklabDistance(colour, ToOklab(halves[1].rgb)) <
           OklabDistance(colour, ToOklab(halves[0].rgb));
}

}  // namespace

ImportedName ImportName(const NameCodec& codec, QStringView text) {
    const ImportedName text_bytes = TextBytes(text);
    ImportedName imported = ImportBytes(codec, text_bytes.bytes);
    imported.refused += text_bytes.refused;
    return imported;
}

ImportedName TextBytes(QStringView text) {
    ImportedName imported;
    imported.bytes = ToBytes(text, imported.refused);
    return imported;
}

ImportedName ImportBytes(const NameCodec& codec, std::string_view bytes) {
    ImportedName imported;
    const bool quakeworld =
        codec.Item() == ModeItem::kQuakeWorld || codec.Item() == ModeItem::kQuakeWorldMod;
    if (quakeworld && WrittenForEzQuake(bytes)) {
        imported.bytes = FromEzQuake(bytes);
        return imported;
    }

    // The hexadecimal mode shows the Quake charset too: its colour is the glyph's half.
    const bool halves =
        codec.Table() == TableKind::kQuakeFamily || codec.Table() == TableKind::kHexadecimal;
    bool brown = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::string_view rest = bytes.substr(i);
        std::size_t length = 0;
        std::optional<std::uint32_t> rgb;
        // "^xRGB" before the mode's own codes: a game without it would read "^x" as a code
        // of its own and the digits as glyphs.
        if (!codec.TakesHexColours()) {
            rgb = NameCodec::HexColour(rest.substr(0, 5));
            length = 5;
        }
        if (!rgb && codec.HasColours()) {
            const CodeMatch own = codec.MatchCode(rest);
            if (own.state == CodeMatch::State::kComplete) {
                imported.bytes.append(rest.substr(0, own.length));
                i += own.length;
                continue;
            }
        }
        if (!rgb) {
            rgb = ForeignColour(rest, length);
        }
        if (rgb) {
            if (codec.HasColours()) {
                imported.bytes += codec.NearestCode(*rgb);
            } else if (halves) {
                brown = NearerBrown(*rgb);
            }
            ++imported.converted;
            i += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        imported.bytes +=
            brown && byte < 0x80 && byte != ' ' ? static_cast<char>(byte | 0x80) : bytes[i];
        ++i;
    }
    return imported;
}

}  // namespace glyphwick
