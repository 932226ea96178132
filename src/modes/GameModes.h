#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <utility>

#include "editor/NameEditor.h"
#include "modes/ModeCatalog.h"

namespace glyphwick {

class Services;

// The game modes: which charset, glyph table, colour code and command wrapping the editor
// uses, plus the mode line and the enabled state of the controls that depend on the mode.
class GameModes {
  public:
    // What the modes hold beside the editor, as one value (see NameEditor::State).
    struct State {
        std::string mode_line = "Mode:";
        bool color_list_enabled = true;
        bool save_name_enabled = true;
        bool gamespy_enabled = true;

        bool operator==(const State&) const = default;
    };

    GameModes(NameEditor& editor, Services& services, QString data_dir);

    // Enters the Quake III Arena mode at program start. A missing charset is reported and
    // leaves an empty map; the program still starts.
    void StartUp();

    // Runs one Game menu item. A cancelled choice or a charset that cannot be loaded leaves
    // everything as it was (the failure is reported); returns whether the item took effect.
    bool Choose(ModeItem item);

    // A click on the colour list; index is the list's current row.
    void ChooseColor(int index);

    // The set-up routines shared by several items; each returns false when its charset
    // could not be loaded (after reporting it), possibly half-way through.
    bool SetupQ3A();
    void SetupQuake();
    void SetupHex();
    bool SetupGeneric();

    const std::string& ModeLine() const { return state_.mode_line; }
    bool ColorListEnabled() const { return state_.color_list_enabled; }
    bool SaveNameEnabled() const { return state_.save_name_enabled; }
    bool GameSpyEnabled() const { return state_.gamespy_enabled; }

    const State& SaveState() const { return state_; }
    void RestoreState(State state) { state_ = std::move(state); }

    const QString& DataDir() const { return data_dir_; }
    QString BitmapPath(std::string_view relative) const;

  private:
    bool RunItem(ModeItem item);
    bool LoadCharset(std::string_view relative);
    bool LoadCharsetFile(const QString& path);
    bool ChooseModBitmap();
    void EnableSaveItems();
    void SetupQuakeFamily(std::string_view suffix, const GlyphTable& table);
    void ShowEmptyCommand();

    NameEditor& editor_;
    Services& services_;
    QString data_dir_;
    State state_;
    bool starting_up_ = false;
};

}  // namespace glyphwick
