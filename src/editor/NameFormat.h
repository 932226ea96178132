#pragma once

#include <string>
#include <string_view>

namespace glyphwick {

// How a mode writes a name: the bytes a glyph adds to its slot, and the command the name is
// wrapped in. Each game's codec (src/names) is one; the editor only joins what it writes.
class NameFormat {
  public:
    virtual ~NameFormat() = default;

    // Appends the bytes of a glyph whose table text is glyph_text, after the colour code
    // colour (empty: the glyph has no code of its own).
    virtual void AppendSlotText(std::string_view colour, std::string_view glyph_text,
                                std::string& out) const = 0;
    // Appends prefix, the name's bytes as the command must hold them, and suffix.
    virtual void AppendCommand(std::string_view prefix, std::string_view raw,
                               std::string_view suffix, std::string& out) const = 0;

    // Whether the command writes byte c escaped, so that the game reads it as it is.
    virtual bool Escapes(char c) const {
        (void)c;
        return false;
    }

    // Whether bytes next, written right after before (the end of the name so far), would be
    // read with it as a colour code, or as the start of one: then next needs a code of its own.
    virtual bool JoinsCode(std::string_view before, std::string_view next) const {
        (void)before;
        (void)next;
        return false;
    }

    // The bytes joined as they are: what a mode without a codec of its own writes.
    static const NameFormat& Plain();
};

}  // namespace glyphwick
