#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <future>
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

    // Starts the search Find would run on a thread of its own, so that the disk is read while
    // the window is being built; Load and Find take its result. The font found is drawn in
    // the engine colour the first mode will show it in (GameFont keeps it). Nothing is started
    // when the game's font is not wanted or was searched already.
    void SearchAhead(GameFamily family, int colour);

    // The font a mode of this game shows: kNotFound when the user chose the built-in art or
    // the game's data is nowhere to be found.
    const GameFontLoad& Load(GameFamily family);
    // The game's font wherever it is found, whatever was chosen before: the first place with a
    // usable font; the places passed over on the way are in the result.
    const GameFontLoad& Find(GameFamily family);
    // What the last search found, or nullptr when none was run.
    const GameFontLoad* Searched(GameFamily family);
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
    // Where a search looks: the location for this run, else the places in order. Taken from
    // the settings on the caller's thread.
    struct Where {
        QString run_location;
        QStringList places;
    };
    Where WhereToSearch(GameFamily family) const;
    // Reads the disk only, so it may run on a thread of its own.
    static GameFontLoad Search(GameFamily family, const Where& where);
    // The search started ahead becomes the family's result (waiting for it), or is dropped.
    void TakeAhead(GameFamily family);
    void DropAhead(GameFamily family);

    AppSettings& settings_;
    GameDataPlaces places_;
    std::array<QString, kGameFamilies.size()> run_locations_;
    std::array<std::optional<GameFontLoad>, kGameFamilies.size()> found_;
    // Declared last: destroyed first, each waits for its search to end.
    std::array<std::future<GameFontLoad>, kGameFamilies.size()> ahead_;
};

}  // namespace glyphwick
