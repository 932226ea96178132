#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "output/OutputSettings.h"
#include "platform/Services.h"

namespace glyphwick {

class DialogFolders;
class NameCodec;
class NameEditor;
class Services;
struct RegistryResult;

// Every way the name leaves the program, as the File, Notepad and About/Help menus and the
// two Copy buttons run them. Each command reads the editor at the moment it runs and reports
// through the services; none changes the editor. Files are written whole through a temporary
// file, so a failed write leaves the old file as it was, and is reported as an "ERROR - ".
class OutputCommands {
  public:
    OutputCommands(const NameEditor& editor, Services& services,
                   OutputSettings settings = OutputSettings::ForThisProgram());

    void SaveName();  // File > Save Name; asks first if the name breaks the line
    // File > Save Name in GameSpy. The key is made in the background, with a wait window
    // whose Cancel stops it; its message comes when that ends, and another save meanwhile is
    // refused.
    void SaveNameInGameSpy();
    // File > Export name as Bitmap. strip: the preview strip as displayed, one pixel per
    // logical pixel; background: the system button-face colour.
    void ExportBitmap(const QImage& strip, const QColor& background);
    // File > Export name as Picture: the zoom (1x to 8x) asked, then the PNG file.
    void ExportPicture();
    void CopyRawSource();  // the Copy button beside the Raw Source Code box
    // The Copy button beside the Command Line box. A QuakeWorld name that a player would type
    // in ezQuake's console otherwise is offered in both forms: the line as saved (the default)
    // and the one to type.
    void CopyCommandLine();
    // The command line of the name raw as codec writes it, onto the clipboard, with the same
    // offer.
    void CopyCommand(const NameCodec& codec, const std::string& line, std::string_view raw);
    void OpenConfigInNotepad();
    void OpenNameInNotepad();
    void About();
    void EmailMe();
    void HelpMe();
    void GotoHomepage();
    void GameSpyHomepage();

    // The About box's text: four lines of HTML joined by lone carriage returns; the home page
    // is a link that names the page rather than spelling out its address.
    QString AboutText() const;
    // The web address opened last (empty before the first).
    const QString& LinkTarget() const { return link_target_; }
    const OutputSettings& Settings() const { return settings_; }
    // Where the file dialogs start and what they remember; without it (nullptr) they start
    // in the default folder.
    void SetDialogFolders(DialogFolders* folders) { folders_ = folders; }
    DialogFolders* Folders() const { return folders_; }

  private:
    void ReportGameSpy(const RegistryResult& result);
    // A name whose bytes would end the quoted name in a config line is saved only when the
    // user says so; Cancel is the default.
    bool ConfirmBrokenLine();
    // Save Name into an existing file: says that it keeps its content and gets the name line
    // at the end; adding it is the default.
    bool ConfirmAddToFile(const QString& path);
    void CopyToClipboard(const std::string& text);
    // Writes a work file into the first work folder that takes it; returns its path, or an
    // empty string after reporting the failure.
    QString WriteWorkFile(const QString& name, const QByteArray& bytes);
    void OpenInTextEditor(const QString& path);
    void OpenLink(const QString& address);
    // The folder a dialog starts in, and keeping the one the user took a file from.
    void StartIn(FileDialogRequest& request, const QString& dialog, bool game_configs) const;
    void RememberFolder(const QString& dialog, const QString& path);

    const NameEditor& editor_;
    Services& services_;
    OutputSettings settings_;
    DialogFolders* folders_ = nullptr;
    QString link_target_;
    bool gamespy_running_ = false;
    // Results that come after these commands are gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace glyphwick
