/*
 * Recolours glyphs already placed in the editor, with the colour in force or along a gradient, and
 * keeps a short list of recent gradients. The mode first decides the means: codes in front of
 * glyphs, or a move of each glyph to another copy of itself in the charset. Fitting a gradient
 * changes nothing in the editor; it yields a Fit with ready paints, which Apply hands over. Those
 * paints hold slot numbers and cells read at fitting time, so a Fit belongs to the name, selection
 * and mode it was computed for.
 */
#include "modes/ColourStudio.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "check/NameEngines.h"
#include "check/NameRules.h"
#include "games/GameColours.h"
#include "games/Oklab.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "platform/AppSettings.h"

namespace glyphwick {

namespace {

// Distance in cells between a glyph's white and brown copies: cell 5 in the white half is cell 133
// in the brown one.
constexpr int kHalf = 128;

// One gradient colour matched to the mode. With codes, code and tint are filled; with halves only
// the flags are, so the empty codes never split a run.
struct Colour {
    std::string code;
    std::uint32_t tint = 0;
    bool brown = false;  // the brown half is nearer than the white
    bool gold = false;   // the digits' gold is nearer than either half
};

}  // namespace

ColourStudio::ColourStudio(NameEditor& editor, const GameModes& modes)
    : editor_(editor), modes_(modes) {}

ColourStudio::Means ColourStudio::MeansOfMode() const {
    const NameCodec& codec = modes_.CurrentCodec();
    // The list must be on as well, since TintOfCode returns nothing while it is off.
    if (editor_.Mode().game_kind == GameKind::kQuake3Arena && codec.HasColours() &&
        modes_.ColorListEnabled()) {
        return Means::kCodes;
    }
    if ((codec.Table() == TableKind::kQuakeFamily || codec.Table() == TableKind::kHexadecimal) &&
        !codec.HasColours()) {
        return Means::kHalves;
    }
    return Means::kNone;
}

int ColourStudio::PaintSelection() {
    if (!editor_.HasSelection() || MeansOfMode() != Means::kCodes) {
        return 0;
    }
    const std::string code = editor_.Mode().color_code;
    const std::optional<std::uint32_t> tint = modes_.TintOfCode(code);
    if (!tint) {
        return 0;
    }
    std::vector<NameEditor::SlotPaint> paints;
    for (int slot = editor_.SelectionFirst(); slot <= editor_.SelectionLast(); ++slot) {
        // The slots are not filtered here as Targets does. The -1 stands where a halves paint
        // names its new cell.
        paints.push_back({slot, code, *tint, -1});
    }
    return editor_.Paint(paints);
}

std::vector<int> ColourStudio::Targets() const {
    const int first = editor_.HasSelection() ? editor_.SelectionFirst() : 1;
    // Slots count from 1, so kSlotCount is itself the last slot.
    const int last = editor_.HasSelection() ? editor_.SelectionLast() : NameEditor::kSlotCount;
    std::vector<int> targets;
    for (int slot = first; slot <= last; ++slot) {
        if (editor_.Paintable(slot)) {
            targets.push_back(slot);
        }
    }
    return targets;
}

// Tries the finest colouring first, one step per unit, and takes one step away each round until
// the painted name fits. Without targets there are no units, so the loop and its division by units
// are skipped.
ColourStudio::Fit ColourStudio::FitGradient(const Gradient& gradient, bool per_word) const {
    Fit fit;
    fit.means = MeansOfMode();
    if (fit.means == Means::kNone) {
        fit.bytes = editor_.RawSourceText().size();
        return fit;
    }
    fit.limit = KeptBytes(EngineSet::FromBits(editor_.Mode().name_engines));
    const std::vector<int> targets = Targets();
    fit.glyphs = static_cast<int>(targets.size());

    // The unit each glyph belongs to: itself, or its word (an empty slot ends a word).
    std::vector<int> unit(targets.size());
    int units = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        bool new_unit = i == 0 || !per_word;
        // Only the slots between two neighbouring targets are searched. Targets 3, 4 and 7 with
        // slot 5 empty give units 0, 0 and 1; a filled slot that cannot be painted does not end a
        // word.
        for (int slot = i == 0 ? targets[i] : targets[i - 1] + 1; !new_unit && slot < targets[i];
             ++slot) {
            new_unit = editor_.Slot(slot).cell < 0;
        }
        units += new_unit ? 1 : 0;
        unit[i] = units - 1;
    }

