#include "names/NameCodec.h"

#include <algorithm>
#include <array>
#include <limits>

#include "games/GlyphTables.h"
#include "games/HexDigit.h"
#include "games/Oklab.h"
#include "names/NameLines.h"

namespace glyphwick {

namespace {

constexpr char kCaret = '^';
constexpr char kHexMark = 'x';

using Rule = NameCodec::CodeRule;

// One row per Game menu item. The MOD items write as the mode they are entered from; the
// Quake III-engine games differ in how they read a code (sources in games/GameColours.cpp)
// and DarkPlaces' console reads "\\" as '\' and "$$" as '$' inside quotes (and "$name" as
// a setting's value), so its command doubles both.
const std::array<NameCodec::Spec, kModeItems.size()> kSpecs = {{
    {ModeItem::kQuakeWorld, &QuakeFamilyTable, Rule::kNone, {}, false, kNamePrefix, kNameSuffix},
    {ModeItem::kQuakeWorldMod, &QuakeFamilyTable, Rule::kNone, {}, false, kNamePrefix, kNameSuffix},
    {ModeItem::kQuake2, &QuakeFamilyTable, Rule::kNone, {}, false, kNamePrefix, kNameSuffix},
    {ModeItem::kRivCtfVikingServerMod,
     &HexadecimalTable,
     Rule::kNone,
     {},
     false,
     kNamePrefix,
     kHexNameSuffix},
    {ModeItem::kHexen2, &QuakeFamilyTable, Rule::kNone, {}, false, kNamePrefix, kNameSuffix},
    {ModeItem::kHexen2Mod, &QuakeFamilyTable, Rule::kNone, {}, false, kNamePrefix, kNameSuffix},
    {ModeItem::kIcq, &GenericTable, Rule::kNone, {}, false, {}, {}},
    // Quake III Arena 1.32 draws '^' and a digit 0-7 as the eight colours of its list.
    {ModeItem::kQuake3Arena, &Quake3ArenaTable, Rule::kDigits, ColourSet::kIoquake3, false,
     kNamePrefix, kNameSuffix},
    {ModeItem::kStarCraft, &GenericTable, Rule::kNone, {}, false, {}, {}},
    {ModeItem::kUnrealTournament, &GenericTable, Rule::kNone, {}, false, {}, {}},
    {ModeItem::kOpenArena, &Quake3ArenaTable, Rule::kDigits, ColourSet::kOpenArena, false,
     kNamePrefix, kNameSuffix},
    {ModeItem::kIoquake3, &Quake3ArenaTable, Rule::kAlnumAndSeven, ColourSet::kIoquake3, false,
     kNamePrefix, kNameSuffix},
    {ModeItem::kDarkPlaces, &Quake3ArenaTable, Rule::kDigitsAndHex, ColourSet::kDarkPlaces, true,
     kNamePrefix, kNameSuffix},
    {ModeItem::kEtLegacy, &Quake3ArenaTable, Rule::kAnyAndThirtyOne, ColourSet::kEtLegacy, false,
     kNamePrefix, kNameSuffix},
    {ModeItem::kUrbanTerror, &Quake3ArenaTable, Rule::kAlnumAndSeven, ColourSet::kIoquake3, false,
     kNamePrefix, kNameSuffix},
}};

constexpr bool SpecsInMenuOrder() {
    for (std::size_t i = 0; i < kModeItems.size(); ++i) {
        if (static_cast<std::size_t>(kModeItems[i].item) != i) {
            return false;
        }
    }
    return true;
}
static_assert(SpecsInMenuOrder(), "the codecs are looked up by the menu order of ModeItem");

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsEscaped(char c) {
    return c == '\\' || c == '$';
}

// A name's bytes never end in a space: the empty slots at its end are not written.
void NoteTrailingSpaces(std::string_view name, DecodedName& decoded) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] == ' ') {
        --start;
    }
    if (start < name.size()) {
        decoded.problems.push_back(
            {NameProblem::Kind::kRewritten, start, std::string(name.substr(start))});
    }
}

}  // namespace

NameCodec::NameCodec(const Spec& spec)
    : item_(spec.item),
      glyphs_(&spec.glyphs()),
      lookup_(*glyphs_),
      codes_(spec.codes),
      doubles_escapes_(spec.doubles_escapes),
      prefix_(spec.prefix),
      suffix_(spec.suffix) {
    if (spec.colours) {
        colours_ = ColoursOf(*spec.colours);
    }
    // NearestCode runs for every colour of a gradient while a stop is dragged.
    colour_labs_.reserve(colours_.size());
    for (const GameColour& colour : colours_) {
        colour_labs_.push_back(ToOklab(colour.rgb));
    }
}

