#include "output/OutputCommands.h"

#include "editor/NameEditor.h"
#include "platform/Services.h"

namespace glyphwick {

OutputCommands::OutputCommands(const NameEditor& editor, Services& services)
    : editor_(editor), services_(services) {}

void OutputCommands::SaveName() {}
void OutputCommands::SaveNameInGameSpy() {}
void OutputCommands::ExportBitmap(const QImage&, const QColor&) {}
void OutputCommands::CopyRawSource() {}
void OutputCommands::CopyCommandLine() {}
void OutputCommands::OpenConfigInNotepad() {}
void OutputCommands::OpenNameInNotepad() {}
void OutputCommands::About() {}
void OutputCommands::EmailMe() {}
void OutputCommands::HelpMe() {}
void OutputCommands::GotoHomepage() {}
void OutputCommands::GameSpyHomepage() {}

}  // namespace glyphwick
