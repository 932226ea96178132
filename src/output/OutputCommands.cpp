/*
 * Carries out the commands that take the name out of the editor (save, export, copy, GameSpy, text
 * editor) and those that open the program's links. The file-saving commands share one path: build
 * a dialog request, set its start folder, settle the chosen path, write the bytes, then remember
 * the folder and report. Dialogs, clipboard, registry and links go through services_. A cancelled
 * file dialog ends a command without a message, and a folder is remembered only after a file in it
 * was read or written.
 */
#include "output/OutputCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "check/NameCheck.h"
#include "editor/NameEditor.h"
#include "games/GameConfigFolders.h"
#include "names/NameCodec.h"
#include "names/NameImport.h"
#include "output/NameBitmap.h"
#include "output/NameFileFormat.h"
#include "output/NamePicture.h"
#include "platform/DialogFolders.h"
#include "platform/Environment.h"
#include "platform/Services.h"
#include "platform/WholeFile.h"
#include "platform/Windows1252.h"

namespace glyphwick {

namespace {

// This is a function and not a constant, so the lookup happens when a message is made and a
// translation may be loaded.
QString ErrorPrefix() {
    return QCoreApplication::translate("OutputCommands", "ERROR - ");
}
constexpr char kGameSpyProfiles[] = "Software\\GameSpy\\GameSpy 3D\\Profiles\\";

// The save dialogs' filters; each pattern's extension is what a name typed without one gets.
const std::vector<FileFilter> kSaveNameFilters = {
    {QCoreApplication::translate("OutputCommands", "Glyphwick (*.gwk)"), QStringLiteral("*.gwk")},
    {QCoreApplication::translate("OutputCommands", "Configuration File (*.Cfg)"),
     QStringLiteral("*.cfg")},
    {QCoreApplication::translate("OutputCommands", "Q3Test Configuration (q3config.Cfg)"),
     QStringLiteral("q3config.cfg")},
};

// Built during static initialization, before main can install a translator, so SaveRequest has to
// look the descriptions up again.
const std::vector<FileFilter> kBitmapFilters = {
    {QCoreApplication::translate("OutputCommands", "Bitmaps (*.Bmp)"), QStringLiteral("*.BMP")},
};

FileDialogRequest SaveRequest(const QString& title, const std::vector<FileFilter>& filters,
                              const QString& start_name) {
    FileDialogRequest request;
    request.kind = FileDialogKind::kSave;
    request.title = title;
    request.filters = filters;
    // The lists above hold source text, which serves as the lookup key here. Text with no entry,
    // such as a description the caller has already translated, comes back unchanged. The loop
    // changes the request's copy, so the shared lists keep their keys.
    for (FileFilter& filter : request.filters) {
        filter.description =
            QCoreApplication::translate("OutputCommands", filter.description.toUtf8().constData());
    }
    // Filter indexes count from 1, as WithExtension also assumes. filters must not be empty, since
    // front() is read below.
    request.filter_index = 1;
    request.initial_dir = InitialDialogFolder();
    request.start_name = start_name;
    request.default_suffix = filters.front().Extension();
    request.path_must_exist = true;
    request.confirm_overwrite = true;
    return request;
}

// The dialog normally adds the extension itself; this covers one that did not, with the
// extension of the filter selected when the user confirmed.
FileChoice WithExtension(FileChoice choice, const std::vector<FileFilter>& filters) {
    // An empty path means nothing was chosen, and a suffix the user typed is kept whatever filter
    // is selected.
    if (choice.path.isEmpty() || !QFileInfo(choice.path).suffix().isEmpty()) {
        return choice;
    }
    // An index outside the list, such as 0, falls back to the first filter.
    const int index =
        choice.filter_index >= 1 && choice.filter_index <= static_cast<int>(filters.size())
            ? choice.filter_index
            : 1;
    // "name." has an empty suffix too, so its dot goes first: with the second filter it becomes
    // "name.cfg" and not "name..cfg".
    if (choice.path.endsWith(QLatin1Char('.'))) {
        choice.path.chop(1);
    }
    choice.path += QLatin1Char('.') + filters[static_cast<std::size_t>(index - 1)].Extension();
    // The title has to follow the changed path, since the exec hint after a save shows it.
    choice.title = QFileInfo(choice.path).fileName();
    return choice;
}

// A name with * or ? is a pattern a dialog took for a name (its start name "*.gwk", or
// "dir/*" typed): no file should be called that, and Windows allows neither character.
QString WildcardRefusal(const QString& path) {
    // The test covers the last part of the path and not its folders. An empty result lets the name
    // through; otherwise the result is the message to show.
    const QString name = QFileInfo(path).fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        return {};
    }
    return ErrorPrefix() +
           QCoreApplication::translate("OutputCommands",
                                       "\"%1\" cannot be a file name: a name may not hold the "
                                       "wildcard characters * or ?. Nothing was saved.")
               .arg(name);
}

QString ExecMessage(const QString& file_title) {
    return QCoreApplication::translate("OutputCommands",
                                       "To use this file go to the console and type \"exec %1\"")
        .arg(file_title);
}

}  // namespace

