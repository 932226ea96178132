#include "input/NameTyping.h"

#include <QChar>
#include <algorithm>

#include "editor/NameEditor.h"
#include "games/GlyphLookup.h"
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
            ChooseCode(code, outcome);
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

void NameTyping::ChooseCode(const std::string& code, Outcome& outcome) {
    if (modes_.ChooseCode(code)) {
        const int row = modes_.RowOfCode(code);
        if (row >= 0) {
            outcome.colour_row = row;
        }
    }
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

NameTyping::Outcome NameTyping::Paste(const QString& text) {
    pending_code_.clear();
    QString shown = text;
    while (shown.endsWith(QLatin1Char('\n')) || shown.endsWith(QLatin1Char('\r'))) {
        shown.chop(1);
    }
    const NameCodec& codec = modes_.CurrentCodec();
    ImportedName imported = ImportName(codec, shown);
    std::string name = imported.bytes;
    bool hex_pairs = false;
    const std::vector<NameLine> lines = FindNameLines(imported.bytes);
    if (!lines.empty()) {
        // A copied name line holds the name as the command writes it.
        name = codec.Unescape(lines.back().name);
        hex_pairs = lines.back().hex && codec.Table() == TableKind::kHexadecimal;
    }
    Outcome outcome = PlaceName(name, hex_pairs);
    outcome.refused += imported.refused;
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
            ChooseCode(slot.colour, outcome);
        }
        fill([&] { editor_.ClickCell(slot.cell); });
    }
    return outcome;
}

}  // namespace glyphwick
