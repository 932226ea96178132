#include "names/NameImport.h"

#include <QChar>
#include <QList>
#include <array>
#include <optional>
#include <span>

#include "games/GameColours.h"
#include "games/HexDigit.h"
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

// ezQuake's fun characters: "$" and a key stand for a byte (QW-Group/ezquake-source,
// src/teamplay.c, TP_ParseFunChars). Where two keys give one byte, the first is written.
struct FunChar {
    char key;
    char byte;
};

constexpr std::array<FunChar, 33> kFunChars = {{
    {'0', '\x12'},  {'1', '\x13'}, {'2', '\x14'}, {'3', '\x15'}, {'4', '\x16'},
    {'5', '\x17'},  {'6', '\x18'}, {'7', '\x19'}, {'8', '\x1A'}, {'9', '\x1B'},  // the gold digits
    {'\\', '\x0D'}, {':', '\x0A'}, {'[', '\x10'}, {']', '\x11'}, {'G', '\x86'},
    {'R', '\x87'},  {'Y', '\x88'}, {'B', '\x89'}, {'W', '\x84'},  // the LEDs
    {'(', '\x80'},  {'=', '\x81'}, {')', '\x82'}, {'a', '\x83'}, {'<', '\x1D'},
    {'-', '\x1E'},  {'>', '\x1F'}, {',', '\x1C'}, {'.', '\x9C'}, {'b', '\x8B'},
    {'c', '\x8D'},  {'d', '\x8D'}, {'$', '$'},    {'^', '^'},
}};
// Besides these, "$x" and two hexadecimal digits stand for any byte ("$x00" for a space), and
// "^" and a glyph other than a space for its brown copy (glyph | 0x80).
constexpr char kHexMark = 'x';

constexpr char kEscape = '$';
constexpr char kBrownMark = '^';
constexpr unsigned char kBrownBit = 0x80;

std::optional<char> FunCharOf(char key) {
    for (const FunChar& fun : kFunChars) {
        if (fun.key == key) {
            return fun.byte;
        }
    }
    return std::nullopt;
}

std::optional<char> FunKeyOf(char byte) {
    for (const FunChar& fun : kFunChars) {
        if (fun.byte == byte) {
            return fun.key;
        }
    }
    return std::nullopt;
}

// The byte of an ezQuake escape at pos, and its length; nullopt when pos holds none.
std::optional<std::pair<char, std::size_t>> EzQuakeEscape(std::string_view bytes, std::size_t pos) {
    if (bytes[pos] != kEscape || pos + 1 >= bytes.size()) {
        return std::nullopt;
    }
    if (bytes[pos + 1] == kHexMark && pos + 3 < bytes.size() &&
        HexDigitValue(bytes[pos + 2]) >= 0 && HexDigitValue(bytes[pos + 3]) >= 0) {
        const int value = HexDigitValue(bytes[pos + 2]) * 16 + HexDigitValue(bytes[pos + 3]);
        return std::pair{value == 0 ? ' ' : static_cast<char>(value), std::size_t{4}};
    }
    if (const std::optional<char> c = FunCharOf(bytes[pos + 1])) {
        return std::pair{*c, std::size_t{2}};
    }
    return std::nullopt;
}

// ezQuake's form when the text has escapes and every '$' in it starts one; a '$' of its own
// says the text is plain.
bool WrittenForEzQuake(std::string_view bytes) {
    bool any = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != kEscape) {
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
        } else if (bytes[i] == kBrownMark && i + 1 < bytes.size() && bytes[i + 1] != ' ') {
            out += static_cast<char>(static_cast<unsigned char>(bytes[i + 1]) | kBrownBit);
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
                brown = NearerQuakeBrown(*rgb);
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

std::string EzQuakeTypeable(std::string_view name) {
    std::string out;
    out.reserve(name.size() * 2);
    bool escaped = false;
    std::size_t first_brown = std::string::npos;
    const auto hex = [&](unsigned char byte) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        out += kEscape;
        out += kHexMark;
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
        escaped = true;
    };
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const auto low = static_cast<unsigned char>(byte & ~kBrownBit);
        if (c == kEscape || c == kBrownMark) {
            out += kEscape;
            out += c;
            escaped = true;
        } else if (c == '"') {
            hex(byte);  // it would end the quoted name
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else if (const std::optional<char> key = FunKeyOf(c)) {
            out += kEscape;
            out += *key;
            escaped = true;
        } else if (byte > kBrownBit && low > 0x20 && low < 0x7F && low != '"' && low != '\\' &&
                   low != kEscape && low != kBrownMark) {
            if (first_brown == std::string::npos) {
                first_brown = out.size();
            }
            out += kBrownMark;
            out += static_cast<char>(low);
        } else {
            hex(byte);
        }
    }
    // Without a "$" a reader cannot tell "^a" from another game's colour code; one brown
    // glyph in hexadecimal says which form it is.
    if (!escaped && first_brown != std::string::npos) {
        const auto byte = static_cast<unsigned char>(out[first_brown + 1] | kBrownBit);
        const std::string rest = out.substr(first_brown + 2);
        out.resize(first_brown);
        hex(byte);
        out += rest;
    }
    return out;
}

std::optional<std::string> TypeableCommand(const NameCodec& codec, std::string_view name) {
    if (codec.Item() != ModeItem::kQuakeWorld && codec.Item() != ModeItem::kQuakeWorldMod) {
        return std::nullopt;
    }
    std::string command(codec.Prefix());
    command += EzQuakeTypeable(name);
    command += '"';
    return command;
}

}  // namespace glyphwick
