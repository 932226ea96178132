// Saves a name into a file as File > Save Name does, in a process of its own, so that a test
// can kill the save from outside at any system call:
//
//   save_name_child FILE NAME
//
// NAME's bytes are the glyphs of a Quake-family name. Every message the save shows is printed
// on a line of its own; the exit status is 0 when the last of them is no error.

#include <QFile>
#include <cstdio>
#include <string>
#include <string_view>

#include "editor/NameEditor.h"
#include "output/OutputCommands.h"
#include "support/FakeServices.h"

int main(int argc, char** argv) {
    using namespace glyphwick;
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_name_child FILE NAME\n");
        return 2;
    }
    testing::FakeServices services;
    NameEditor editor(services);
    editor.Mode().game_kind = GameKind::kOther;
    editor.Mode().command_prefix = "name \"";
    editor.Mode().command_suffix = "\" //GWK G2 v4.26";
    for (const char byte : std::string_view(argv[2])) {
        editor.SetGlyph({0, 0}, std::string(1, byte));
        editor.PlaceGlyph();
    }
    OutputCommands commands(editor, services, OutputSettings{});
    services.QueueFile(QFile::decodeName(argv[1]));
    commands.SaveName();
    const std::vector<QString> texts = services.MessageTexts();
    for (const QString& text : texts) {
        std::printf("%s\n", text.toUtf8().constData());
    }
    return !texts.empty() && !texts.back().startsWith(QStringLiteral("ERROR")) ? 0 : 1;
}
