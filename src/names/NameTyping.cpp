#include "names/NameTyping.h"

#include <QChar>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "editor/NameEditor.h"
#include "games/GlyphLookup.h"
#include "games/HexDigit.h"
#include "games/ModeCatalog.h"
#include "modes/GameModes.h"
#include "names/NameLines.h"
#include "platform/Windows1252.h"

namespace glyphwick {

namespace {

constexpr char kCaret = '^';
// Stands for a character the code page has no byte for; no mode takes it from a text.
constexpr char kNoByte = '\0';

// One byte per character; kNoByte for a character without one (a surrogate pair is one).
std::string ToBytes(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t code : text.toUcs4()) {
        std::optional<std::string> byte;
        if (code != 0 && code <= 0xFFFF) {
            const QChar ch(static_cast<char16_t>(code));
            byte = windows1252::FromUnicode(QStringView(&ch, 1));
        }
        bytes.push_back(byte && byte->size() == 1 ? (*byte)[0] : kNoByte);
    }
    return bytes;
}

}  // namespace

NameTyping::NameTyping(NameEditor& editor, GameModes& modes) : editor_(editor), modes_(modes) {}

int NameTyping::ColourRowOf(char digit) {
    for (std::size_t row = 0; row < kColorList.size(); ++row) {
        const std::string_view code = kColorList[row].code;
        if (code.size() == 2 && code[1] == digit) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

bool NameTyping::InQuake3Arena() const {
    return editor_.Mode().game_kind == GameKind::kQuake3Arena;
}

bool NameTyping::AlternateAvailable() const {
    const TableKind kind = KindOfTable(editor_.Mode().glyph_table);
    return kind == TableKind::kQuakeFamily || kind == TableKind::kHexadecimal;
}

NameTyping::Outcome NameTyping::Type(QStringView text) {
    Outcome outcome;
    const GlyphLookup lookup(editor_.Mode().glyph_table);
    for (const char byte : ToBytes(text)) {
        if (byte == kNoByte) {
            ++outcome.refused;
            continue;
        }
        TypeByte(static_cast<unsigned char>(byte), lookup, outcome);
    }
    return outcome;
}

void NameTyping::TypeByte(unsigned char byte, const GlyphLookup& lookup, Outcome& outcome) {
    if (InQuake3Arena()) {
        if (caret_pending_) {
            caret_pending_ = false;
            // A code of the colour list: "^0" to "^7" in Quake III Arena, the game's own codes
            // in the games played today.
            if (modes_.RowOfCode(std::string{'^', static_cast<char>(byte)}) >= 0) {
                ChooseColour(static_cast<char>(byte));
                return;
            }
            // Not a colour code: the caret is a glyph of its own, as the game draws it.
            PlaceByte(kCaret, lookup, false, outcome);
        }
        if (byte == kCaret) {
            caret_pending_ = true;
            return;
        }
    }
    PlaceByte(byte, lookup, alternate_, outcome);
}

void NameTyping::PlaceByte(unsigned char byte, const GlyphLookup& lookup, bool alternate,
                           Outcome& outcome) {
    if (byte == ' ' && lookup.Kind() != TableKind::kHexadecimal) {
        editor_.PlaceBlank();
        outcome.changed = true;
        return;
    }
    int cell = lookup.CellOf(byte);
    if (alternate && lookup.HasAlternateHalf() && cell >= 0) {
        cell = lookup.AlternateOf(cell);
    }
    if (cell < 0) {
        ++outcome.refused;
        return;
    }
    editor_.ClickCell(cell);
    outcome.changed = true;
}

void NameTyping::ChooseColour(char digit) {
    const std::string code{'^', digit};
    const int row = modes_.RowOfCode(code);
    // Loading the colour's charset again for the code in force would only cost time.
    if (row >= 0 && editor_.Mode().color_code != code) {
        modes_.ChooseColor(row);
    }
}

bool NameTyping::Backspace() {
    if (caret_pending_) {
        caret_pending_ = false;
        return true;
    }
    const int cursor = editor_.SlotCursor();
    if (cursor <= 1) {
        return false;
    }
    editor_.SelectSlot(cursor - 1);
    editor_.DeleteCharacter();
    editor_.SetRawSourceText(editor_.RawSource());
    editor_.SetCommandLineText(editor_.CommandLine());
    return true;
}

namespace {

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Plain pasted text: its first line that holds more than blanks (a line break is LF, CR or
// CR LF), and how many such lines follow it.
std::pair<std::string, int> FirstLine(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && !IsLineBreak(bytes[end])) {
            ++end;
        }
        lines.push_back(bytes.substr(start, end - start));
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    const auto filled = [](std::string_view line) {
        return !std::all_of(line.begin(), line.end(), IsBlank);
    };
    const auto first = std::find_if(lines.begin(), lines.end(), filled);
    if (first == lines.end()) {
        // Blanks only: they are what the user copied.
        return {std::string(lines.front()), 0};
    }
    return {std::string(*first), static_cast<int>(std::count_if(first + 1, lines.end(), filled))};
}

}  // namespace

NameTyping::Outcome NameTyping::Paste(const QString& text) {
    caret_pending_ = false;
    std::string bytes = ToBytes(text);
    while (!bytes.empty() && IsLineBreak(bytes.back())) {
        bytes.pop_back();
    }
    // A name line: its name as saved, every byte a glyph the name was given on purpose.
    const std::vector<NameLine> lines = FindNameLines(bytes);
    if (!lines.empty()) {
        const NameLine& line = lines.back();
        const bool hex_pairs =
            line.hex && KindOfTable(editor_.Mode().glyph_table) == TableKind::kHexadecimal;
        return PlacePasted(line.name, hex_pairs);
    }
    // Plain text: a name is one line, and the control characters in it come from where it
    // was copied (a tab from a table), not from the name.
    auto [name, more_lines] = FirstLine(bytes);
    int controls = 0;
    std::string kept;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            kept.push_back(' ');
        } else if ((byte < 0x20 && c != kNoByte) || byte == 0x7F) {
            ++controls;
        } else {
            kept.push_back(c);
        }
    }
    Outcome outcome = PlacePasted(kept, false);
    outcome.controls = controls;
    outcome.lines_left_out = more_lines;
    return outcome;
}

