#include "input/NameTyping.h"

#include <QChar>
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/NameEditor.h"
#include "games/GlyphLookup.h"
#include "modes/ColourStudio.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "names/NameImport.h"
#include "names/NameLines.h"
#include "platform/Windows1252.h"

namespace glyphwick {

NameTyping::NameTyping(NameEditor& editor, GameModes& modes) : editor_(editor), modes_(modes) {}

bool NameTyping::AlternateAvailable() const {
    const TableKind kind = KindOfTable(editor_.Mode().glyph_table);
    return kind == TableKind::kQuakeFamily || kind == TableKind::kHexadecimal;
}

NameTyping::Outcome NameTyping::Type(QStringView text) {
    Outcome outcome;
    const GlyphLookup lookup(editor_.Mode().glyph_table);
    // Typed text is read byte for byte, as the keys' characters stand in a config.
    for (const QChar ch : text) {
        const std::optional<std::string> byte =
            ch.isNull() ? std::nullopt : windows1252::FromUnicode(QStringView(&ch, 1));
        if (!byte || byte->size() != 1) {
            ++outcome.refused;
            continue;
        }
        TypeByte(static_cast<unsigned char>((*byte)[0]), lookup, outcome);
    }
    return outcome;
}

void NameTyping::TypeByte(unsigned char byte, const GlyphLookup& lookup, Outcome& outcome) {
    const NameCodec& codec = modes_.CurrentCodec();
    if (codec.HasColours() &&
        (!pending_code_.empty() || codec.MatchCode(std::string(1, static_cast<char>(byte))).state !=
                                       CodeMatch::State::kNone)) {
        pending_code_ += static_cast<char>(byte);
        const CodeMatch match = codec.MatchCode(pending_code_);
        if (match.state == CodeMatch::State::kPartial) {
            return;
        }
        if (match.state == CodeMatch::State::kComplete && match.length == pending_code_.size()) {
            const std::string code = std::move(pending_code_);
            pending_code_.clear();
            ChooseCode(code);
            // A code typed over selected glyphs colours them.
            if (editor_.HasSelection() && editor_.Mode().color_code == code &&
                ColourStudio(editor_, modes_).PaintSelection() > 0) {
                outcome.changed = true;
            }
            return;
        }
        // Not a colour code: its caret is a glyph of its own, as the game draws it, and the
        // bytes after it are typed again (the last may start a code).
        const std::string typed = std::move(pending_code_);
        pending_code_.clear();
        PlaceByte(static_cast<unsigned char>(typed[0]), lookup, false, outcome);
        for (std::size_t i = 1; i < typed.size(); ++i) {
            TypeByte(static_cast<unsigned char>(typed[i]), lookup, outcome);
        }
        return;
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

void NameTyping::ChooseCode(const std::string& code) {
    modes_.ChooseCode(code);
}

bool NameTyping::Backspace() {
    if (!pending_code_.empty()) {
        pending_code_.clear();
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

bool IsLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Plain pasted text: its first line that holds more than blanks (a line break is LF, CR or
// CR LF), and how many such lines follow it.
std::pair<QString, int> FirstLine(QStringView text) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !IsLineBreak(text[end])) {
            ++end;
        }
        lines.push_back(text.mid(start, end - start));
        if (end + 1 < text.size() && text[end] == QLatin1Char('\r') &&
            text[end + 1] == QLatin1Char('\n')) {
            ++end;
        }
        start = end + 1;
    }
    const auto filled = [](QStringView line) {
        return !std::all_of(line.begin(), line.end(), IsBlank);
    };
    const auto first = std::find_if(lines.begin(), lines.end(), filled);
    if (first == lines.end()) {
        // Blanks only: they are what the user copied.
        return {lines.front().toString(), 0};
    }
    return {first->toString(), static_cast<int>(std::count_if(first + 1, lines.end(), filled))};
}

}  // namespace

NameTyping::Outcome NameTyping::Paste(const QString& text) {
    pending_code_.clear();
    QStringView shown = text;
    while (!shown.isEmpty() && IsLineBreak(shown.back())) {
        shown.chop(1);
    }
    const NameCodec& codec = modes_.CurrentCodec();
    // A name line: its name as saved, every byte a glyph the name was given on purpose. A line
    // this program wrote holds the name's own bytes; another's (a config, a console command)
    // may carry another game's codes or ezQuake's escapes.
    const ImportedName whole = TextBytes(shown);
    const std::vector<NameLine> lines = FindNameLines(whole.bytes);
    if (!lines.empty()) {
        const NameLine& line = lines.back();
        const bool hex_pairs = line.hex && codec.Table() == TableKind::kHexadecimal;
        std::string name = codec.NameOfLine(line);
        if (!line.marked && !hex_pairs) {
            name = ImportBytes(codec, name).bytes;
        }
        Outcome outcome = PlaceName(name, hex_pairs);
        outcome.refused += whole.refused;
        return outcome;
    }
    // Plain text: a name is one line, and the control characters in it come from where it
    // was copied (a tab from a table), not from the name.
    auto [name, more_lines] = FirstLine(shown);
    int controls = 0;
    QString kept;
    for (const QChar c : name) {
        if (c == QLatin1Char('\t')) {
            kept.append(QLatin1Char(' '));
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            ++controls;
        } else {
            kept.append(c);
        }
    }
    const ImportedName imported = ImportName(codec, kept);
    Outcome outcome = PlaceName(imported.bytes, false);
    outcome.refused += imported.refused;
    outcome.controls = controls;
    outcome.lines_left_out = more_lines;
    return outcome;
}

NameTyping::Outcome NameTyping::PlaceName(std::string_view name, bool hex_pairs) {
    Outcome outcome;
    const NameCodec& codec = modes_.CurrentCodec();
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

    // Text in the hexadecimal mode that is not written as digit pairs: each byte its cell.
    if (codec.Table() == TableKind::kHexadecimal && !hex_pairs) {
        for (const char c : name) {
            fill([&] { editor_.ClickCell(static_cast<unsigned char>(c)); });
        }
        return outcome;
    }

    const DecodedName decoded = codec.Decode(name);
    for (const NameProblem& problem : decoded.problems) {
        if (problem.kind == NameProblem::Kind::kNoGlyph) {
            outcome.refused += static_cast<int>(problem.bytes.size());
        }
    }
    // Each glyph is placed as a click places it, after its code: a glyph that shares the
    // code before it gets that code of its own, so the name shows what it writes.
    for (const CodedSlot& slot : decoded.read) {
        if (slot.cell < 0) {
            fill([&] { editor_.PlaceBlank(); });
            continue;
        }
        if (!slot.colour.empty() && room > 0) {
            ChooseCode(slot.colour);
        }
        fill([&] { editor_.ClickCell(slot.cell); });
    }
    return outcome;
}

}  // namespace glyphwick
