#include "app/NameFileCheck.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "check/FindingText.h"
#include "check/NameCheck.h"
#include "check/NameRules.h"
#include "editor/NameEditor.h"
#include "games/GameConfigFolders.h"
#include "games/ModeIds.h"
#include "input/NameOpener.h"
#include "input/NameReaders.h"
#include "names/NameCodec.h"
#include "names/NameLines.h"
#include "platform/RegularFile.h"
#include "platform/WholeFile.h"

namespace glyphwick {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

NameFileCheck Failed(const QString& why) {
    NameFileCheck result;
    result.code = NameFileCheck::kError;
    result.err = QStringLiteral("glyphwick: ") + why + QLatin1Char('\n');
    return result;
}

// As reopening takes it: the one mode that reads the line, else the one whose game keeps its
// config in the file's folder, else the first in menu order (and the user is told).
std::optional<ModeItem> ModeOfLine(const NameLine& line, const QString& path, QString& note) {
    const std::vector<ModeItem> readers = ModesThatRead(line);
    if (readers.empty()) {
        return std::nullopt;
    }
    if (readers.size() == 1) {
        return readers.front();
    }
    const QString folder = QFileInfo(path).absolutePath();
    ModeItem chosen = readers.front();
    for (const ModeItem item : readers) {
        if (ExistingFolders(GameConfigFoldersOf(item)).contains(folder)) {
            chosen = item;
            break;
        }
    }
    QStringList ids;
    for (const ModeItem item : readers) {
        ids << Text(ModeId(item));
    }
    note = QStringLiteral(
               "glyphwick: several games read the name (%1); checked for %2, name "
               "another with --game\n")
               .arg(ids.join(QStringLiteral(", ")), Text(ModeId(chosen)));
    return chosen;
}

}  // namespace

NameFileCheck NameFileCheck::Run(const QString& path, std::optional<ModeItem> game) {
    const QString shown = ShownPath(path);
    const RegularFileRead read = ReadRegularFile(path, NameOpener::kMaxFileBytes);
    if (read.outcome == RegularFileRead::Outcome::kMissing) {
        return Failed(QStringLiteral("cannot check \"%1\": there is no such file").arg(shown));
    }
    if (read.outcome != RegularFileRead::Outcome::kRead) {
        return Failed(QStringLiteral("cannot check \"%1\": %2").arg(shown, read.error));
    }
    if (read.bytes.contains('\0')) {
        return Failed(QStringLiteral("cannot check \"%1\": it is not a text file").arg(shown));
    }
    const std::vector<NameLine> lines = FindNameLines(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())));
    if (lines.empty()) {
        return Failed(QStringLiteral("\"%1\" holds no name line (name \"...\")").arg(shown));
    }
    // A config runs every line: the last name is the one the game keeps.
    const NameLine& line = lines.back();
    NameFileCheck result;
    if (!game) {
        game = ModeOfLine(line, path, result.err);
        if (!game) {
            return Failed(QStringLiteral("no game's mode reads the name in \"%1\"; name one with "
                                         "--game")
                              .arg(shown));
        }
    }
    const ModeItem item = ModBase(*game).value_or(*game);
    const NameCodec& codec = NameCodec::Of(item);
    // A line this program wrote holds the name with the console's escapes doubled; any other
    // is checked as the console reads it, escapes and all.
    const bool ours = line.marked || line.command == NameLine::Command::kMarkOnly;
    const std::string name = ours ? codec.NameOfLine(line) : line.name;
    const bool escaped = ours && codec.DoublesDollar();

    // The glyph each byte belongs to, for the findings' glyph numbers; a byte no glyph holds
    // (a double quote) counts as the place of the next.
    std::vector<std::uint8_t> slot_of(name.size(), 0);
    const DecodedName decoded = codec.Decode(name);
    std::size_t before = 0;  // the glyphs whose bytes all lie before byte b
    for (std::size_t b = 0; b < name.size(); ++b) {
        while (before < decoded.spans.size() && decoded.spans[before].end <= b) {
            ++before;
        }
        slot_of[b] = static_cast<std::uint8_t>(std::min<std::size_t>(before + 1, 255));
    }
    const NameCheck check = NameCheck::Run(EnginesOf(item).engines, name, slot_of, escaped);
    for (const NameFinding& finding : check.Findings()) {
        result.out += Describe(finding) + QLatin1Char('\n');
    }
    result.code = !check.LineBreaks().empty() ? kBreaksLine : check.Clean() ? kClean : kWarnings;
    return result;
}

}  // namespace glyphwick
