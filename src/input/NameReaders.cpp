#include "input/NameReaders.h"

#include <algorithm>
#include <optional>
#include <string>

#include "names/NameCodec.h"

namespace glyphwick {

namespace {

struct Reading {
    int codes = 0;      // colour codes read
    int own_codes = 0;  // of them, written as the game's own table writes its colour
};

bool TakesForm(const NameCodec& codec, const NameLine& line) {
    const TableKind table = codec.Table();
    if (line.hex) {
        return table == TableKind::kHexadecimal;
    }
    if (table == TableKind::kHexadecimal) {
        return false;
    }
    if (line.command == NameLine::Command::kMarkOnly) {
        return table == TableKind::kGeneric;
    }
    if (line.command == NameLine::Command::kSeta) {
        return codec.HasColours();
    }
    // A generic mode saves no name command; a config's own line it reads as text.
    return table != TableKind::kGeneric || !line.marked;
}

std::optional<Reading> Read(const NameCodec& codec, const NameLine& line) {
    const DecodedName decoded = codec.Decode(codec.NameOfLine(line));
    for (const NameProblem& problem : decoded.problems) {
        // No mode has a glyph for a double quote (it would end the saved line), so one that
        // an escape let into the name says nothing about the game the line is for.
        const bool quote = problem.kind == NameProblem::Kind::kNoGlyph &&
                           problem.bytes.find_first_not_of('"') == std::string::npos;
        if (problem.kind != NameProblem::Kind::kRewritten && !quote) {
            return std::nullopt;
        }
    }
    Reading reading;
    for (const CodedSlot& slot : decoded.read) {
        if (slot.cell >= 0 && slot.colour.empty() && codec.HasColours() && line.marked) {
            return std::nullopt;  // not as this program writes the mode's names
        }
        if (slot.colour.empty()) {
            continue;
        }
        ++reading.codes;
        const std::optional<CodeColour> colour = codec.ColourOf(slot.colour);
        if (colour && (colour->index < 0 || codec.CodeOfIndex(colour->index) == slot.colour)) {
            ++reading.own_codes;
        }
    }
    return reading;
}

bool Better(const Reading& a, const Reading& b) {
    return a.codes != b.codes ? a.codes > b.codes : a.own_codes > b.own_codes;
}

std::optional<Reading> Best(const NameLine& line) {
    std::optional<Reading> best;
    for (const ModeItemInfo& info : kModeItems) {
        if (!TakesForm(NameCodec::Of(info.item), line)) {
            continue;
        }
        const std::optional<Reading> reading = Read(NameCodec::Of(info.item), line);
        if (reading && (!best || Better(*reading, *best))) {
            best = reading;
        }
    }
    return best;
}

}  // namespace

std::vector<ModeItem> ModesThatRead(const NameLine& line) {
    std::vector<ModeItem> readers;
    const std::optional<Reading> best = Best(line);
    if (!best) {
        return readers;
    }
    for (const ModeItemInfo& info : kModeItems) {
        if (!TakesForm(NameCodec::Of(info.item), line)) {
            continue;
        }
        const std::optional<Reading> reading = Read(NameCodec::Of(info.item), line);
        if (reading && !Better(*best, *reading)) {
            readers.push_back(info.item);
        }
    }
    return readers;
}

bool ReadsAsWell(const NameCodec& codec, const NameLine& line,
                 const std::vector<ModeItem>& readers) {
    if (readers.empty() || !TakesForm(codec, line)) {
        return false;
    }
    const std::optional<Reading> reading = Read(codec, line);
    const std::optional<Reading> best = Read(NameCodec::Of(readers.front()), line);
    return reading && best && !Better(*best, *reading);
}

}  // namespace glyphwick