OutputCommands::OutputCommands(const NameEditor& editor, Services& services,
                               OutputSettings settings)
    : editor_(editor), services_(services), settings_(std::move(settings)) {}

void OutputCommands::StartIn(FileDialogRequest& request, const QString& dialog,
                             bool game_configs) const {
    // Without a folder store the request keeps the start folder it came with. dialog is the key a
    // folder is stored under, so a command must pass the same text here and to RememberFolder.
    if (folders_ != nullptr) {
        request.initial_dir =
            folders_->StartFolder(dialog, game_configs ? DialogFolders::Files::kGameConfigs
                                                       : DialogFolders::Files::kOther);
    }
}

void OutputCommands::RememberFolder(const QString& dialog, const QString& path) {
    if (folders_ != nullptr) {
        folders_->Remember(dialog, path);
    }
}

void OutputCommands::SaveName() {
    // Asked before the file dialog, so a user who backs out has not picked a file for nothing.
    if (!ConfirmBrokenLine()) {
        return;
    }
    // No start name: the original's "*.gwk" would be taken for a name by Enter alone.
    FileDialogRequest request = SaveRequest(
        QCoreApplication::translate("OutputCommands", "Save As..."), kSaveNameFilters, QString());
    // The folders are looked up at each save, so one made since the last save shows up.
    request.sidebar_dirs = ExistingFolders(settings_.game_config_dirs);
    StartIn(request, QStringLiteral("save-name"), true);
    // The dialog would ask whether to replace a file that Save Name keeps; it is asked below
    // in words that say what happens.
    request.confirm_overwrite = false;
    std::optional<FileChoice> chosen = services_.ChooseFile(request);
    if (!chosen || chosen->path.isEmpty()) {
        return;
    }
    // This runs before the checks below, so that they and the write see the final name: "aq" may
    // become "aq.cfg", and that is the file which may already exist.
    const FileChoice choice = WithExtension(*std::move(chosen), kSaveNameFilters);
    if (const QString refusal = WildcardRefusal(choice.path); !refusal.isEmpty()) {
        services_.ShowText(refusal);
        return;
    }
    const QString title = choice.title.isEmpty() ? QFileInfo(choice.path).fileName() : choice.title;
    // isFile is false for a folder, so that case skips the question and is left to the read below.
    if (QFileInfo(choice.path).isFile() && !ConfirmAddToFile(choice.path)) {
        return;
    }

    // A file is new only when nothing is there; anything that exists but cannot be read is
    // refused, since writing the name alone would throw its content away.
    WholeFileRead old = ReadWholeFile(choice.path);
    if (old.outcome == WholeFileRead::Outcome::kFailed) {
        // The two-value arg fills %1 and %2 in one pass, so a path that itself holds "%2" is not
        // filled in a second time.
        services_.ShowText(ErrorPrefix() + QCoreApplication::translate(
                                               "OutputCommands",
                                               "Could not read \"%1\": %2. The name was not saved, "
                                               "so that nothing of the file is lost.")
                                               .arg(ShownPath(choice.path), old.error));
        return;
    }
    const bool is_new = old.outcome == WholeFileRead::Outcome::kMissing;

    // The whole file is written again, old content included, which is why a failed read must not
    // get this far. With no old bytes the file starts with the line break that SavedFileBytes puts
    // before the name line.
    const QString error =
        WriteWholeFile(choice.path, SavedFileBytes(std::move(old.bytes), editor_));
    if (!error.isEmpty()) {
        services_.ShowText(
            ErrorPrefix() +
            QCoreApplication::translate("OutputCommands",
                                        "Could not save the name to \"%1\": %2. The file was "
                                        "not changed.")
                .arg(ShownPath(choice.path), error));
        return;
    }
    // Reached after a successful write, so a refused or failed save does not move the start
    // folder.
    RememberFolder(QStringLiteral("save-name"), choice.path);
    const QString text =
        is_new ? QCoreApplication::translate("OutputCommands", "File Saved!\r") + ExecMessage(title)
               : ExecMessage(title);
    services_.ShowText(text);
}