const NameCodec& NameCodec::Of(ModeItem item) {
    static const std::vector<NameCodec> codecs = [] {
        std::vector<NameCodec> all;
        all.reserve(kSpecs.size());
        for (const Spec& spec : kSpecs) {
            all.emplace_back(spec);
        }
        return all;
    }();
    return codecs[static_cast<std::size_t>(item)];
}

void NameCodec::AppendSlotText(std::string_view colour, std::string_view glyph_text,
                               std::string& out) const {
    out.append(colour).append(glyph_text);
}

void NameCodec::AppendCommand(std::string_view prefix, std::string_view raw,
                              std::string_view suffix, std::string& out) const {
    out.append(prefix);
    if (!doubles_escapes_) {
        out.append(raw);
    } else {
        for (const char c : raw) {
            if (IsEscaped(c)) {
                out += c;
            }
            out += c;
        }
    }
    out.append(suffix);
}

bool NameCodec::Escapes(char c) const {
    return doubles_escapes_ && IsEscaped(c);
}

std::string NameCodec::SlotText(const CodedSlot& slot) const {
    if (slot.cell < 0 || slot.cell > 255) {
        return std::string(1, ' ');
    }
    std::string text;
    AppendSlotText(slot.colour, (*glyphs_)[static_cast<std::size_t>(slot.cell)], text);
    return text;
}

std::string NameCodec::Encode(std::span<const CodedSlot> slots) const {
    std::string raw;
    for (const CodedSlot& slot : slots) {
        raw += SlotText(slot);
    }
    while (!raw.empty() && raw.back() == ' ') {
        raw.pop_back();
    }
    return raw;
}

std::string NameCodec::CommandLine(std::string_view raw) const {
    std::string line;
    AppendCommand(prefix_, raw, suffix_, line);
    return line;
}

std::string NameCodec::Unescape(std::string_view quoted) const {
    if (!doubles_escapes_) {
        return std::string(quoted);
    }
    std::string out;
    out.reserve(quoted.size());
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        out += quoted[i];
        if (IsEscaped(quoted[i]) && i + 1 < quoted.size() && quoted[i + 1] == quoted[i]) {
            ++i;
        }
    }
    return out;
}

std::string NameCodec::NameOfLine(const NameLine& line) const {
    const bool ours = line.marked || line.command == NameLine::Command::kMarkOnly;
    if (!doubles_escapes_ || ours) {
        return Unescape(line.name);
    }
    const std::string_view text = std::string_view(line.text).substr(line.name_start);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '"') {
            break;
        }
        out += text[i];
        if ((IsEscaped(text[i]) && next == text[i]) || (text[i] == '\\' && next == '"')) {
            out.back() = next;
            ++i;
        }
    }
    return out;
}

CodeMatch NameCodec::MatchCode(std::string_view text) const {
    CodeMatch match;
    if (codes_ == CodeRule::kNone || text.empty() || text[0] != kCaret) {
        return match;
    }
    if (text.size() == 1) {
        match.state = CodeMatch::State::kPartial;
        return match;
    }
    const char c = text[1];
    const auto indexed = [&](int index) {
        match.state = CodeMatch::State::kComplete;
        match.length = 2;
        match.colour.index = index;
        match.colour.rgb = colours_[static_cast<std::size_t>(index)].rgb;
        return match;
    };
    switch (codes_) {
        case CodeRule::kNone:
            break;
        case CodeRule::kDigits:
        case CodeRule::kDigitsAndHex:
            if (c >= '0' && c - '0' < static_cast<int>(colours_.size())) {
                return indexed(c - '0');
            }
            break;
        case CodeRule::kAlnumAndSeven:
            if (IsAsciiAlnum(c)) {
                return indexed((c - '0') & 7);
            }
            break;
        case CodeRule::kAnyAndThirtyOne:
            if (c != '\0' && c != kCaret) {
                return indexed((static_cast<unsigned char>(c) - '0') & 31);
            }
            break;
    }
    if (codes_ == CodeRule::kDigitsAndHex && c == kHexMark) {
        std::size_t digits = 0;
        while (digits < 3 && 2 + digits < text.size() && HexDigitValue(text[2 + digits]) >= 0) {
            ++digits;
        }
        if (digits == 3) {
            match.state = CodeMatch::State::kComplete;
            match.length = 5;
            match.colour.rgb = *HexColour(text.substr(0, 5));
        } else if (2 + digits == text.size()) {
            match.state = CodeMatch::State::kPartial;
        }
    }
    return match;
}

