#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/GlyphTable.h"
#include "editor/NameFormat.h"
#include "games/GameColours.h"
#include "games/GlyphLookup.h"
#include "games/ModeCatalog.h"
#include "games/Oklab.h"

namespace glyphwick {

struct NameLine;

// One slot of a name as a codec reads and writes it.
struct CodedSlot {
    int cell = -1;       // the glyph's cell; -1 for an empty slot (a space in the name)
    std::string colour;  // the colour code written before the glyph; empty: none of its own

    bool operator==(const CodedSlot&) const = default;
};

// A colour a code stands for.
struct CodeColour {
    int index = -1;         // in the game's colour table; -1 for a "^xRGB" colour
    std::uint32_t rgb = 0;  // 0xRRGGBB, as the game draws it over black
};

// What Decode could not carry into slots, or carried in another form than it was written.
struct NameProblem {
    enum class Kind {
        kNoGlyph,     // bytes no cell of the mode writes; left out
        kUnusedCode,  // a colour code with no glyph after it before the next code; left out
        kRewritten,   // read, but written back another way (hexadecimal digits in lower case)
    };
    Kind kind;
    std::size_t offset;  // where in the name the bytes begin
    std::string bytes;

    bool operator==(const NameProblem&) const = default;
};

struct DecodedName {
    std::vector<CodedSlot> read;  // the slots read; may be more than a name holds: the caller cuts
    std::vector<NameProblem> problems;
    // Where each slot of `read` lies in the name: its first byte (its code's, where it has
    // one) and the byte after its last.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::vector<Span> spans;
};

// How a game's text holds the glyphs outside printable ASCII.
enum class GlyphForm {
    kBytes,        // one byte per glyph, as the charset numbers it
    kPrivateUtf8,  // Xonotic (DarkPlaces with utf8_enable 1): U+E000 + cell, in UTF-8
};

// How a colour code reads at the start of a text.
struct CodeMatch {
    enum class State {
        kNone,      // not a colour code of this game
        kPartial,   // the start of one: more bytes decide (typing waits for them)
        kComplete,  // a code of `length` bytes
    };
    State state = State::kNone;
    std::size_t length = 0;
    CodeColour colour;
};

// A game's name format: which bytes a glyph is written as (its glyph table), which bytes
// are colour codes and which colours they stand for, which bytes the command must escape,
// and the command around the name. The only place in the program that reads or writes a
// colour code or an escape of a game; encoding and decoding are proven against each other.
class NameCodec final : public NameFormat {
  public:
    enum class CodeRule {
        kNone,             // no colour codes
        kDigits,           // '^' and a digit up to the last colour of the table
        kAlnumAndSeven,    // '^' and a letter or digit: colour (c - '0') & 7 (ioquake3)
        kAnyAndThirtyOne,  // '^' and any byte but '^' and NUL: colour (c - '0') & 31
        kDigitsAndHex,     // '^' and a digit, or "^x" and three hexadecimal digits
    };

    // The codec of a Game menu item (a MOD item writes as the mode it is entered from), with
    // its glyphs one byte each.
    static const NameCodec& Of(ModeItem item);
    // The item's codec that writes its glyphs in that form; the one-byte codec for an item
    // whose game knows no other.
    static const NameCodec& Of(ModeItem item, GlyphForm form);

    ModeItem Item() const { return item_; }
    GlyphForm Form() const { return form_; }
    const GlyphTable& Glyphs() const { return *glyphs_; }
    const GlyphLookup& Lookup() const { return lookup_; }
    TableKind Table() const { return lookup_.Kind(); }
    CodeRule Codes() const { return codes_; }
    bool HasColours() const { return codes_ != CodeRule::kNone; }
    // The game's named colours, in the order of its table; empty without colour codes.
    std::span<const GameColour> Colours() const { return colours_; }
    bool TakesHexColours() const { return codes_ == CodeRule::kDigitsAndHex; }
    std::string_view Prefix() const { return prefix_; }
    std::string_view Suffix() const { return suffix_; }

