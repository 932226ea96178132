#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glyphwick {

// A line of a config or name file that sets the player name.
struct NameLine {
    enum class Command {
        kName,      // name "..."
        kSet,       // set name "..."
        kSeta,      // seta name "..." (Quake III)
        kMarkOnly,  // a name with only our end mark after it, as the generic modes save it
    };
    Command command = Command::kName;
    std::string name;            // the name's bytes, as the line holds them
    bool hex = false;            // `"u` right after the closing quote: the hexadecimal mode's form
    bool marked = false;         // ends in the comment mark this program writes
    std::string text;            // the whole line (it may span a line break held by the name)
    std::size_t name_start = 0;  // where name begins in text
    int line = 0;                // number of the line it starts on, from 1
};

// The longest name this program writes into a line: 25 slots of a colour code ("^xRGB") and
// three bytes (three spaces, or a glyph in Xonotic's UTF-8; a doubled '\\' is two).
inline constexpr std::size_t kLongestSavedName = 25 * 8;

// Every name line of a file's bytes, in file order. A line this program wrote is read up to
// its known end mark, so a name holding a double quote or a line break is read whole; any
// other line as the games read it: up to the closing quote or the end of the line. (DarkPlaces
// lets a backslash escape a quote: text and name_start let the opener read it that way.)
std::vector<NameLine> FindNameLines(std::string_view bytes);

}  // namespace glyphwick
