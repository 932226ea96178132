#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "check/ByteSet.h"
#include "check/NameEngines.h"
#include "check/Quake3NameCleaner.h"
#include "games/ModeCatalog.h"

namespace glyphwick {

enum class Severity : std::uint8_t { kWarning, kError };

// What a rule of the table looks for in a name.
enum class RuleKind : std::uint8_t {
    kBreaksLine,        // each of `bytes` ends the quoted name in the config line
    kRefusesName,       // a name holding one of `bytes` is refused whole
    kRefusesSequence,   // a name holding `sequence` is refused whole
    kDropsBytes,        // `bytes` are left out
    kRewritesBytes,     // `bytes` arrive changed
    kKeepsBytes,        // the bytes after the first `limit` (of those not dropped) are cut
    kCutAtByte,         // the name ends at the first of `bytes` among its first `limit`
    kDollarExpansion,   // DarkPlaces' console: "$$" is one '$', "$name" a setting's value
    kBackslashEscapes,  // DarkPlaces' console: "\\" is one '\', a final '\' takes the quote
    kEzQuakeEscapes,    // ezQuake: "$x" and "^x" become special glyphs
    kQuake3Cleaning,    // the Quake III game's ClientCleanName, as `cleaner`
    kDropsLeading,      // `bytes` at the start of the name are left out
    kReplacesWord,      // a name that is `sequence` (in any case) is replaced
    kSentQuoted,        // DarkPlaces: the client sends name "value", read with its escapes
};

// One thing an engine does to a name. Rows are checked in table order for each engine of the
// mode: the line breaks first (an engine reads only the name before the first one), then the
// refusals (a refused name goes no further), then the rest.
struct NameRule {
    EngineSet engines;
    RuleKind kind;
    Severity severity = Severity::kWarning;
    ByteSet bytes;
    int limit = 0;
    std::string_view sequence;
    Quake3Cleaner cleaner = Quake3Cleaner::kQuake3Arena132;
    // What happens, in plain words, said of the glyphs concerned.
    std::string_view note;
    // Where it is known from: the engine's file and function, or the measurement.
    std::string_view source;
};

std::span<const NameRule> NameRules();

// How many bytes of a name an engine keeps, by the rules.
struct NameLimit {
    Engine engine;
    int bytes;

    bool operator==(const NameLimit&) const = default;
};
// The limits of these engines, shortest first (in engine order where equal); an engine
// without a known limit has none.
std::vector<NameLimit> LimitsOf(EngineSet engines);
// The most bytes of a name any of the engines keeps (the least of their limits); nullopt when
// none of them cuts a name.
std::optional<int> KeptBytes(EngineSet engines);

// The engines a Game menu item writes names for. A MOD item changes only the picture of the
// map, so the engines of the mode it was chosen in stay.
struct ModeEngines {
    ModeItem item;
    bool keeps_engines;
    EngineSet engines;
};

const ModeEngines& EnginesOf(ModeItem item);

}  // namespace glyphwick
