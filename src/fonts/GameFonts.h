#pragma once

#include <QString>
#include <array>
#include <optional>

#include "fonts/GameDataPlaces.h"
#include "fonts/GameFontLoader.h"
#include "games/GameFamily.h"

namespace glyphwick {

class AppSettings;

// Which font each game's modes show, the game's own or the built-in art, and where the game's
// data is: the folder the user picked (remembered in the settings), else the usual places.
// Each game's data is searched once a run: the modes and colours draw from the font found then,
// and the disk is searched again only when the user picks a folder or asks for the font.
class GameFonts {
  public:
    GameFonts(AppSettings& settings, GameDataPlaces places);

    // Whether the modes of this game show its own font where it is found.
    bool WantsGameFont(GameFamily family) const;
    QString PickedFolder(GameFamily family) const;

    // For this run only (the command line): the font from this location and nowhere else,
    // whatever the settings say. Nothing is remembered.
    void UseForThisRun(GameFamily family, const QString& location);

    // The font a mode of this game shows: kNotFound when the user chose the built-in art or
    // the game's data is nowhere to be found.
    const GameFontLoad& Load(GameFamily family);
    // The game's font wherever it is found, whatever was chosen before: the first place with a
    // usable font; the places passed over on the way are in the result.
    const GameFontLoad& Find(GameFamily family);
    // What the last search found, or nullptr when none was run.
    const GameFontLoad* Searched(GameFamily family) const;
    // The next Find searches the disk again.
    void SearchAgain(GameFamily family);
    // What a folder the user just picked holds, kept as the game's search result.
    void Keep(GameFamily family, GameFontLoad load);

    // Remembers the choice (and a picked folder, unless empty); false with the reason when the
    // settings cannot be written. Ends a choice made for this run.
    bool Remember(GameFamily family, bool use_game_font, const QString& folder, QString* error);

    // Where a folder dialog for this game opens: the picked folder, else where its data was
    // found, else the home folder.
    QString FolderToOffer(GameFamily family) const;

  private:
    GameFontLoad Search(GameFamily family) const;

    AppSettings& settings_;
    GameDataPlaces places_;
    std::array<QString, kGameFamilies.size()> run_locations_;
    std::array<std::optional<GameFontLoad>, kGameFamilies.size()> found_;
};

}  // namespace glyphwick
