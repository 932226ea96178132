#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "editor/NameEditor.h"
#include "games/GameFamily.h"
#include "modes/ModeState.h"

namespace glyphwick {

class GameFont;
class GameFonts;
class Services;
struct GameFontLoad;

// What the map shows for the mode in force: a built-in charset bitmap, or the game's own font
// in its place where the user wants it and it is found, in the colour in force. It keeps the
// art fields of the modes' state and tells what cannot be read: a charset in a message, a
// font search that passed over places in a note.
class ModeArt {
  public:
    ModeArt(NameEditor& editor, Services& services, QString data_dir, ModeState& state);
    ModeArt(const ModeArt&) = delete;
    ModeArt& operator=(const ModeArt&) = delete;

    // Where the games' own fonts come from; without it (nullptr) every mode shows the
    // built-in art.
    void SetGameFonts(GameFonts* fonts) { fonts_ = fonts; }
    // While the program starts, a charset that cannot be loaded leaves an empty map instead
    // of failing the mode.
    void SetStartingUp(bool starting_up) { starting_up_ = starting_up; }

    // Starts looking for the game's font in place of this built-in art on a thread of its own,
    // so that it is found by the time the art is shown.
    void SearchFontAhead(std::string_view relative);

    const QString& DataDir() const { return data_dir_; }
    QString BitmapPath(std::string_view relative) const;

    // A built-in bitmap, or the game's font in its place; false (reported) when neither can
    // be shown.
    bool LoadCharset(std::string_view relative);
    // A MOD bitmap chosen by the user; false (reported) when it cannot be loaded.
    bool LoadModBitmap(const QString& path);
    // The map in this colour: the game's font where it is wanted and found, else the built-in
    // art times the colour.
    bool ShowTint(std::uint32_t rgb);
    // The glyph source of the editor: the art on the map in another colour.
    void DrawGlyphs(std::span<NameEditor::GlyphRequest> requests);

    // The colour a built-in bitmap of a game's art draws its glyphs in (ModeValues::tint);
    // nullopt for other bitmaps.
    static std::optional<std::uint32_t> TintOfBitmap(std::string_view relative);

    // The game whose art the map shows, when a font of that game can take its place.
    std::optional<GameFamily> ArtFamily() const;
    bool UseGameFont(bool use);
    bool ChooseGameFolder();

    struct FontNote {
        QString summary;
        QString details;
    };
    std::optional<FontNote> FontNoteNow() const;
    void DismissFontNote();

  private:
    bool ShowBuiltInTint(std::uint32_t rgb);
    // The built-in art of the games played today in a colour; path: the bitmap read.
    CharsetLoadResult BuiltInTint(std::uint32_t rgb, QString* path) const;
    // The built-in bitmap a colour is drawn from, and whether it is the white art times the
    // colour (else the bitmap as it is).
    QString BuiltInTintPath(std::uint32_t rgb) const;
    static bool TintsWhiteArt(std::uint32_t rgb);
    // The game's font to show for the family, when the user wants it and it was found.
    const GameFont* FontToShow(GameFamily family);
    // What the map shows, for the glyphs placed from it (ModeValues::art and tint).
    void MarkArt(int art, std::uint32_t tint);
    // The game and colour the map shows, when a game's font can take the place of the art.
    std::optional<GameArt> CurrentArt() const;
    void ShowFont(const GameFont& font, GameArt art);
    bool LoadCharsetFile(const QString& path);
    // Shows a loaded charset, or reports why it could not be loaded; a damaged file is told
    // once per run.
    bool ShowLoaded(const QString& path, CharsetLoadResult loaded);
    bool LoadBuiltInArt(std::string_view relative);
    void ShowGameFont(std::string_view relative, const GameFont& font, GameArt art);
    void ReportFontFailure(GameFamily family, const GameFontLoad& load);
    void NewFontNote(GameFamily family);
    void RememberFontChoice(GameFamily family, bool use_game_font, const QString& folder);

    NameEditor& editor_;
    Services& services_;
    QString data_dir_;
    ModeState& state_;
    GameFonts* fonts_ = nullptr;
    bool starting_up_ = false;
    // The damage already told, by the path of the charset file.
    QHash<QString, QString> told_damage_;
    std::array<bool, kGameFamilies.size()> note_dismissed_{};
};

}  // namespace glyphwick
