/*
 * Turns a file into the name in the editor, asking the user only where the file leaves a doubt.
 * OpenName runs the file dialog and hands the path to OpenFile, which reads the file, finds its
 * name lines, settles on one, and has ModeToOpenIn weigh the modes that read it against the
 * current one. All questions come before the first change, so cancelling one leaves name and mode
 * alone. After that the order is fixed: switch the mode, clear the old name, set the starting
 * colour, then let NameTyping place the glyphs with the codec now in force.
 */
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
#include "games/ModeIds.h"
#include "input/NameReaders.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "names/NameLines.h"
#include "platform/DialogFolders.h"
#include "platform/Environment.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "platform/WholeFile.h"
#include "platform/Windows1252.h"

namespace glyphwick {

namespace {

// Marks the reports after which no name was opened; the two notes about left-out glyphs at the end
// of OpenFile go without it, since the name is placed there.
QString ErrorPrefix() {
    return QCoreApplication::translate("NameOpener", "ERROR - ");
}

// A line as the pick list shows it: control characters as visible symbols.
QString ShownLine(const NameLine& line) {
    QString text = windows1252::ToUnicode(line.text);
    for (QChar& ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20) {
            // The symbol for control code n stands at U+2400 + n, so a tab (0x09) is shown as
            // U+2409.
            ch = QChar(static_cast<char16_t>(0x2400 + u));
        } else if (u == 0x7F || (u >= 0x80 && u <= 0x9F)) {
            ch = QChar(char16_t{0xFFFD});
        }
    }
    // The name goes in last: a "%1" or "%2" inside it would otherwise be taken for a placeholder
    // by a later arg call.
    return QCoreApplication::translate("NameOpener", "Line %1: %2").arg(line.line).arg(text);
}

// Two lines are the same when opening either gives the same result, so the line number is ignored.
// Of the commands only kMarkOnly and kSeta count, the two that TakesForm in NameReaders.cpp treats
// specially when it decides which modes fit a line.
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

NameOpener::ModeChoice NameOpener::ModeToOpenIn(const NameLine& line, const QString& path) {
    const ModeItem current = modes_.CurrentItem();
    const std::vector<ModeItem> readers = ModesThatRead(line);
    // Both tests are needed: the codec in force may be one a MOD mode took from another mode, and
    // so differ from the codec listed for the current menu item.
    const bool current_reads = ReadsAsWell(modes_.CurrentCodec(), line, readers) ||
                               std::find(readers.begin(), readers.end(), current) != readers.end();
    // With no reader at all the current mode is kept too: the name is still opened, and OpenFile
    // reports the characters that find no glyph.
    if (readers.empty() || current_reads) {
        return {};
    }
    // An empty name is the same in every game that reads it.
    if (line.name.empty() || readers.size() == 1) {
        const bool quake3 =
            std::find(readers.begin(), readers.end(), ModeItem::kQuake3Arena) != readers.end();
        // For an empty name Quake III Arena is preferred if it is among the readers, otherwise the
        // first in menu order is taken; a single reader is simply that one.
        return {false, line.name.empty() && quake3 ? ModeItem::kQuake3Arena : readers.front()};
    }
    ItemChoiceRequest request;
    request.title = QCoreApplication::translate("NameOpener", "Open Name");
    request.label = QCoreApplication::translate(
                        "NameOpener", "Several games read the name in \"%1\". Which one is it for?")
                        .arg(QFileInfo(path).fileName());
    for (const ModeItem item : readers) {
        const std::string_view caption = InfoOf(item).caption;
        request.items.push_back(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    // The game whose config folder holds the file, where one does.
    const QString folder = QFileInfo(path).absolutePath();
    // Items were added in the order of readers, so an index means the same in both lists, here and
    // for the pick below. The first match wins.
    for (std::size_t i = 0; i < readers.size(); ++i) {
        if (ExistingFolders(GameConfigFoldersOf(readers[i])).contains(folder)) {
            request.default_item = static_cast<int>(i);
            break;
        }
    }
    const std::optional<int> pick = services_.ChooseItem(request);
    if (!pick || *pick < 0 || *pick >= static_cast<int>(readers.size())) {
        return {true, std::nullopt};
    }
    return {false, readers[static_cast<std::size_t>(*pick)]};
}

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
    // Only a file that was really opened moves the remembered folder; a failed or cancelled one
    // leaves it as it was.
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
        // Both values go in with one arg call, so a "%2" in the file's path is not replaced by the
        // error text.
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

    // The last line is the answer when all lines agree, and the preselected one when the user has
    // to pick. The list is not empty here, so the subtraction cannot wrap.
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

    const ModeChoice mode = ModeToOpenIn(line, path);
    if (mode.cancelled) {
        return std::nullopt;
    }
    // A MOD item keeps the glyph table of the mode it is chosen in: its own game's. A switch
    // that fails has told the user and left everything as it was.
    if (mode.item) {
        const std::optional<ModeItem> base = ModBase(*mode.item);
        // The base mode has to be in force before the MOD item is chosen, and the item is not
        // tried if that fails. An item without a base is chosen directly.
        if ((base && !modes_.Choose(*base)) || !modes_.Choose(*mode.item)) {
            return std::nullopt;
        }
    }
    // PlaceName does not clear a half-typed colour code itself; left pending, it would join the
    // next key pressed after the name is opened.
    typing_.CancelCaret();
    editor_.NewName();
    // A name without codes is white in the game.
    const NameCodec& codec = modes_.CurrentCodec();
    if (codec.HasColours() && !line.hex) {
        const std::string white = codec.WhiteCode();
        // PlaceName chooses a colour only for glyphs that carry a code, so those before the first
        // code take whatever colour is in force at this point.
        modes_.ChooseCode(white);
    }
    NameTyping::Outcome outcome = typing_.PlaceName(codec.NameOfLine(line), line.hex);
    // PlaceName reports no change for an empty name, yet the old name has been cleared by now.
    outcome.changed = true;
    if (outcome.refused > 0) {
        Report(QCoreApplication::translate(
            "NameOpener", "%n characters of the name have no glyph in this mode and were left out.",
            nullptr, outcome.refused));
    }
    // Colour codes take no slot, only glyphs and blanks do: a name of 27 glyphs fills the 25 slots
    // and reports 2 left out.
    if (outcome.dropped > 0) {
        Report(QCoreApplication::translate(
                   "NameOpener",
                   "The name is longer than %1 slots: the last %n glyphs were left out.", nullptr,
                   outcome.dropped)
                   .arg(NameEditor::kSlotCount));
    }
    return outcome;
}

}  // namespace glyphwick
