#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/FindingText.h"
#include "check/NameEngines.h"
#include "check/NameRules.h"

namespace glyphwick {

class NameEditor;

// What happens to (part of) a name in an engine.
enum class NameEffect : std::uint8_t {
    kBreaksLine,      // the quoted name ends early; the rest of the line runs as commands
    kRefused,         // the whole name is refused
    kReplaced,        // the game gives the player a name of its own
    kCut,             // these glyphs are cut off
    kDropped,         // these glyphs are left out
    kRewritten,       // these glyphs arrive as something else
    kLeadingSpace,    // Quake III: spaces at the start are left out
    kSpaceRun,        // Quake III: a 4th space in a row is left out
    kBlackColour,     // Quake III: black colour codes are left out
    kTrailingCaret,   // Quake III 1.32: a lone '^' at the end is left out
    kColoursRemoved,  // OpenArena: every colour code is removed
};

struct NameFinding {
    Severity severity = Severity::kWarning;
    NameEffect effect = NameEffect::kDropped;
    EngineSet engines;
    std::uint32_t glyphs = 0;  // bit n set: glyph n (1 to 25) is concerned
    std::string excerpt;       // the bytes concerned, where they are one byte or one sequence
    std::string_view note;     // what the engines do, in plain words

    bool operator==(const NameFinding&) const = default;
};

// What the engines of the current mode will do with a name (the rule table in NameRules.cpp).
// Findings that differ only in their engines are merged. An empty name has none.
class NameCheck {
  public:
    // The name as the glyphs hold it (the raw source Save Name writes), against the engines of
    // the editor's mode.
    static NameCheck Run(const NameEditor& editor);
    // slot_of[i] is the glyph (1 to 25) that byte i of name came from. escaped: the config
    // line writes '\' and '$' doubled, so the console's escapes leave the name as it is.
    static NameCheck Run(EngineSet engines, std::string_view name,
                         std::span<const std::uint8_t> slot_of, bool escaped = false);

    const std::vector<NameFinding>& Findings() const { return findings_; }
    bool Clean() const { return findings_.empty(); }
    int Count(Severity severity) const;
    // The glyphs concerned by findings of this severity.
    std::uint32_t Glyphs(Severity severity) const;
    // The findings of bytes that end the quoted name in a config line.
    std::vector<const NameFinding*> LineBreaks() const;

  private:
    void Add(NameFinding finding);

    std::vector<NameFinding> findings_;
};

}  // namespace glyphwick