    const NameCodec& codec = modes_.CurrentCodec();
    const std::span<const GameColour> halves = QuakeHalves();
    // The game's colour for a gradient colour; the same few come back while coarsening.
    std::unordered_map<std::uint32_t, Colour> nearest;
    const auto colour_of = [&](std::uint32_t rgb) -> const Colour& {
        // References to elements of an unordered_map survive later insertions, so bucket_colours
        // may keep pointers to them.
        const auto [it, added] = nearest.try_emplace(rgb);
        if (!added) {
            return it->second;
        }
        Colour& colour = it->second;
        if (fit.means == Means::kCodes) {
            colour.code = codec.NearestCode(rgb);
            colour.tint = modes_.TintOfCode(colour.code).value_or(0xFFFFFF);
        } else {
            const Oklab lab = ToOklab(rgb);
            const double white = OklabDistance(lab, ToOklab(halves[0].rgb));
            const double brown = OklabDistance(lab, ToOklab(halves[1].rgb));
            // Strict comparisons let a tie go to white, and gold must beat both halves.
            colour.brown = brown < white;
            colour.gold = OklabDistance(lab, ToOklab(QuakeGold().rgb)) < std::min(white, brown);
        }
        return colour;
    };

    std::vector<const Colour*> bucket_colours;
    for (int steps = units; steps >= 1; --steps) {
        // One colour a bucket of units, looked up once for its glyphs.
        bucket_colours.assign(static_cast<std::size_t>(steps), nullptr);
        fit.paints.clear();
        fit.steps = 0;
        const Colour* before = nullptr;
        int before_copy = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Spreads the units evenly over the steps: 5 units in 3 steps fall into buckets 0, 0,
            // 1, 1, 2.
            const int bucket = unit[i] * steps / units;
            const Colour*& known = bucket_colours[static_cast<std::size_t>(bucket)];
            if (known == nullptr) {
                // The first and last buckets get the gradient's two ends. A single step takes the
                // start, which also avoids dividing by zero.
                const double t = steps == 1 ? 0.0 : static_cast<double>(bucket) / (steps - 1);
                known = &colour_of(gradient.RgbAt(t));
            }
            const Colour& colour = *known;
            const NameSlot& slot = editor_.Slot(targets[i]);
            NameEditor::SlotPaint paint{targets[i], colour.code, colour.tint, -1};
            // Which of the charset's copies a Quake glyph takes: 0 white, 1 brown, 2 gold.
            int copy = 0;
            if (fit.means == Means::kHalves) {
                const GlyphLookup& lookup = codec.Lookup();
                const int gold = lookup.GoldDigitOf(slot.cell);
                // Gold needs a gold twin of this very glyph; others fall back to the nearer half.
                copy = colour.gold && gold >= 0 ? 2 : colour.brown ? 1 : 0;
                paint.tint = slot.tint;
                // The remainder removes the half the glyph is in now, so repainting does not add
                // up: a plain cell 200 becomes 72 for white and 72 + 128 = 200 for brown.
                paint.cell =
                    copy == 2 ? gold : lookup.PlainDigitOf(slot.cell) % kHalf + copy * kHalf;
            }
            if (i == 0 || before->code != colour.code || before_copy != copy) {
                ++fit.steps;
            }
            before = &colour;
            before_copy = copy;
            fit.paints.push_back(std::move(paint));
        }
        fit.bytes = editor_.PaintedSize(fit.paints);
        fit.coarsened = steps < units;
        // Without a known limit the first, finest round is accepted.
        if (!fit.limit || fit.bytes <= static_cast<std::size_t>(*fit.limit)) {
            fit.fits = true;
            return fit;
        }
        fit.fits = false;
    }
    // When even one step was too long, the paints of that last round are returned with fits false.
    return fit;
}

int ColourStudio::Apply(const Fit& fit) {
    return editor_.Paint(fit.paints);
}

void RecentGradients::Load(const AppSettings& settings) {
    recent_.clear();
    for (const QString& text : settings.RecentGradients()) {
        // Texts that do not parse are skipped and take none of the kKept places.
        if (const std::optional<Gradient> gradient = Gradient::FromText(text);
            gradient && static_cast<int>(recent_.size()) < kKept) {
            recent_.push_back(*gradient);
        }
    }
}

std::optional<QString> RecentGradients::Remember(const Gradient& gradient, AppSettings* settings) {
    // Removing an equal entry first moves a reused gradient to the front instead of listing it
    // twice.
    std::erase(recent_, gradient);
    recent_.insert(recent_.begin(), gradient);
    if (static_cast<int>(recent_.size()) > kKept) {
        recent_.resize(kKept);
    }
    if (settings == nullptr) {
        return std::nullopt;
    }
    QStringList texts;
    for (const Gradient& kept : recent_) {
        texts << kept.ToText();
    }
    settings->SetRecentGradients(texts);
    QString error;
    // A failed save leaves the new order in force for this run.
    if (!settings->Save(&error)) {
        return error;
    }
    return std::nullopt;
}

}  // namespace glyphwick