NameTyping::Outcome NameTyping::PlacePasted(std::string name, bool hex_pairs) {
    const auto no_byte = static_cast<int>(std::count(name.begin(), name.end(), kNoByte));
    name.erase(std::remove(name.begin(), name.end(), kNoByte), name.end());
    Outcome outcome = PlaceName(name, hex_pairs);
    outcome.refused += no_byte;
    return outcome;
}

NameTyping::Outcome NameTyping::PlaceName(std::string_view name, bool hex_pairs) {
    Outcome outcome;
    const GlyphLookup lookup(editor_.Mode().glyph_table);
    const bool coloured = InQuake3Arena() && !hex_pairs;
    int room = std::max(NameEditor::kSlotCount + 1 - editor_.SlotCursor(), 0);
    // Runs one glyph's placement while a slot is left; counts it as dropped after that.
    const auto fill = [&](auto place) {
        if (room == 0) {
            ++outcome.dropped;
            return;
        }
        place();
        --room;
        outcome.changed = true;
    };
    const auto place_cell = [&](int cell) { fill([&] { editor_.ClickCell(cell); }); };
    const auto place_blank = [&] { fill([&] { editor_.PlaceBlank(); }); };

    bool after_code = false;  // a colour code waits for its glyph
    std::size_t i = 0;
    while (i < name.size()) {
        const char c = name[i];
        if (hex_pairs) {
            if (c == ' ') {
                place_blank();
                ++i;
            } else if (i + 1 < name.size() && HexDigitValue(c) >= 0 &&
                       HexDigitValue(name[i + 1]) >= 0) {
                place_cell(HexDigitValue(c) * 16 + HexDigitValue(name[i + 1]));
                i += 2;
            } else {
                ++outcome.refused;
                ++i;
            }
            continue;
        }
        if (coloured && c == kCaret && i + 1 < name.size() &&
            modes_.RowOfCode(std::string{c, name[i + 1]}) >= 0) {
            if (room > 0) {
                ChooseColour(name[i + 1]);
            }
            after_code = true;
            i += 2;
            // A space glyph placed last is trimmed off the name and leaves its code behind.
            if (i == name.size()) {
                place_cell(lookup.CellOf(' '));
            }
            continue;
        }
        if (c == ' ' && lookup.Kind() != TableKind::kHexadecimal) {
            // In the Quake III Arena mode a glyph carries its code, so a bare space is an
            // empty slot and a coded one the space glyph.
            if (coloured && after_code) {
                place_cell(lookup.CellOf(' '));
            } else {
                place_blank();
            }
            after_code = false;
            ++i;
            continue;
        }
        const int cell = lookup.CellOf(static_cast<unsigned char>(c));
        if (cell < 0) {
            ++outcome.refused;
        } else {
            place_cell(cell);
            after_code = false;
        }
        ++i;
    }
    return outcome;
}

}  // namespace glyphwick
