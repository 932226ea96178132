#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "fonts/GameFont.h"
#include "games/GameFamily.h"

namespace glyphwick {

struct GameFontLoad {
    enum class Outcome { kLoaded, kNotFound, kFailed };
    Outcome outcome = Outcome::kNotFound;
    std::optional<GameFont> font;  // kLoaded
    QString source;                // kLoaded: where the font came from; kFailed: the bad file
    QString error;                 // kFailed: what was wrong with it
};

// Reads a game's font from a location the way the game finds it:
//   Quake III Arena: gfx/2d/bigchars.tga, a 256 x 256 TGA, from baseq3 or baseoa
//   Quake / QuakeWorld: the CONCHARS lump of gfx.wad with gfx/palette.lmp, from id1
//   Quake II: pics/conchars.pcx, 128 x 128, from baseq2
//   Hexen II: gfx/menu/conchars.lmp, 256 x 128 palette indices, with gfx/palette.lmp, from data1
// The location is a game folder, its base folder, a mod folder beside the base folder, or one
// archive (a pk3 or a PAK).
class GameFontLoader {
  public:
    static GameFontLoad Load(GameFamily family, const QString& location);

    // The folders searched for a folder location, first first: the folder itself, its base
    // folders, and the base folders beside it (when it is a mod folder).
    static QStringList SearchFolders(GameFamily family, const QString& folder);
    // The base folders of the game, such as baseq3.
    static QStringList BaseFolders(GameFamily family);
    // The file that holds the font (for messages): gfx/2d/bigchars.tga, gfx.wad, ...
    static QString FontFile(GameFamily family);
};

}  // namespace glyphwick
