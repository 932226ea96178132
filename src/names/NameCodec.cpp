#include "names/NameCodec.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "games/GlyphTables.h"
#include "games/HexDigit.h"
#include "names/NameLines.h"

namespace glyphwick {

namespace {

constexpr char kCaret = '^';
constexpr char kHexMark = 'x';

using Rule = NameCodec::CodeRule;

// One row per Game menu item. The MOD items write as the mode they are entered from; the
// Quake III-engine games differ in how they read a code (sources in games/GameColours.cpp)
// and DarkPlaces' console reads "\\" as '\' and "$$" as '$' inside quotes (and "$name" as
// a setting's value), so its command doubles both. DarkPlaces with utf8_enable 1 (Xonotic)
// skips single bytes 0x80-0xC1 and broken sequences (utf8lib.c, u8_analyze) and draws
// U+E000-U+E0FF from the Quake charset (gl_draw.c, DrawQ_String_Scale): it has a codec of
// that form too.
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
     kNamePrefix, kNameSuffix, true},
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

// U+E000 + cell in UTF-8: 0xEE, 0x80-0x83, 0x80-0xBF.
constexpr unsigned char kPrivateLead = 0xEE;

void AppendPrivate(unsigned char byte, std::string& out) {
    out += static_cast<char>(kPrivateLead);
    out += static_cast<char>(0x80 | byte >> 6);
    out += static_cast<char>(0x80 | (byte & 0x3F));
}

// The cell a private-use character at pos stands for; -1 when none starts there. U+E000
// itself is no glyph: DarkPlaces draws only U+E001 and up from the charset.
int PrivateAt(std::string_view text, std::size_t pos) {
    if (pos + 2 >= text.size() || static_cast<unsigned char>(text[pos]) != kPrivateLead) {
        return -1;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    const auto third = static_cast<unsigned char>(text[pos + 2]);
    if (second < 0x80 || second > 0x83 || (third & 0xC0) != 0x80) {
        return -1;
    }
    const int cell = (second & 0x03) << 6 | (third & 0x3F);
    return cell == 0 ? -1 : cell;
}

// Whether every byte from 0x80 up in the name belongs to a private-use character, and there
// is one.
bool InPrivateForm(std::string_view name) {
    bool any = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (static_cast<unsigned char>(name[i]) < 0x80) {
            continue;
        }
        if (PrivateAt(name, i) < 0) {
            return false;
        }
        any = true;
        i += 2;
    }
    return any;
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

NameCodec::NameCodec(const Spec& spec, GlyphForm form)
    : item_(spec.item),
      form_(spec.private_form ? form : GlyphForm::kBytes),
      private_form_(spec.private_form),
      glyphs_(&spec.glyphs()),
      lookup_(*glyphs_),
      codes_(spec.codes),
      doubles_escapes_(spec.doubles_escapes),
      prefix_(spec.prefix),
      suffix_(spec.suffix) {
    if (spec.colours) {
        colours_ = ColoursOf(*spec.colours);
    }
    oklab_.reserve(colours_.size());
    for (const GameColour& colour : colours_) {
        oklab_.push_back(ToOklab(colour.rgb));
    }
    const auto digits = static_cast<int>(colours_.size());
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        int index = -1;
        switch (codes_) {
            case CodeRule::kNone:
                break;
            case CodeRule::kDigits:
            case CodeRule::kDigitsAndHex:
                if (c >= '0' && c - '0' < digits) {
                    index = c - '0';
                }
                break;
            case CodeRule::kAlnumAndSeven:
                if (IsAsciiAlnum(c)) {
                    index = (c - '0') & 7;
                }
                break;
            case CodeRule::kAnyAndThirtyOne:
                if (c != '\0' && c != kCaret) {
                    index = (b - '0') & 31;
                }
                break;
        }
        code_index_[static_cast<std::size_t>(b)] = static_cast<std::int8_t>(index);
    }
}

const NameCodec& NameCodec::Of(ModeItem item) {
    return Of(item, GlyphForm::kBytes);
}

const NameCodec& NameCodec::Of(ModeItem item, GlyphForm form) {
    // One codec per row and form; a row without a private-use form has the same codec twice.
    static const std::vector<NameCodec> codecs = [] {
        std::vector<NameCodec> all;
        all.reserve(kSpecs.size() * 2);
        for (const GlyphForm each : {GlyphForm::kBytes, GlyphForm::kPrivateUtf8}) {
            for (const Spec& spec : kSpecs) {
                all.emplace_back(spec, each);
            }
        }
        return all;
    }();
    const std::size_t row = static_cast<std::size_t>(item);
    const NameCodec& codec = codecs[kSpecs.size() + row];
    return form == GlyphForm::kPrivateUtf8 && codec.form_ == form ? codec : codecs[row];
}

bool NameCodec::WritesPrivate(unsigned char byte) const {
    // Printable ASCII is the game's own font; the rest of the charset, the control glyphs
    // included, would be skipped or drawn from that font.
    return form_ == GlyphForm::kPrivateUtf8 && byte != 0 && (byte < 0x20 || byte >= 0x7F);
}

void NameCodec::AppendSlotText(std::string_view colour, std::string_view glyph_text,
                               std::string& out) const {
    out.append(colour);
    if (form_ == GlyphForm::kBytes) {
        out.append(glyph_text);
        return;
    }
    for (const char c : glyph_text) {
        const auto byte = static_cast<unsigned char>(c);
        if (WritesPrivate(byte)) {
            AppendPrivate(byte, out);
        } else {
            out += c;
        }
    }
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

bool NameCodec::JoinsCode(std::string_view before, std::string_view next) const {
    if (codes_ == CodeRule::kNone) {
        return false;
    }
    // The longest code, "^xRGB", reaches 4 bytes back.
    constexpr std::size_t kLongest = 5;
    const std::size_t from = before.size() > kLongest - 1 ? before.size() - (kLongest - 1) : 0;
    for (std::size_t at = from; at < before.size(); ++at) {
        if (before[at] != kCaret) {
            continue;
        }
        std::string joined(before.substr(at));
        const std::size_t own = joined.size();
        joined.append(next.substr(0, kLongest));
        const CodeMatch match = MatchCode(joined);
        if (match.state == CodeMatch::State::kPartial ||
            (match.state == CodeMatch::State::kComplete && match.length > own)) {
            return true;
        }
    }
    return false;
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
    // Most slots are a short code and one byte; one allocation covers the common name.
    raw.reserve(slots.size() * 8);
    for (const CodedSlot& slot : slots) {
        if (slot.cell < 0 || slot.cell > 255) {
            raw += ' ';
        } else {
            AppendSlotText(slot.colour, (*glyphs_)[static_cast<std::size_t>(slot.cell)], raw);
        }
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
    const int index = code_index_[static_cast<unsigned char>(c)];
    if (index >= 0) {
        match.state = CodeMatch::State::kComplete;
        match.length = 2;
        match.colour.index = index;
        match.colour.rgb = colours_[static_cast<std::size_t>(index)].rgb;
        return match;
    }
    if (codes_ == CodeRule::kDigitsAndHex && c == kHexMark) {
        std::uint32_t rgb = 0;
        std::size_t digits = 0;
        while (digits < 3 && 2 + digits < text.size()) {
            const int digit = HexDigitValue(text[2 + digits]);
            if (digit < 0) {
                break;
            }
            rgb = rgb << 8 | static_cast<std::uint32_t>(digit * 17);
            ++digits;
        }
        if (digits == 3) {
            match.state = CodeMatch::State::kComplete;
            match.length = 5;
            match.colour.rgb = rgb;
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
    const GameColour* nearest = nullptr;
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        const double distance = OklabDistance(target, oklab_[i]);
        if (distance < best) {
            best = distance;
            nearest = &colours_[i];
        }
    }
    std::string code = nearest != nullptr ? std::string(nearest->code) : std::string();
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

std::string NameCodec::TypedCodes() const {
    if (colours_.empty()) {
        return {};
    }
    constexpr std::string_view kDash = "\u2013";
    std::string codes;
    codes.append(colours_.front().code).append(kDash).append(colours_.back().code);
    switch (codes_) {
        case CodeRule::kAlnumAndSeven:
            // Every letter is another spelling of one of the eight.
            codes.append(", ^A").append(kDash).append("^Z, ^a").append(kDash).append("^z");
            break;
        case CodeRule::kDigitsAndHex:
            codes.append(", ^xRGB");
            break;
        case CodeRule::kNone:
        case CodeRule::kDigits:
        case CodeRule::kAnyAndThirtyOne:
            break;
    }
    return codes;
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
                decoded.spans.push_back({i, i + 1});
                ++i;
            } else if (i + 1 < name.size() && HexDigitValue(name[i]) >= 0 &&
                       HexDigitValue(name[i + 1]) >= 0) {
                const int cell = HexDigitValue(name[i]) * 16 + HexDigitValue(name[i + 1]);
                if ((*glyphs_)[static_cast<std::size_t>(cell)] != name.substr(i, 2)) {
                    problem(NameProblem::Kind::kRewritten, i, 2);
                }
                decoded.read.push_back({cell, {}});
                decoded.spans.push_back({i, i + 2});
                i += 2;
            } else {
                problem(NameProblem::Kind::kNoGlyph, i, 1);
                ++i;
            }
        }
        NoteTrailingSpaces(whole, decoded);
        return decoded;
    }

    const bool private_form = private_form_ && InPrivateForm(name);
    // Bytes without a glyph are left out before the rest is read, so that the slots read are
    // what they write back: a code cut by such a byte ("^", NUL, "1") reads as the code its
    // neighbours make once it is gone. Most names have none: they are read in place, and only
    // a name with such a byte is copied without it.
    std::string kept;
    std::vector<std::size_t> origin;  // where each kept byte stands in the name
    bool copied = false;
    for (std::size_t at = 0; at < name.size();) {
        // A code the game reads keeps every byte of it, glyph or none; so does a glyph
        // written as a private-use character.
        // Most bytes are no code: only a '^' is worth reading further.
        const CodeMatch match = name[at] == kCaret ? MatchCode(name.substr(at)) : CodeMatch{};
        std::size_t length = match.state == CodeMatch::State::kComplete ? match.length : 1;
        if (length == 1 && private_form && PrivateAt(name, at) >= 0) {
            length = 3;
        }
        const auto byte = static_cast<unsigned char>(name[at]);
        if (length == 1 && byte != ' ' && lookup_.CellOf(byte) < 0) {
            if (!copied) {
                copied = true;
                kept.reserve(name.size());
                origin.reserve(name.size());
                kept.assign(name.substr(0, at));
                for (std::size_t i = 0; i < at; ++i) {
                    origin.push_back(i);
                }
            }
            problem(NameProblem::Kind::kNoGlyph, at, 1);
            ++at;
            continue;
        }
        if (copied) {
            for (std::size_t end = at + length; at < end; ++at) {
                kept += name[at];
                origin.push_back(at);
            }
        } else {
            at += length;
        }
    }
    // Spaces that the bytes left out leave at the end are cut as well.
    while (!kept.empty() && kept.back() == ' ') {
        kept.pop_back();
        origin.pop_back();
    }
    const std::string_view text = copied ? std::string_view(kept) : name;
    const auto origin_of = [&](std::size_t i) { return copied ? origin[i] : i; };
    // The bytes of the name from kept byte first to kept byte last, with any left out between.
    const auto span = [&](std::size_t first, std::size_t length) {
        const std::size_t at = origin_of(first);
        return std::pair{at, origin_of(first + length - 1) + 1 - at};
    };

    // Every slot takes a byte at least, and a code at the end two: one allocation each.
    decoded.read.reserve(text.size());
    decoded.spans.reserve(text.size());
    std::string_view code;  // waiting for its glyph
    std::size_t code_at = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const CodeMatch match = text[i] == kCaret ? MatchCode(text.substr(i)) : CodeMatch{};
        if (match.state == CodeMatch::State::kComplete) {
            if (!code.empty()) {
                const auto [at, length] = span(code_at, code.size());
                problem(NameProblem::Kind::kUnusedCode, at, length);
            }
            code = text.substr(i, match.length);
            code_at = i;
            i += match.length;
            continue;
        }
        const int private_cell = private_form ? PrivateAt(text, i) : -1;
        const std::size_t width = private_cell >= 0 ? 3 : 1;
        const auto byte = private_cell >= 0 ? static_cast<unsigned char>(private_cell)
                                            : static_cast<unsigned char>(text[i]);
        if (byte == ' ' && code.empty() && width == 1) {
            decoded.read.push_back({});
            decoded.spans.push_back({origin_of(i), origin_of(i) + 1});
        } else {
            const int cell = lookup_.CellOf(byte);
            const auto [at, length] = span(i, width);
            if (cell < 0) {
                problem(NameProblem::Kind::kNoGlyph, at, length);
            } else {
                if ((width == 3) != WritesPrivate(byte)) {
                    problem(NameProblem::Kind::kRewritten, at, length);
                }
                decoded.spans.push_back({code.empty() ? at : origin_of(code_at), at + length});
                decoded.read.push_back({cell, std::string(code)});
                code = {};
            }
        }
        i += width;
    }
    // A space glyph placed last is trimmed off the name and leaves its code behind.
    if (!code.empty()) {
        decoded.read.push_back({lookup_.CellOf(' '), std::string(code)});
        decoded.spans.push_back({origin_of(code_at), name.size()});
    }
    if (decoded.problems.size() > 1) {
        std::stable_sort(
            decoded.problems.begin(), decoded.problems.end(),
            [](const NameProblem& a, const NameProblem& b) { return a.offset < b.offset; });
    }
    NoteTrailingSpaces(whole, decoded);
    return decoded;
}

}  // namespace glyphwick
