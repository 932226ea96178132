// Drives the editor and the game modes with an arbitrary sequence of cell clicks, slot
// selections, deletions, new names, colour clicks and Game items, and checks the invariants
// that every state must keep.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace {

using glyphwick::NameEditor;

// One program for the whole run; each input starts from the state right after start-up.
struct Fixture {
    QTemporaryDir data;
    QString mod_path;
    glyphwick::testing::FakeServices services;
    NameEditor editor{services};
    std::unique_ptr<glyphwick::GameModes> modes;
    NameEditor::State editor_start;
    glyphwick::GameModes::State modes_start;

    Fixture() {
        // Tiny charsets: the invariants don't depend on the pictures, and loading stays cheap.
        if (!data.isValid() || !glyphwick::testing::WriteDataFolder(data.path(), 16)) {
            std::abort();
        }
        mod_path = data.filePath("mod.bmp");
        if (!glyphwick::testing::MakeCharset(50, 20, 12).save(mod_path, "BMP")) {
            std::abort();
        }
        modes = std::make_unique<glyphwick::GameModes>(editor, services, data.path());
        modes->StartUp();
        editor_start = editor.SaveState();
        modes_start = modes->SaveState();
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void CheckInvariants(const NameEditor& editor) {
    Check(editor.SlotCursor() >= 1 && editor.SlotCursor() <= NameEditor::kCursorPastEnd);
    Check(editor.MarkerLeftTwips() == 240 * (editor.SlotCursor() - 1));
    const std::string raw = editor.RawSource();
    Check(raw.empty() || raw.back() != ' ');
    Check(raw.size() <= 25 * 5);  // at most a colour code and three bytes per slot
    std::string joined;
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        const auto& slot = editor.Slot(n);
        Check(!slot.text.empty());
        Check(slot.glyph.isNull() || slot.glyph.size() == QSize(16, 16));
        joined += slot.text;
    }
    // The raw source is the joined slots up to where only spaces follow.
    Check(joined.compare(0, raw.size(), raw) == 0);
    Check(joined.find_first_not_of(' ', raw.size()) == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& fixture = Shared();
    NameEditor& editor = fixture.editor;
    glyphwick::GameModes& modes = *fixture.modes;
    glyphwick::testing::FakeServices& services = fixture.services;
    editor.RestoreState(fixture.editor_start);
    modes.RestoreState(fixture.modes_start);
    services = glyphwick::testing::FakeServices();

    // Colour clicks and Game items load a bitmap each (a quarter megabyte of fresh memory under
    // AddressSanitizer), so they are rarer than edits and a few per input at most.
    constexpr int kMaxLoads = 4;
    int loads = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const int op = data[i] % 64;
        const int arg = data[i + 1];
        if (op < 40) {
            editor.ClickCell(arg);
        } else if (op < 52) {
            editor.SelectSlot(arg % 27);  // 0 and 26 are out of range and must be ignored
        } else if (op < 58) {
            editor.DeleteCharacter();
        } else if (op < 62) {
            editor.NewName();
        } else if (loads >= kMaxLoads) {
            continue;
        } else if (op == 62) {
            ++loads;
            modes.ChooseColor(arg % 10 - 1);
        } else {
            ++loads;
            if (arg & 0x80) {
                services.QueueFile(fixture.mod_path);
            }
            modes.Choose(static_cast<glyphwick::ModeItem>(arg % 10));
        }
        CheckInvariants(editor);
    }
    return 0;
}
