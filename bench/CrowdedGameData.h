#pragma once

#include <QString>

namespace glyphwick::bench {

// Game data that makes the search for Quake III's font work hard, as players' folders do.
constexpr int kCrowdedFiles = 50000;
constexpr int kCrowdedEntries = 100000;

// baseq3 holding kCrowdedFiles demos beside pak0.pk3 with the font.
bool WriteCrowdedBase(const QString& baseq3);
// A game folder whose baseq3 holds zzz-maps.pk3 of kCrowdedEntries entries, which sorts last and
// is searched first; with_font adds pak0.pk3 with the font behind it.
bool WriteBigArchiveGame(const QString& root, bool with_font);
// A home folder with both: ~/.q3a/baseq3 crowded, and a game folder remembered in the settings
// (~/.config/Glyphwick/glyphwick.ini) whose big archive holds no font, so start-up reads the
// archive's whole directory and then lists the crowded folder.
bool WriteCrowdedHome(const QString& home);

}  // namespace glyphwick::bench