bool OutputCommands::ConfirmAddToFile(const QString& path) {
    MessageRequest request;
    request.text = QCoreApplication::translate(
                       "OutputCommands",
                       "\"%1\" already exists.\rIt will keep its content and get the name line "
                       "at the end.")
                       .arg(ShownPath(path));
    request.buttons = MessageButtons::kYesNo;
    request.icon = MessageIcon::kQuestion;
    request.yes_caption = QCoreApplication::translate("OutputCommands", "Add Name Line");
    request.no_caption = QCoreApplication::translate("OutputCommands", "Cancel");
    // An answer other than kYes counts as a refusal and leaves the file alone.
    return services_.ShowMessage(request) == MessageAnswer::kYes;
}

// Returns true when the save may go on: at once if the check finds no line-breaking bytes, else by
// the user's answer. Several findings can name the same byte, so they are merged before the list
// is shown.
bool OutputCommands::ConfirmBrokenLine() {
    const NameCheck check = NameCheck::Run(editor_);
    const std::vector<const NameFinding*> breaks = check.LineBreaks();
    if (breaks.empty()) {
        return true;
    }
    // One line per byte, with every glyph that holds it, whichever engines it concerns.
    std::vector<std::pair<std::string, std::uint32_t>> bytes;
    // Two findings for one byte with glyph masks 0b0010 and 0b1000 merge into 0b1010, so the byte
    // is listed once with both glyphs.
    for (const NameFinding* finding : breaks) {
        auto known = std::find_if(bytes.begin(), bytes.end(),
                                  [&](const auto& b) { return b.first == finding->excerpt; });
        if (known == bytes.end()) {
            bytes.emplace_back(finding->excerpt, finding->glyphs);
        } else {
            known->second |= finding->glyphs;
        }
    }
    // Sorts by the first glyph that holds the byte, which is the lowest set bit: 0b1010 gives 1
    // and comes before 0b0100, which gives 2. An empty mask gives 32 and goes last.
    std::sort(bytes.begin(), bytes.end(), [](const auto& a, const auto& b) {
        return std::countr_zero(a.second) < std::countr_zero(b.second);
    });
    QString text = QCoreApplication::translate("OutputCommands",
                                               "The name holds bytes that break the config line:");
    for (const auto& [excerpt, glyphs] : bytes) {
        // The cast to unsigned char keeps bytes from 128 up from turning negative where char is
        // signed. An empty excerpt is shown as byte 0.
        text += QStringLiteral("\r- ") +
                ByteName(excerpt.empty() ? 0 : static_cast<unsigned char>(excerpt[0])) +
                QCoreApplication::translate("OutputCommands", " at ") + GlyphList(glyphs);
    }
    text += QCoreApplication::translate(
        "OutputCommands",
        "\rIn the game the name stops there, and the rest of the line may run as commands.\r"
        "Save anyway?");
    MessageRequest request;
    request.text = text;
    request.buttons = MessageButtons::kYesNo;
    request.icon = MessageIcon::kWarning;
    request.default_button = 1;
    request.yes_caption = QCoreApplication::translate("OutputCommands", "Save anyway");
    request.no_caption = QCoreApplication::translate("OutputCommands", "Cancel");
    return services_.ShowMessage(request) == MessageAnswer::kYes;
}

