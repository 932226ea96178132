#pragma once

#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

namespace glyphwick {

class NameCodec;

// A name from outside (the clipboard, a file) in the bytes a mode's codec reads; in the
// hexadecimal mode, which writes a glyph as two digits, each byte is a glyph's cell.
struct ImportedName {
    std::string bytes;
    int refused = 0;    // characters no byte stands for; left out
    int converted = 0;  // colour codes of another game turned into this one's nearest colour
};

// Reads a name in the forms players carry it:
// - text in Windows-1252, the code page of the games' configs, byte for byte;
// - Quake glyphs as the private-use characters U+E000 + byte (Xonotic's UTF-8 form);
// - ezQuake's escapes ("$x41", "$[", "$G", "$$", "^a" for the brown 'a', ...), where every '$'
//   of the text starts one (ezQuake's TP_ParseFunChars in teamplay.c);
// - the colour codes of any of the games: the mode's own as they are; another game's
//   ("^8" of OpenArena, "^xRGB" of DarkPlaces, ET: Legacy's "^[" ...) as this game's nearest
//   colour ("^xRGB" first, where the mode has no such code); where colour is the half
//   of the Quake charset a glyph is in (the Quake family, the hexadecimal mode), as the
//   half nearer that colour; dropped where the mode has no colours at all.
ImportedName ImportName(const NameCodec& codec, QStringView text);

// The name's bytes as a player types them in ezQuake's console, in the escapes ImportName
// reads: "$$" and "$^" for '$' and '^', ezQuake's "$" shortcuts ("$0" for a gold 0, "$G" for
// the green LED, ...), "^" and the glyph for a brown letter, "$xHH" for any other byte a
// keyboard cannot type (and for '"', which would end the quoted name).
std::string EzQuakeTypeable(std::string_view name);
// The command that sets the name typed so, for the QuakeWorld modes; nullopt for the others.
std::optional<std::string> TypeableCommand(const NameCodec& codec, std::string_view name);
// The text's bytes alone (Windows-1252, U+E000 + byte); no escape or code read.
ImportedName TextBytes(QStringView text);
// ImportName on bytes: the escapes and the other games' codes in them read for the mode.
ImportedName ImportBytes(const NameCodec& codec, std::string_view bytes);

}  // namespace glyphwick