std::optional<CodeColour> NameCodec::ColourOf(std::string_view code) const {
    const CodeMatch match = MatchCode(code);
    if (match.state != CodeMatch::State::kComplete || match.length != code.size()) {
        return std::nullopt;
    }
    return match.colour;
}

std::string NameCodec::CodeOfIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(colours_.size())) {
        return {};
    }
    return std::string(colours_[static_cast<std::size_t>(index)].code);
}

std::string NameCodec::NearestCode(std::uint32_t rgb) const {
    if (colours_.empty()) {
        return {};
    }
    const Oklab target = ToOklab(rgb);
    double best = std::numeric_limits<double>::infinity();
    std::string code;
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        const double distance = OklabDistance(target, colour_labs_[i]);
        if (distance < best) {
            best = distance;
            code = colours_[i].code;
        }
    }
    // Any colour of its own where the game takes one and it comes nearer than a named one.
    if (TakesHexColours()) {
        const std::string hex = HexCode(rgb);
        if (OklabDistance(target, ToOklab(*HexColour(hex))) < best) {
            code = hex;
        }
    }
    return code;
}

std::string NameCodec::WhiteCode() const {
    return NearestCode(0xFFFFFF);
}

std::string NameCodec::HexCode(std::uint32_t rgb) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string code{kCaret, kHexMark};
    for (const int shift : {16, 8, 0}) {
        const auto channel = static_cast<int>((rgb >> shift) & 0xFF);
        // The level whose value k * 17 lies nearest; 17 * 15 = 255.
        code += kDigits[static_cast<std::size_t>((channel + 8) / 17)];
    }
    return code;
}

std::optional<std::uint32_t> NameCodec::HexColour(std::string_view code) {
    if (code.size() != 5 || code[0] != kCaret || code[1] != kHexMark) {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (std::size_t i = 2; i < 5; ++i) {
        const int digit = HexDigitValue(code[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        rgb = rgb << 8 | static_cast<std::uint32_t>(digit * 17);
    }
    return rgb;
}

DecodedName NameCodec::Decode(std::string_view whole) const {
    DecodedName decoded;
    // Spaces at the end are no empty slots: Encode never writes them. Cut first, so that a
    // code ending in a space ("^ " in ET: Legacy) reads as the game reads the cut name.
    std::string_view name = whole.substr(0, whole.find_last_not_of(' ') + 1);
    if (whole.find_first_not_of(' ') == std::string_view::npos) {
        name = {};
    }
    const auto problem = [&](NameProblem::Kind kind, std::size_t at, std::size_t length) {
        decoded.problems.push_back({kind, at, std::string(name.substr(at, length))});
    };

    if (Table() == TableKind::kHexadecimal) {
        std::size_t i = 0;
        while (i < name.size()) {
            if (name[i] == ' ') {
                decoded.read.push_back({});
                ++i;
            } else if (i + 1 < name.size() && HexDigitValue(name[i]) >= 0 &&
                       HexDigitValue(name[i + 1]) >= 0) {
                const int cell = HexDigitValue(name[i]) * 16 + HexDigitValue(name[i + 1]);
                if ((*glyphs_)[static_cast<std::size_t>(cell)] != name.substr(i, 2)) {
                    problem(NameProblem::Kind::kRewritten, i, 2);
                }
                decoded.read.push_back({cell, {}});
                i += 2;
            } else {
                problem(NameProblem::Kind::kNoGlyph, i, 1);
                ++i;
            }
        }
        NoteTrailingSpaces(whole, decoded);
        return decoded;
    }

    std::string code;  // waiting for its glyph
    std::size_t code_at = 0;
    std::size_t i = 0;
    while (i < name.size()) {
        const CodeMatch match = MatchCode(name.substr(i));
        if (match.state == CodeMatch::State::kComplete) {
            if (!code.empty()) {
                problem(NameProblem::Kind::kUnusedCode, code_at, code.size());
            }
            code.assign(name.substr(i, match.length));
            code_at = i;
            i += match.length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte == ' ' && code.empty()) {
            decoded.read.push_back({});
        } else {
            const int cell = lookup_.CellOf(byte);
            if (cell < 0) {
                problem(NameProblem::Kind::kNoGlyph, i, 1);
            } else {
                decoded.read.push_back({cell, std::move(code)});
                code.clear();
            }
        }
        ++i;
    }
    // A space glyph placed last is trimmed off the name and leaves its code behind.
    if (!code.empty()) {
        decoded.read.push_back({lookup_.CellOf(' '), std::move(code)});
    }
    NoteTrailingSpaces(whole, decoded);
    return decoded;
}

}  // namespace glyphwick