void OutputCommands::SaveNameInGameSpy() {
    // One request runs at a time; a second is turned away until the callback has cleared the flag.
    if (gamespy_running_) {
        services_.ShowText(
            QCoreApplication::translate("OutputCommands",
                                        "The last name is still being saved to GameSpy\u00AE; "
                                        "try again when that is done."));
        return;
    }
    // Set before the request is made. Set afterwards, it would overwrite the false of a callback
    // that had already run, and later saves would be refused.
    gamespy_running_ = true;
    // The raw name is the last part of the key's path, so creating the key is what stores the
    // name.
    const std::string path = kGameSpyProfiles + editor_.RawSourceText();
    // The callback may run after this object is gone. It holds a weak pointer, which does not keep
    // alive_ in being, and tests it before touching a member.
    const std::weak_ptr<bool> alive = alive_;
    WaitRequest wait;
    wait.text =
        QCoreApplication::translate("OutputCommands", "Saving the name to GameSpy\u00AE...");
    services_.CreateRegistryKeyInBackground(RegistryRoot::kCurrentUser, path, wait,
                                            [this, alive](const RegistryResult& result) {
                                                if (alive.expired()) {
                                                    return;
                                                }
                                                // Cleared before the report, so a new save is
                                                // possible even while the message is open.
                                                gamespy_running_ = false;
                                                ReportGameSpy(result);
                                            });
}

void OutputCommands::ReportGameSpy(const RegistryResult& result) {
    // Tested before ok, so a cancelled request is reported as cancelled and not as an error. An
    // error text that came with it is added on a line of its own.
    if (result.cancelled) {
        QString text = QCoreApplication::translate(
            "OutputCommands", "Saving the name to GameSpy\u00AE was cancelled.");
        if (!result.error.isEmpty()) {
            text += QLatin1Char('\r') + result.error;
        }
        services_.ShowText(text);
        return;
    }
    if (!result.ok) {
        services_.ShowText(ErrorPrefix() +
                           QCoreApplication::translate(
                               "OutputCommands", "The name was not saved to GameSpy\u00AE: %1")
                               .arg(result.error));
        return;
    }
    services_.ShowText(
        QCoreApplication::translate("OutputCommands", "Name saved to GameSpy\u00AE!"));
}

void OutputCommands::ExportBitmap(const QImage& strip, const QColor& background) {
    // Composed before the dialog, from the preview as it was when the command was chosen.
    const QImage image = ComposeNameBitmap(strip, background, editor_.SlotCursor());
    FileDialogRequest request =
        SaveRequest(QCoreApplication::translate("OutputCommands", "Export Bitmap..."),
                    kBitmapFilters, QString());
    // A bitmap is not a game config, hence false. It also has a key of its own, so exporting one
    // does not move the start folder of Save Name.
    StartIn(request, QStringLiteral("export-bitmap"), false);
    std::optional<FileChoice> chosen = services_.ChooseFile(request);
    if (!chosen || chosen->path.isEmpty()) {
        return;
    }
    const FileChoice choice = WithExtension(*std::move(chosen), kBitmapFilters);
    if (const QString refusal = WildcardRefusal(choice.path); !refusal.isEmpty()) {
        services_.ShowText(refusal);
        return;
    }
    // Encoding comes before the write, so a failure there leaves an existing file as it was. Both
    // kinds of failure end up in error and share one message.
    const QByteArray bytes = EncodeBmp(image);
    const QString error = bytes.isEmpty() ? QCoreApplication::translate(
                                                "OutputCommands", "the bitmap could not be encoded")
                                          : WriteWholeFile(choice.path, bytes);
    if (!error.isEmpty()) {
        services_.ShowText(
            ErrorPrefix() +
            QCoreApplication::translate("OutputCommands",
                                        "Could not export the bitmap to \"%1\": %2. The file "
                                        "was not changed.")
                .arg(ShownPath(choice.path), error));
        return;
    }
    RememberFolder(QStringLiteral("export-bitmap"), choice.path);
    services_.ShowText(QCoreApplication::translate("OutputCommands", "Exported bitmap to: ") +
                       ShownPath(choice.path));
}

