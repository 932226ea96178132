#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "fonts/GameFont.h"
#include "gamedata/GameFileSearch.h"
#include "games/GameFamily.h"

namespace glyphwick {

struct GameFontLoad {
    // kFailed: no good font, and places were passed over on the way.
    enum class Outcome { kLoaded, kNotFound, kFailed };
    Outcome outcome = Outcome::kNotFound;
    std::optional<GameFont> font;  // kLoaded
    QString source;  // kLoaded: where the font came from; kFailed: the first bad place
    QString error;   // kFailed: what was wrong with it
    // The places that could not be read or held no usable font, in the order met; a font
    // may still have been found further on.
    std::vector<GameFileSearch::Skipped> skipped;
};

// Reads a game's font from a location the way the game finds it:
//   Quake III Arena: gfx/2d/bigchars.tga, a 256 x 256 TGA, from baseq3 or baseoa
//   Quake / QuakeWorld: the CONCHARS lump of gfx.wad with gfx/palette.lmp, from id1
//   Quake II: pics/conchars.pcx, 128 x 128, from baseq2
//   Hexen II: gfx/menu/conchars.lmp, 256 x 128 palette indices, with gfx/palette.lmp, from data1
// The location is a game folder, its base folder, a mod folder beside the base folder, or one
// archive (a pk3 or a PAK). A copy of the font that cannot be read or used is passed over for
// the next one along the game's search.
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
