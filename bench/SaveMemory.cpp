// One output command on one file, for whole-process measurements (peak memory of saving a
// large config): save_memory save|config FILE WORKDIR. Prints the messages the command showed.
#include <QString>
#include <cstdio>
#include <cstring>

#include "editor/NameEditor.h"
#include "output/OutputCommands.h"
#include "support/FakeServices.h"

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "config") != 0)) {
        std::fprintf(stderr, "usage: save_memory save|config FILE WORKDIR\n");
        return 2;
    }
    glyphwick::testing::FakeServices services;
    glyphwick::NameEditor editor(services);
    glyphwick::OutputSettings settings;
    settings.work_dirs = {QString::fromLocal8Bit(argv[3])};
    glyphwick::OutputCommands commands(editor, services, settings);
    services.QueueFile(QString::fromLocal8Bit(argv[2]));
    if (std::strcmp(argv[1], "save") == 0) {
        commands.SaveName();
    } else {
        commands.OpenConfigInNotepad();
    }
    for (const QString& text : services.MessageTexts()) {
        std::printf("%s\n", qPrintable(text));
    }
    return 0;
}