    // NameFormat: a glyph after its colour code; the command with the name escaped.
    void AppendSlotText(std::string_view colour, std::string_view glyph_text,
                        std::string& out) const override;
    void AppendCommand(std::string_view prefix, std::string_view raw, std::string_view suffix,
                       std::string& out) const override;
    bool Escapes(char c) const override;
    bool JoinsCode(std::string_view before, std::string_view next) const override;
    // Whether the command doubles '$', which the game's console reads as a setting's value.
    bool DoublesDollar() const { return Escapes('$'); }

    // The bytes of one slot (a single space for an empty one).
    std::string SlotText(const CodedSlot& slot) const;
    // The name's bytes as the game reads them: every slot's bytes, the spaces at the end cut
    // (the Raw Source Code).
    std::string Encode(std::span<const CodedSlot> slots) const;
    // The command that sets the name (the Command Line): prefix, escaped name, suffix.
    std::string CommandLine(std::string_view raw) const;
    // The name's bytes back from what the command's quotes hold (the escapes undone).
    std::string Unescape(std::string_view quoted) const;
    // The name a config line holds, as the game's console reads it. In DarkPlaces a line this
    // program wrote has every '\\' and '$' doubled up to our mark; any other line is read from
    // its opening quote to the first quote no backslash escapes ("\\\"" is a quote in the name).
    std::string NameOfLine(const NameLine& line) const;
    // The slots of a name's bytes. Bytes without a glyph are left out and named; a space is
    // an empty slot, or the space glyph right after a colour code; a code at the very end is
    // a space glyph in that colour (Encode trims the space and keeps the code). A game that
    // has a private-use form reads names in either form: a name whose bytes from 0x80 up are
    // all U+E000 + cell in UTF-8 is in that form; what this codec writes another way is named
    // as rewritten.
    DecodedName Decode(std::string_view name) const;
    // Whether the codec writes this glyph byte as U+E000 + byte.
    bool WritesPrivate(unsigned char byte) const;

    // Colour codes.
    CodeMatch MatchCode(std::string_view text) const;
    // The colour a whole code stands for; nullopt when code is not one of this game.
    std::optional<CodeColour> ColourOf(std::string_view code) const;
    // The code of colour index i of the table, as the game's own tables write it.
    std::string CodeOfIndex(int index) const;
    // The code of the game's colour nearest to rgb (in OKLab); "^xRGB" where the game takes
    // any colour. Empty without colour codes.
    std::string NearestCode(std::uint32_t rgb) const;
    // The code a name starts in: white.
    std::string WhiteCode() const;
    // The codes a player types, as the typing hint names them ("^0–^7", "^0–^9, ^xRGB"):
    // the first and last of the game's table and the other spellings it reads. Empty without
    // colour codes. UTF-8.
    std::string TypedCodes() const;

    // "^xRGB" for a colour: each channel the nearest of the 16 levels 0, 17, ..., 255.
    static std::string HexCode(std::uint32_t rgb);
    // The colour "^xRGB" stands for; nullopt when code is not one.
    static std::optional<std::uint32_t> HexColour(std::string_view code);

    struct Spec {
        ModeItem item;
        const GlyphTable& (*glyphs)();
        CodeRule codes;
        std::optional<ColourSet> colours;
        bool doubles_escapes;
        std::string_view prefix;
        std::string_view suffix;
        // The game also reads glyphs as U+E000 + cell in UTF-8 (GlyphForm::kPrivateUtf8), and
        // has a codec of each form.
        bool private_form = false;
    };
    NameCodec(const Spec& spec, GlyphForm form);

  private:
    ModeItem item_;
    GlyphForm form_;
    bool private_form_;
    const GlyphTable* glyphs_;
    GlyphLookup lookup_;
    CodeRule codes_;
    std::span<const GameColour> colours_;
    bool doubles_escapes_;
    std::string_view prefix_;
    std::string_view suffix_;
    // The colour index '^' and each byte stand for, -1 where that is no indexed code: built
    // once from the rule, so that reading a code is one look-up.
    std::array<std::int8_t, 256> code_index_{};
    // The colours of the table in OKLab, for the search for the nearest.
    std::vector<Oklab> oklab_;
};

}  // namespace glyphwick