void OutputCommands::ExportPicture() {
    // Composed at zoom 1 just to learn whether there is something to draw: null means that no slot
    // has a glyph. This spares the user two dialogs for an empty name.
    if (ComposeNamePicture(editor_, 1).isNull()) {
        services_.ShowText(QCoreApplication::translate(
            "OutputCommands", "The name has no glyphs to show in a picture."));
        return;
    }
    ItemChoiceRequest zoom_request;
    zoom_request.title = QCoreApplication::translate("OutputCommands", "Export Picture...");
    zoom_request.label = QCoreApplication::translate("OutputCommands", "Zoom:");
    // The items run from zoom 1 to 8, so an item's index is its zoom less 1.
    for (int zoom = 1; zoom <= 8; ++zoom) {
        zoom_request.items << QCoreApplication::translate("OutputCommands", "%1×").arg(zoom);
    }
    zoom_request.default_item = 1;
    const std::optional<int> zoom_index = services_.ChooseItem(zoom_request);
    // The index is held to the eight items before it becomes a zoom. Index 3 is "4×", which turns
    // a glyph's 16 pixels into 64.
    if (!zoom_index || *zoom_index < 0 || *zoom_index >= 8) {
        return;
    }
    // Composed before the file dialog opens, so the file gets the name as it was at this point.
    const QImage image = ComposeNamePicture(editor_, *zoom_index + 1);
    // Built at each call, when a translation may be loaded, and kept in a local because
    // WithExtension needs the same list after the dialog.
    const std::vector<FileFilter> filters = {
        {QCoreApplication::translate("OutputCommands", "PNG pictures (*.png)"),
         QStringLiteral("*.png")},
    };
    FileDialogRequest request = SaveRequest(
        QCoreApplication::translate("OutputCommands", "Export Picture..."), filters, QString());
    StartIn(request, QStringLiteral("export-picture"), false);
    std::optional<FileChoice> chosen = services_.ChooseFile(request);
    if (!chosen || chosen->path.isEmpty()) {
        return;
    }
    const FileChoice choice = WithExtension(*std::move(chosen), filters);
    if (const QString refusal = WildcardRefusal(choice.path); !refusal.isEmpty()) {
        services_.ShowText(refusal);
        return;
    }
    // As with the bitmap, empty bytes mean failure and keep WriteWholeFile from running.
    const QByteArray bytes = EncodePng(image);
    const QString error =
        bytes.isEmpty()
            ? QCoreApplication::translate("OutputCommands", "the picture could not be encoded")
            : WriteWholeFile(choice.path, bytes);
    if (!error.isEmpty()) {
        services_.ShowText(
            ErrorPrefix() +
            QCoreApplication::translate("OutputCommands",
                                        "Could not export the picture to \"%1\": %2. The file "
                                        "was not changed.")
                .arg(ShownPath(choice.path), error));
        return;
    }
    RememberFolder(QStringLiteral("export-picture"), choice.path);
    services_.ShowText(QCoreApplication::translate("OutputCommands", "Exported picture to: ") +
                       ShownPath(choice.path));
}

void OutputCommands::CopyRawSource() {
    CopyToClipboard(editor_.RawSourceText());
}

void OutputCommands::CopyCommandLine() {
    // The choice between two forms needs a NameCodec. The cast gives null for another kind of
    // format and for a null pointer, and the line is then copied as it is.
    if (const auto* codec = dynamic_cast<const NameCodec*>(editor_.Mode().format)) {
        CopyCommand(*codec, editor_.CommandLineText(), editor_.RawSourceText());
    } else {
        CopyToClipboard(editor_.CommandLineText());
    }
}

