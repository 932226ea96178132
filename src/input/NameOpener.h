#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "games/ModeCatalog.h"
#include "input/NameTyping.h"

namespace glyphwick {

class DialogFolders;
class GameModes;
class NameEditor;
class Services;
struct NameLine;

// Reopening a saved name: File > Open Name…, a file named on the command line or dropped on
// the window. The file's name lines are found (the last is taken, or the user picks one when
// they differ) and the name is placed from slot 1 by the paste rule, in the mode whose game
// reads it: the current mode where it is one of them, the one mode that reads it, else the
// one the user picks from those (the game whose config folder holds the file first). A file
// that cannot be read, is too large, is not text or holds no name line is reported and
// changes nothing.
class NameOpener {
  public:
    // Config files are small; a limit keeps a wrong choice from filling the memory.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    NameOpener(NameEditor& editor, GameModes& modes, NameTyping& typing, Services& services,
               QStringList sidebar_dirs = {});

    // Asks for the file first. nullopt: nothing changed.
    std::optional<NameTyping::Outcome> OpenName();
    std::optional<NameTyping::Outcome> OpenFile(const QString& path);
    // Where the Open dialog starts and what it remembers; nullptr: the default folder.
    void SetDialogFolders(DialogFolders* folders) { folders_ = folders; }

  private:
    // The mode to read the line in: the item to switch to (none: the current mode reads it),
    // or cancelled when the user cancelled the choice between several.
    struct ModeChoice {
        bool cancelled = false;
        std::optional<ModeItem> item;
    };
    ModeChoice ModeToOpenIn(const NameLine& line, const QString& path);
    void Report(const QString& text);

    NameEditor& editor_;
    GameModes& modes_;
    NameTyping& typing_;
    Services& services_;
    QStringList sidebar_dirs_;
    DialogFolders* folders_ = nullptr;
};

}  // namespace glyphwick
