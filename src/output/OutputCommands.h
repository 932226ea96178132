#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace glyphwick {

class NameEditor;
class Services;

// Every way the name leaves the program, as the File, Notepad and About/Help menus and the
// two Copy buttons run them. Each command reads the editor at the moment it runs and reports
// through the services; none changes the editor.
class OutputCommands {
public:
    OutputCommands(const NameEditor& editor, Services& services);

    void SaveName();           // File > Save Name
    void SaveNameInGameSpy();  // File > Save Name in GameSpy
    // File > Export name as Bitmap. strip: the preview strip as displayed, one pixel per
    // logical pixel; background: the system button-face colour.
    void ExportBitmap(const QImage& strip, const QColor& background);
    void CopyRawSource();    // the Copy button beside the Raw Source Code box
    void CopyCommandLine();  // the Copy button beside the Command Line box
    void OpenConfigInNotepad();
    void OpenNameInNotepad();
    void About();
    void EmailMe();
    void HelpMe();
    void GotoHomepage();
    void GameSpyHomepage();

private:
    const NameEditor& editor_;
    Services& services_;
};

}  // namespace glyphwick
