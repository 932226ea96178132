#pragma once

#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "editor/NameEditor.h"
#include "games/Gradient.h"

namespace glyphwick {

class AppSettings;
class GameModes;

// Colours for glyphs already placed: the selection in one colour, or a gradient over the
// selection (the whole name without one), fitted to what the game of the mode takes.
class ColourStudio {
  public:
    // How the mode colours a glyph.
    enum class Means {
        kNone,    // not at all: no colour codes, no coloured half
        kCodes,   // a colour code before the glyph (one for each run of a colour)
        kHalves,  // the Quake charsets: the white or the brown half of the charset
    };

    struct Fit {
        std::vector<NameEditor::SlotPaint> paints;
        Means means = Means::kNone;
        int glyphs = 0;            // glyphs the gradient colours
        int steps = 0;             // runs of one colour among them
        std::size_t bytes = 0;     // of the whole name, coloured so
        std::optional<int> limit;  // the most bytes the game keeps; nullopt: no limit known
        bool coarsened = false;    // fewer colours than glyphs (or words), to fit the limit
        bool fits = true;          // false: even one colour passes the limit
    };

    ColourStudio(NameEditor& editor, const GameModes& modes);

    Means MeansOfMode() const;
    // The selected glyphs in the colour in force, as one paint; the number painted.
    int PaintSelection();
    // The gradient over the selected glyphs (all glyphs without a selection), one colour a
    // glyph or (per_word) a word, each the mode's nearest (OKLab) colour; where the coded name
    // would pass the game's limit, fewer colours, until it fits.
    Fit FitGradient(const Gradient& gradient, bool per_word) const;
    int Apply(const Fit& fit);

    // The slots a gradient colours now.
    std::vector<int> Targets() const;

  private:
    NameEditor& editor_;
    const GameModes& modes_;
};

// The user's last 8 gradients, newest first, kept in the settings.
class RecentGradients {
  public:
    static constexpr int kKept = 8;
    void Load(const AppSettings& settings);
    // Keeps gradient first; with settings, saves them there and returns why that failed.
    std::optional<QString> Remember(const Gradient& gradient, AppSettings* settings);
    const std::vector<Gradient>& All() const { return recent_; }

  private:
    std::vector<Gradient> recent_;
};

}  // namespace glyphwick
