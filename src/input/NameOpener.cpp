#include "input/NameOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/NameEditor.h"
#include "games/GameConfigFolders.h"
#include "games/GlyphLookup.h"
#include "games/ModeCatalog.h"
#include "modes/GameModes.h"
#include "names/NameLines.h"
#include "platform/DialogFolders.h"
#include "platform/Environment.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "platform/WholeFile.h"
#include "platform/Windows1252.h"

namespace glyphwick {

namespace {

QString ErrorPrefix() {
    return QCoreApplication::translate("NameOpener", "ERROR - ");
}

bool IsColourCode(std::string_view name, std::size_t i) {
    return name[i] == '^' && i + 1 < name.size() && name[i + 1] >= '0' && name[i + 1] <= '7';
}

bool HasColourCode(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsColourCode(name, i)) {
            return true;
        }
    }
    return false;
}

// Whether the name is as the Quake III Arena mode writes one: each glyph a colour code and
// its byte, each empty slot a bare space, a last space glyph trimmed down to its code.
bool WrittenInQuake3Arena(std::string_view name) {
    bool coded = false;
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] == ' ') {
            ++i;
        } else if (IsColourCode(name, i)) {
            coded = true;
            i += 3;
        } else {
            return false;
        }
    }
    return coded;
}

// DarkPlaces reads "\\" as one backslash and "$$" as one dollar sign inside a quoted
// string, and this program writes them so: the name is what the game reads.
std::string UndoubleEscapes(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        out += name[i];
        if ((name[i] == '\\' || name[i] == '$') && i + 1 < name.size() && name[i + 1] == name[i]) {
            ++i;
        }
    }
    return out;
}

// The mode a name line asks for; nullopt: the current mode takes it.
std::optional<ModeItem> ModeFor(const NameLine& line, const ModeValues& mode) {
    const TableKind kind = KindOfTable(mode.glyph_table);
    const bool in_quake3 = mode.game_kind == GameKind::kQuake3Arena;
    const auto unless = [](bool already, ModeItem item) {
        return already ? std::nullopt : std::optional<ModeItem>(item);
    };
    if (line.hex) {
        return unless(kind == TableKind::kHexadecimal, ModeItem::kRivCtfVikingServerMod);
    }
    if (line.command == NameLine::Command::kMarkOnly) {
        return unless(kind == TableKind::kGeneric, ModeItem::kIcq);
    }
    const std::string name = mode.format->Escapes('\\') ? UndoubleEscapes(line.name) : line.name;
    const bool quake3 = line.command == NameLine::Command::kSeta ||
                        (line.marked ? WrittenInQuake3Arena(name) : HasColourCode(name));
    if (quake3) {
        return unless(in_quake3, ModeItem::kQuake3Arena);
    }
    if (!line.marked) {
        return std::nullopt;
    }
    // Our end mark after a name command: a Quake-family mode wrote it, or the Quake III one
    // an empty name.
    if (line.name.empty()) {
        return unless(in_quake3 || kind == TableKind::kQuakeFamily, ModeItem::kQuake3Arena);
    }
    return unless(!in_quake3 && kind == TableKind::kQuakeFamily, ModeItem::kQuakeWorld);
}

// A line as the pick list shows it: control characters as visible symbols.
QString ShownLine(const NameLine& line) {
    QString text = windows1252::ToUnicode(line.text);
    for (QChar& ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20) {
            ch = QChar(static_cast<char16_t>(0x2400 + u));
        } else if (u == 0x7F || (u >= 0x80 && u <= 0x9F)) {
            ch = QChar(char16_t{0xFFFD});
        }
    }
    return QCoreApplication::translate("NameOpener", "Line %1: %2").arg(line.line).arg(text);
}

bool SameName(const NameLine& a, const NameLine& b) {
    return a.name == b.name && a.hex == b.hex && a.marked == b.marked &&
           (a.command == NameLine::Command::kMarkOnly) ==
               (b.command == NameLine::Command::kMarkOnly) &&
           (a.command == NameLine::Command::kSeta) == (b.command == NameLine::Command::kSeta);
}

}  // namespace

NameOpener::NameOpener(NameEditor& editor, GameModes& modes, NameTyping& typing, Services& services,
                       QStringList sidebar_dirs)
    : editor_(editor),
      modes_(modes),
      typing_(typing),
      services_(services),
      sidebar_dirs_(std::move(sidebar_dirs)) {}

void NameOpener::Report(const QString& text) {
    services_.ShowText(text);
}

