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
    GameFontLoad Load(GameFamily family) const;
    // The game's font wherever it is found, whatever was chosen before.
    GameFontLoad Find(GameFamily family) const;

    // Remembers the choice (and a picked folder, unless empty); false with the reason when the
    // settings cannot be written. Ends a choice made for this run.
    bool Remember(GameFamily family, bool use_game_font, const QString& folder, QString* error);

    // Where a folder dialog for this game opens: the picked folder, else where its data was
    // found, else the home folder.
    QString FolderToOffer(GameFamily family) const;

  private:
    AppSettings& settings_;
    GameDataPlaces places_;
    std::array<QString, kGameFamilies.size()> run_locations_;
};

}  // namespace glyphwick
