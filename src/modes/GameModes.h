#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/NameEditor.h"
#include "games/GameColours.h"
#include "games/GameFamily.h"
#include "games/ModeCatalog.h"
#include "modes/ModeArt.h"
#include "modes/ModeColours.h"
#include "modes/ModeState.h"
#include "names/NameCodec.h"

namespace glyphwick {

class AppSettings;
class GameFont;
class DialogFolders;
class GameFonts;
class Services;
struct GameFontLoad;

// The game modes: which charset, glyph table, colour code and command wrapping the editor
// uses, plus the mode line and the enabled state of the controls that depend on the mode.
class GameModes {
  public:
    // What the modes hold beside the editor, as one value (see NameEditor::State).
    using State = ModeState;

    GameModes(NameEditor& editor, Services& services, QString data_dir);
    ~GameModes();
    GameModes(const GameModes&) = delete;
    GameModes& operator=(const GameModes&) = delete;

    // Enters the Quake III Arena mode at program start. A missing charset is reported and
    // leaves an empty map; the program still starts.
    void StartUp();
    // Starts looking for the game font StartUp shows on a thread of its own, to be found by
    // the time StartUp needs it.
    void SearchStartFontAhead();

    // Runs one Game menu item. A cancelled choice or a charset that cannot be loaded leaves
    // everything as it was (the failure is reported); returns whether the item took effect.
    bool Choose(ModeItem item);

    // A click on the colour list; index is the list's current row.
    void ChooseColor(int index);

    // One row of the colour list.
    using ColourRow = ModeColours::Row;
    // The rows of the colour list in the current mode: the game's named colours; where the
    // game takes "^xRGB", a row that opens a colour picker and the codes picked lately.
    std::vector<ColourRow> ColourRows() const;
    // Whether the list shows a colour swatch beside each name (the games played today).
    bool ColourSwatches() const { return state_.colour_set.has_value(); }
    // The row of the colour list holding this code, or its colour under another spelling;
    // -1 for none.
    int RowOfCode(std::string_view code) const;
    // A colour code typed, pasted or reopened: any code the mode's game reads ("^H" in
    // ioquake3, "^x37C" in DarkPlaces) becomes the colour in force, as a list click would make
    // it. False when the mode takes no such code or its picture cannot be shown.
    bool ChooseCode(const std::string& code);
    // The colour a glyph of this code is drawn in on the map (ModeValues::tint); nullopt when
    // the mode has no such colour.
    std::optional<std::uint32_t> TintOfCode(std::string_view code) const;
    // The row of the code in force, which the list shows chosen; nullopt while the list is
    // off or holds no row of that code.
    std::optional<int> ColourRowInForce() const;
    // Where the last mode and colour and the codes picked lately are remembered; without it
    // (nullptr) nothing is remembered beyond this run.
    void SetSettings(AppSettings* settings);
    AppSettings* Settings() const { return settings_; }

    // Where the games' own fonts come from; without it (nullptr) every mode shows the
    // built-in art.
    void SetGameFonts(GameFonts* fonts) { art_.SetGameFonts(fonts); }
    // Where the MOD charset dialog starts; without it, the default folder of every dialog.
    void SetDialogFolders(DialogFolders* folders) { folders_ = folders; }
    // Enters the mode and colour of the last run, after StartUp. A MOD mode whose bitmap is
    // gone comes back as its base mode; what cannot be entered leaves the start mode.
    void RestoreLast();
    // Keeps the mode and colour now in effect for the next run, when they changed.
    void RememberCurrent();
    ModeItem CurrentItem() const { return state_.item; }
    // How the name is written now: the mode's codec (a MOD mode's is the one it was chosen in).
    const NameCodec& CurrentCodec() const;
    // How the DarkPlaces mode writes the glyphs outside printable ASCII: Xonotic's UTF-8 form
    // (utf8_enable 1, the default) or one byte each (classic DarkPlaces). A change rewrites
    // the name in force when the mode is DarkPlaces, and is remembered.
    GlyphForm DarkPlacesForm() const { return darkplaces_form_; }
    void SetDarkPlacesForm(GlyphForm form);
    // The id of CurrentItem(), as --game takes it.
    QString CurrentModeId() const;
    // The MOD item run with a bitmap chosen beforehand (the command line); like Choose.
    bool ChooseModFile(ModeItem item, const QString& path);
    // The game whose art the map shows, when a font of that game can take its place.
    std::optional<GameFamily> ArtFamily() const { return art_.ArtFamily(); }
    bool ShowsGameFont() const { return state_.game_font; }
    // "The game's font" (true, searching the disk again) or "Built-in art" (false) for the
    // game of the map; the map and the glyphs placed from it change at once, and the choice
    // is remembered. When no usable font is found it is reported and nothing changes.
    bool UseGameFont(bool use) { return art_.UseGameFont(use); }
    // "Game folder…": the user points at the game's folder or an archive; its font is shown
    // and the folder remembered. Places in it that cannot be read are passed over; a folder
    // without any usable font changes nothing.
    bool ChooseGameFolder() { return art_.ChooseGameFolder(); }

    // What the window tells beside the name check while the map shows a game's art whose
    // search passed over places that cannot be read: a line and every place with its fault.
    using FontNote = ModeArt::FontNote;
    std::optional<FontNote> FontNoteNow() const { return art_.FontNoteNow(); }
    // The user has seen the note; it comes back only with the game's next search.
    void DismissFontNote() { art_.DismissFontNote(); }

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

    // The mode at one moment, as an undo step keeps it: what the modes hold and what they set
    // in the editor (charset, glyph table, codec, colour in force).
    struct Moment {
        State state;
        ModeValues values;
    };
    Moment Now() const { return {state_, editor_.Mode()}; }
    // Whether two moments are one mode (item, codec and MOD bitmap); the colour and the font
    // may differ.
    static bool SameMode(const Moment& a, const Moment& b);
    // Whether the moment still shows what is in force now (mode, colour, font).
    bool ShowsNow(const Moment& moment) const;
    // Enters the moment's mode again when another one is in force, as its Game menu item would
    // (the font the user wants now, the colour list), then its colour. A mode that cannot be
    // entered again (its MOD bitmap is gone) comes back as the moment kept it.
    void ReturnTo(const Moment& moment);

    const QString& DataDir() const { return art_.DataDir(); }
    QString BitmapPath(std::string_view relative) const { return art_.BitmapPath(relative); }

  private:
    bool RunItem(ModeItem item);
    bool SetupCurrentGame(ModeItem item);
    void SetQuake3Values();
    void ChooseGameColour(int index);
    void RememberRecentColour(const std::string& code);
    bool ChooseModBitmap(ModeItem item);
    void EnableSaveItems();
    void SetupQuakeFamily(std::string_view suffix, const GlyphTable& table);
    void ShowEmptyCommand();

    NameEditor& editor_;
    Services& services_;
    State state_;
    ModeArt art_;
    AppSettings* settings_ = nullptr;
    GlyphForm darkplaces_form_ = GlyphForm::kPrivateUtf8;
    DialogFolders* folders_ = nullptr;
    ModeColours colours_;
};

}  // namespace glyphwick