std::optional<NameTyping::Outcome> NameOpener::OpenName() {
    FileDialogRequest request;
    request.kind = FileDialogKind::kOpen;
    request.title = QCoreApplication::translate("NameOpener", "Open Name");
    request.filters = {
        {QCoreApplication::translate("NameOpener", "Names and configs (*.gwk *.cfg)"),
         QStringLiteral("*.gwk *.cfg")},
        {QCoreApplication::translate("NameOpener", "Glyphwick (*.gwk)"), QStringLiteral("*.gwk")},
        {QCoreApplication::translate("NameOpener", "Configuration File (*.Cfg)"),
         QStringLiteral("*.cfg")},
        {QCoreApplication::translate("NameOpener", "All files (*)"), QStringLiteral("*")},
    };
    request.initial_dir = InitialDialogFolder();
    request.file_must_exist = true;
    request.path_must_exist = true;
    request.sidebar_dirs = ExistingFolders(sidebar_dirs_);
    // Kept under the mode the dialog was opened in, whatever the file turns the mode into.
    const QString mode = modes_.CurrentModeId();
    if (folders_ != nullptr) {
        request.initial_dir = folders_->StartFolder(QStringLiteral("open-name"), mode,
                                                    DialogFolders::Files::kGameConfigs);
    }
    const std::optional<FileChoice> choice = services_.ChooseFile(request);
    if (!choice || choice->path.isEmpty()) {
        return std::nullopt;
    }
    std::optional<NameTyping::Outcome> opened = OpenFile(choice->path);
    if (opened && folders_ != nullptr) {
        folders_->Remember(QStringLiteral("open-name"), mode, choice->path);
    }
    return opened;
}

std::optional<NameTyping::Outcome> NameOpener::OpenFile(const QString& path) {
    const QString shown = ShownPath(path);
    const RegularFileRead read = ReadRegularFile(path, kMaxFileBytes);
    if (read.outcome == RegularFileRead::Outcome::kMissing) {
        Report(ErrorPrefix() + QCoreApplication::translate(
                                   "NameOpener", "Could not open \"%1\": there is no such file.")
                                   .arg(shown));
        return std::nullopt;
    }
    if (read.outcome != RegularFileRead::Outcome::kRead) {
        Report(ErrorPrefix() +
               QCoreApplication::translate("NameOpener", "Could not open \"%1\": %2.")
                   .arg(shown, read.error));
        return std::nullopt;
    }
    // A saved name or a game config is text; a NUL byte is in no name and no config line.
    if (read.bytes.contains('\0')) {
        Report(ErrorPrefix() +
               QCoreApplication::translate("NameOpener",
                                           "\"%1\" is not a text file; no name was read from it.")
                   .arg(shown));
        return std::nullopt;
    }
    const std::vector<NameLine> lines = FindNameLines(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())));
    if (lines.empty()) {
        Report(
            ErrorPrefix() +
            QCoreApplication::translate(
                "NameOpener", "\"%1\" holds no name line (name \"...\"); the name was not changed.")
                .arg(shown));
        return std::nullopt;
    }

    std::size_t chosen = lines.size() - 1;
    const bool all_same = std::all_of(lines.begin(), lines.end(), [&](const NameLine& line) {
        return SameName(line, lines.back());
    });
    if (!all_same) {
        ItemChoiceRequest request;
        request.title = QCoreApplication::translate("NameOpener", "Open Name");
        request.label = QCoreApplication::translate(
                            "NameOpener", "\"%1\" holds several names. Which one do you want?")
                            .arg(QFileInfo(path).fileName());
        for (const NameLine& line : lines) {
            request.items.push_back(ShownLine(line));
        }
        request.default_item = static_cast<int>(chosen);
        const std::optional<int> pick = services_.ChooseItem(request);
        if (!pick || *pick < 0 || *pick >= static_cast<int>(lines.size())) {
            return std::nullopt;
        }
        chosen = static_cast<std::size_t>(*pick);
    }
    const NameLine& line = lines[chosen];

    if (const std::optional<ModeItem> item = ModeFor(line, editor_.Mode())) {
        // A switch that fails has told the user and left everything as it was.
        if (!modes_.Choose(*item)) {
            return std::nullopt;
        }
    }
    typing_.CancelCaret();
    editor_.NewName();
    NameTyping::Outcome colour;
    // A name without codes is white in the game.
    if (editor_.Mode().game_kind == GameKind::kQuake3Arena && !line.hex) {
        const int white = modes_.RowOfCode(kColorList[0].code);
        if (editor_.Mode().color_code != kColorList[0].code && white >= 0) {
            modes_.ChooseColor(white);
        }
        colour.colour_row = white;
    }
    NameTyping::Outcome outcome = typing_.PlaceName(
        editor_.Mode().format->Escapes('\\') ? UndoubleEscapes(line.name) : line.name, line.hex);
    if (!outcome.colour_row) {
        outcome.colour_row = colour.colour_row;
    }
    outcome.changed = true;
    if (outcome.refused > 0) {
        Report(QCoreApplication::translate(
                   "NameOpener",
                   "%1 character(s) of the name have no glyph in this mode and were "
                   "left out.")
                   .arg(outcome.refused));
    }
    if (outcome.dropped > 0) {
        Report(QCoreApplication::translate(
                   "NameOpener",
                   "The name is longer than %1 slots: the last %2 glyph(s) were left "
                   "out.")
                   .arg(NameEditor::kSlotCount)
                   .arg(outcome.dropped));
    }
    return outcome;
}

}  // namespace glyphwick