// Copies the line at once unless ezQuake needs another spelling. No question is asked when
// TypeableCommand has no form for this mode, or when EzQuakeTypeable leaves the raw name unchanged
// and a choice would make no difference.
void OutputCommands::CopyCommand(const NameCodec& codec, const std::string& line,
                                 std::string_view raw) {
    const std::optional<std::string> typeable = TypeableCommand(codec, raw);
    if (!typeable || EzQuakeTypeable(raw) == raw) {
        CopyToClipboard(line);
        return;
    }
    ItemChoiceRequest request;
    request.title = QCoreApplication::translate("OutputCommands", "Copy");
    request.label = QCoreApplication::translate(
        "OutputCommands",
        "ezQuake's console reads some of these glyphs only as escapes. Copy which form?");
    // The order matters: below, index 0 is read as the saved line and index 1 as the form to type.
    request.items = {
        QCoreApplication::translate("OutputCommands", "As saved: %1")
            .arg(windows1252::ToUnicode(line)),
        QCoreApplication::translate("OutputCommands", "To type in ezQuake's console: %1")
            .arg(windows1252::ToUnicode(*typeable)),
    };
    const std::optional<int> pick = services_.ChooseItem(request);
    // Without a usable answer the clipboard keeps what it had.
    if (!pick || (*pick != 0 && *pick != 1)) {
        return;
    }
    CopyToClipboard(*pick == 0 ? line : *typeable);
}

void OutputCommands::CopyToClipboard(const std::string& text) {
    // The text is held as Windows-1252 bytes and the clipboard takes Unicode. Read as UTF-8, bytes
    // above 127 would come out as other characters.
    if (!services_.SetClipboardText(windows1252::ToUnicode(text))) {
        services_.ShowText(ErrorPrefix() +
                           QCoreApplication::translate("OutputCommands",
                                                       "Could not put the text on the clipboard."));
    }
}

// Shows the chosen config with the name line added. The config is read, extended in memory and
// written to a work file, so the user's own file is not changed.
void OutputCommands::OpenConfigInNotepad() {
    FileDialogRequest request = OpenFileRequest(
        QCoreApplication::translate("OutputCommands", "Config Files"), QStringLiteral("*.cfg"));
    StartIn(request, QStringLiteral("notepad-config"), true);
    const std::optional<FileChoice> choice = services_.ChooseFile(request);
    if (!choice || choice->path.isEmpty()) {
        return;
    }
    WholeFileRead config = ReadWholeFile(choice->path);
    // Unlike in SaveName, a missing file is an error here, as there is no config to preview.
    if (config.outcome != WholeFileRead::Outcome::kRead) {
        const QString reason =
            config.outcome == WholeFileRead::Outcome::kMissing
                ? QCoreApplication::translate("OutputCommands", "it does not exist")
                : config.error;
        services_.ShowText(ErrorPrefix() + QCoreApplication::translate("OutputCommands",
                                                                       "Could not read \"%1\": %2.")
                                               .arg(ShownPath(choice->path), reason));
        return;
    }
    // The read has succeeded, so the folder is remembered even if the work file cannot be written.
    RememberFolder(QStringLiteral("notepad-config"), choice->path);
    const QString path = WriteWorkFile(QStringLiteral("config.dat"),
                                       ConfigPreviewBytes(std::move(config.bytes), editor_));
    // An empty path means WriteWorkFile has already told the user why.
    if (!path.isEmpty()) {
        OpenInTextEditor(path);
    }
}

void OutputCommands::OpenNameInNotepad() {
    // The work file holds just the command line, so no config has to be chosen first.
    const QString path = WriteWorkFile(QStringLiteral("name.dat"), NameFileBytes(editor_));
    if (!path.isEmpty()) {
        OpenInTextEditor(path);
    }
}

// Tries the folders in order and returns the path in the first one that takes the file. If the
// first of two fails and the second works, the user sees no message; the collected reasons are
// shown when none works, and the result is then empty.
QString OutputCommands::WriteWorkFile(const QString& name, const QByteArray& bytes) {
    QStringList failures;
    for (const QString& dir : settings_.work_dirs) {
        const QString path = QDir(dir).filePath(name);
        QString error;
        // mkpath also succeeds when the folder is already there.
        if (!QDir().mkpath(dir)) {
            error =
                QCoreApplication::translate("OutputCommands", "the folder could not be created");
        } else {
            // A link planted in place of a work file is replaced, never written through.
            error = WriteWholeFile(path, bytes, FinalLink::kReplace);
        }
        if (error.isEmpty()) {
            return path;
        }
        failures.append(QStringLiteral("\"%1\": %2").arg(ShownPath(path), error));
    }
    // An empty folder list makes no attempt and so yields no reason; this supplies one for the
    // message.
    if (failures.isEmpty()) {
        failures.append(
            QCoreApplication::translate("OutputCommands", "no folder for work files is known"));
    }
    services_.ShowText(
        ErrorPrefix() +
        QCoreApplication::translate("OutputCommands", "Could not write the work file %1: %2.")
            .arg(name, failures.join(QStringLiteral("; "))));
    return {};
}

