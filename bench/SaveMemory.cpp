// One output command, for whole-process measurements of peak memory: save_memory save|config
// FILE WORKDIR saves the name into FILE or shows FILE in the config view; save_memory gamespy
// creates a GameSpy profile key through the wine found on PATH. Prints what it showed.
#include <QString>
#include <cstdio>
#include <cstring>

#include "editor/NameEditor.h"
#include "output/OutputCommands.h"
#include "platform/Registry.h"
#include "support/FakeServices.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "gamespy") == 0) {
        const glyphwick::RegistryResult result = glyphwick::CreateSystemRegistryKey(
            glyphwick::RegistryRoot::kCurrentUser, "Software\\GameSpy\\GameSpy 3D\\Profiles\\x");
        std::printf("%s\n", result.ok ? "saved" : qPrintable(result.error));
        return 0;
    }
    if (argc != 4 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "config") != 0)) {
        std::fprintf(stderr, "usage: save_memory save|config FILE WORKDIR | gamespy\n");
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
