#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/GameColours.h"

namespace glyphwick {

class AppSettings;

// The rows of the colour list: Quake III Arena's eight, or a game's own colours; where the
// game takes "^xRGB", a row that opens a colour picker and the codes picked lately (kept
// between runs in the settings).
class ModeColours {
  public:
    struct Row {
        QString name;
        std::string code;   // empty for the row that opens the colour picker
        std::uint32_t rgb;  // 0xRRGGBB
        bool picker = false;
    };

    // colour_set: the game's colours, or nullopt for Quake III Arena's list; takes_hex: the
    // game takes any colour as "^xRGB"; tint: the colour in force, which the picker row shows.
    std::vector<Row> Rows(const std::optional<ColourSet>& colour_set, bool takes_hex,
                          std::uint32_t tint) const;

    // The codes picked lately, from the settings (only well-formed ones: the file is the
    // user's to edit).
    void Load(const AppSettings& settings);
    // Keeps a picked "^xRGB" code first of the 8 kept; with settings, saves them there and
    // returns why that failed (nullopt: saved, or nothing to save to).
    std::optional<QString> Remember(const std::string& code, AppSettings* settings);

  private:
    QStringList recent_;  // "^xRGB" codes, the newest first
};

}  // namespace glyphwick