void OutputCommands::OpenInTextEditor(const QString& path) {
    // The work file stays where it is on failure, and the message names its path.
    if (!services_.OpenInTextEditor(path)) {
        services_.ShowText(ErrorPrefix() +
                           QCoreApplication::translate("OutputCommands",
                                                       "Could not open \"%1\" in a text "
                                                       "editor.")
                               .arg(ShownPath(path)));
    }
}

namespace {

// A link whose text a reader takes in: the page's file name for a page on this computer (the
// help page shipped with the program), else the address itself.
QString LinkHtml(const QString& address) {
    const QUrl url(address);
    const QString shown = url.isLocalFile() && !QFileInfo(url.toLocalFile()).fileName().isEmpty()
                              ? QFileInfo(url.toLocalFile()).fileName()
                              : address;
    // The address can come from the environment, so it is escaped both in the attribute and in the
    // text; a quote or < in it would otherwise break the tag.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(address.toHtmlEscaped(), shown.toHtmlEscaped());
}

}  // namespace

// The result is rich text, so the plain pieces are escaped here. LinkHtml's part is added after
// the escape, since escaping it again would show its tags as text.
QString OutputCommands::AboutText() const {
    const LinkSettings& links = settings_.links;
    // Without a mail address the line sends the reader to the home page.
    const QString mail =
        links.mail_address.isEmpty()
            ? QCoreApplication::translate("OutputCommands", "see the Glyphwick home page")
            : links.mail_address;
    return QStringList{
        QCoreApplication::translate("OutputCommands",
                                    "For help and news, visit the Glyphwick home page: ")
                .toHtmlEscaped() +
            LinkHtml(links.home_page),
        (QCoreApplication::translate("OutputCommands", "E-mail the maker: ") + mail)
            .toHtmlEscaped(),
        QCoreApplication::translate(
            "OutputCommands",
            "Glyphwick G2 v4.26, copyright \u00A9 the Glyphwick authors. Free "
            "software under the GNU GPL, version 3 or later; no warranty.")
            .toHtmlEscaped(),
        QCoreApplication::translate(
            "OutputCommands",
            "Thanks to our testers for their support, and to our web designer for "
            "the web pages.")
            .toHtmlEscaped(),
    }
        .join(QLatin1Char('\r'));
}

void OutputCommands::About() {
    MessageRequest request;
    request.text = AboutText();
    // Has to go with AboutText, which returns markup.
    request.rich_text = true;
    services_.ShowMessage(request);
}

void OutputCommands::EmailMe() {
    // link_target_ is left alone here, so it keeps the last page that was asked for.
    OpenLink(QStringLiteral("mailto:") + settings_.links.mail_address);
}

void OutputCommands::HelpMe() {
    // Recorded before the attempt, so link_target_ names the page even when it could not be
    // opened.
    link_target_ = settings_.links.help_page;
    OpenLink(link_target_);
}

void OutputCommands::GotoHomepage() {
    link_target_ = settings_.links.home_page;
    OpenLink(link_target_);
}

void OutputCommands::GameSpyHomepage() {
    link_target_ = settings_.links.gamespy_page;
    OpenLink(link_target_);
}

void OutputCommands::OpenLink(const QString& address) {
    // The mail and page commands all end here, so a failure is reported in one place, with the
    // address that was tried.
    if (!services_.OpenUrl(address)) {
        services_.ShowText(
            ErrorPrefix() +
            QCoreApplication::translate("OutputCommands", "Could not open \"%1\".").arg(address));
    }
}

}  // namespace glyphwick
