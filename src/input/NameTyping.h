#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace glyphwick {

class GameModes;
class GlyphLookup;
class NameEditor;

// Text turned into glyphs: typed characters, pasted text and reopened names. A character
// places the cell whose table entry it is, as a click on that cell would; a space leaves an
// empty slot (an empty slot is a space in every name), except in the hexadecimal mode, where
// it is the glyph "20". In the modes with colour codes a code of the game (`^` and a digit in
// Quake III Arena, `^xRGB` in DarkPlaces, ...) chooses the colour for the glyphs after it, as
// the game reads it; the mode's codec says which bytes are one. A code typed while glyphs are
// selected colours them as well.
class NameTyping {
  public:
    NameTyping(NameEditor& editor, GameModes& modes);

    struct Outcome {
        bool changed = false;    // a slot was filled or emptied
        int refused = 0;         // characters no cell of the mode yields
        int dropped = 0;         // glyphs beyond the last slot, left out
        int controls = 0;        // control characters of pasted text, left out
        int lines_left_out = 0;  // lines of pasted text after the one pasted
    };

    // The text of one key press. With the alternate half on, the Quake-family modes type the
    // coloured copy of each glyph (cell + 128).
    Outcome Type(QStringView text);
    // Empties the slot before the cursor and moves the cursor back onto it; a `^` typed but
    // not yet placed is taken back instead. False when there was nothing to take back.
    bool Backspace();
    // Clipboard text from the cursor on: the name of the last name line in it, else the
    // text's first line that holds more than blanks, its tabs as spaces and its other
    // control characters (below 0x20, and 0x7F) left out. The alternate half does not apply:
    // pasted text holds the upper-half bytes itself.
    Outcome Paste(const QString& text);
    // A name's bytes from the cursor on, at most up to slot 25. hex_pairs: the name is written
    // as the hexadecimal mode writes it, two digits a glyph.
    Outcome PlaceName(std::string_view name, bool hex_pairs);

    // Whether the current mode has a coloured half for the alternate key.
    bool AlternateAvailable() const;
    bool Alternate() const { return alternate_; }
    void SetAlternate(bool on) { alternate_ = on; }
    // The start of a colour code was typed; the next keys decide what it is.
    bool CaretPending() const { return !pending_code_.empty(); }
    void CancelCaret() { pending_code_.clear(); }

  private:
    void TypeByte(unsigned char byte, const GlyphLookup& lookup, Outcome& outcome);
    void PlaceByte(unsigned char byte, const GlyphLookup& lookup, bool alternate, Outcome& outcome);
    void ChooseCode(const std::string& code);

    NameEditor& editor_;
    GameModes& modes_;
    bool alternate_ = false;
    std::string pending_code_;  // the start of a colour code, typed
};

}  // namespace glyphwick
