/*
 * Holds measured results as constant data: a row pairs an input name with the outcome, the bytes
 * the server holds, the client's variable where it differs, and the reason. kEngineNameTables
 * joins the four row arrays with the engine that models them and with the meaning of their input
 * bytes, so one loop over it reaches every row. SavedNameCommand turns input bytes into the full
 * config line, whose end marks follow the closing quote; a few rows expect those marks inside the
 * name, because a quote or backslash in the input made the engine read on. The tables are views of
 * string literals, so they need no setup and own nothing.
 */
#pragma once

// What servers keep of a name that a real client sent them, measured with the engine pairs
// of tests/engines/EngineHarness.h and explained from the engines' source. One table per pair,
// shared: the engine tests run every row that can be sent and fail where the engine differs,
// and the name check's tests fail where its model of the engine (FollowNameLine) differs.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "check/NameEngines.h"
#include "games/ModeCatalog.h"
#include "output/NameFileFormat.h"

namespace glyphwick::engines {

// Tells how to read EngineNameRow::server. With kKeeps it is the expected name, even when it is
// empty, as for DarkPlaces' empty name; in rows with another outcome it is left empty and is no
// expected name. kKeeps also covers names the server changed or made up: Nameless0 and unnamed are
// kept names, since the player did get in.
enum class Seen {
    kKeeps,        // the server holds `server` as the player's name
    kRefused,      // the server turns the client away
    kNoChange,     // nothing reaches the server: the player keeps the name it had
    kUnconfirmed,  // the harness cannot send this name, so the row claims nothing
};

// Rows fill this by position, so the order of the fields is part of every table. A hex escape
// takes all hex digits that follow it, so a row that needs byte 3 and then the letters ab splits
// the literal after \x03; joined, the letters would become part of the escape. A literal turned
// into a string_view ends at its first zero byte, so a name holding byte 0 cannot be written this
// way.
struct EngineNameRow {
    // The bytes between the quotes of the config line (for mvdsv: of the userinfo).
    std::string_view name;
    // Speaks of the server's side alone. In DarkPlaces' quo"te row the outcome is kNoChange, yet
    // client has a value: the line did change the client's variable, but the new value was not
    // sent.
    Seen seen;
    // The exact bytes, colour codes and control bytes included, along with whatever the engine
    // adds or puts in their place. For DarkPlaces ^1^2^3 goes in and ^1^2^3^7 is expected here.
    std::string_view server;
    // The client's `name` variable after the line ran, where it is not `name`.
    std::optional<std::string_view> client;
    // The cause, for whoever reads the row. A cause that several rows share has a constant in
    // notes, so its wording is changed in one place; a cause peculiar to one row is written in the
    // row itself.
    std::string_view why;
};

namespace notes {

// Used by the three tables whose names go through a config line. With the name line, LF, feed, the
// first command would end after line, and feed would begin a command of its own. The row therefore
// has kUnconfirmed and an empty server, which must not be read as an expected empty name.
inline constexpr std::string_view kLineFeed =
    "a config line ends at LF, and the rest would run as a command: not sent";
// The three rows with this note cover 0x01-0x09, 0x0B, 0x0C, 0x0E-0x12, 0x1B, 0x1D and 0x1F, and
// expect the same bytes back. LF and CR are not among them, because either one ends the config
// line before these functions see the name; each has a row of its own.
inline constexpr std::string_view kOaControlBytes =
    "bytes 0x01-0x1F pass the client's userinfo (Info_SetValueForKey, q_shared.c), MSG_WriteString "
    "(msg.c) and OpenArena's ClientCleanName (g_client.c)";
// The name is lost between the client's variable and the server: the variable still holds what was
// typed, so client stays nullopt in these rows. The outcome is kKeeps with Nameless0, not
// kRefused, because the player is let in. The quo"te row has another cause: there the tokenizer
// has already used up the quote, so the value that is sent holds none.
inline constexpr std::string_view kOaUserinfoRefuses =
    "the client's Info_SetValueForKey (q_shared.c) refuses a value holding \\ ; or \": the "
    "userinfo goes without a name and the game names the player Nameless<slot>";
// Covers $, $$ and ${name} alike. The input $$y keeps both dollars here, while DarkPlaces makes it
// $y, so a model must not share one expansion step between these engines.
inline constexpr std::string_view kOaNoExpansion = "ioquake3 expands no $ in a command line: kept";
// Applies as long as something visible is left beside the codes. A ^ that starts no code is left
// alone too: Name^ comes back as it is, where DarkPlaces doubles the last ^, and ^^1x keeps both.
inline constexpr std::string_view kOaColourCodesKept =
    "kept: ClientCleanName keeps colour codes and a ^ before anything";
// What counts is what can be seen, not the length: ^1^2^3 and ^7^7^7 are six bytes each and still
// give Nameless0, as an empty name does.
inline constexpr std::string_view kOaColoursOnly =
    "colour codes only: ClientCleanName finds nothing to show and the game names the player "
    "Nameless<slot>";
// These are the inputs that mvdsv treats in a special way: it refuses &cf00red and &rreset, and
// turns #hash and console into unnamed. The rows here fail a model that applies those rules to
// OpenArena as well.
inline constexpr std::string_view kOaNoMeaning =
    "kept: &c, &r, # and the name console mean nothing to a Quake III engine";
// The change goes byte by byte, not character by character: EE 81 81 C3 A9 is two UTF-8 characters
// and becomes five dots. Byte 0x7F is 127 and stays. It happens on sending, before the server
// cleans the name, so a leading 0xA0 arrives as a visible dot and is not dropped as a space would
// be, and the long row is cut to 35 dots.
inline constexpr std::string_view kOaHighBytesAsDots =
    "MSG_WriteString (msg.c) writes every byte above 127 as '.'; the client's own variable keeps "
    "them";
// The 36th byte is for the closing zero. The row ^1a^2b and so on has 13 groups of three bytes, 39
// in all; 35 bytes hold eleven whole groups, 33 bytes, and then ^5 without its letter. The cut can
// thus leave a colour code with nothing after it. It happens on the server, so the client's
// variable keeps the full name.
inline constexpr std::string_view kOaCut35 =
    "ClientCleanName cuts at 35 bytes (MAX_NETNAME 36), colour codes counted";
// Used for the empty name and for three spaces, which are dropped as leading spaces and leave the
// same emptiness. The 0 in the expected Nameless0 is the player's slot, so these rows hold only
// while the harness puts the player in slot 0.
inline constexpr std::string_view kOaNothingLeft =
    "nothing left after cleaning: the game names the player Nameless<slot>";
// For names that no other DarkPlaces rule here touches: no expansion, no missing ^7 and no cut.
// Spaces are part of this: three leading spaces and four in a row stay, both of which OpenArena
// shortens.
inline constexpr std::string_view kDpKept = "kept as typed";
// No check for valid UTF-8 takes place, so lone bytes such as 0xFF stay beside proper characters.
// Control bytes stay as well, save that a name starting with byte 1 or 2 gets ^7 in front. A CR
// from a config line does not get as far as Host_Name_f, because it ends the line first.
inline constexpr std::string_view kDpBytesKept =
    "kept: Host_Name_f removes only CR and LF; bytes 0x7F-0xFF stay, with utf8_enable 0 and 1";
// The braces go although nothing is put in for the name: ${name}x becomes $namex in the client's
// variable and reaches the server that way, so that row fills client as well. a$name is not
// changed at all and leaves client as nullopt.
inline constexpr std::string_view kDpNoNameCvar =
    "no cvar is called name (the variable is _cl_name): $name stays, ${name} loses its braces "
    "(Cmd_PreprocessString)";
// It is the last colour code that matters, not the last bytes: ^1Red^7White ends in plain text,
// and nothing is added because the code before that text is already ^7.
inline constexpr std::string_view kDpEndsInWhite = "ends in ^7: nothing added";
// Only the server's copy grows, by two bytes: ^xF00Red is held as ^xF00Red^7 while the client's
// variable stays as typed, so client is nullopt. A name without any colour code gets nothing,
// which is why Plain stays Plain.
inline constexpr std::string_view kDpAddsWhite =
    "Host_Name_f adds ^7 to a name whose last colour code is not ^7 (^xRGB counts)";
// The 128th byte is for the closing zero. The client's variable is cut in the same way, so both
// columns of these rows hold the same 127 bytes. With characters of two bytes that makes 63 whole
// ones, 126 bytes, and a lone 0xC3 at the end.
inline constexpr std::string_view kDpCut127 =
    "cut at 127 bytes (client_t name[128]), in the middle of a UTF-8 character too";
// Caret codes mean nothing special to this server: ^1^2^3 and even Name^ come back unchanged. High
// bytes stay too, with two exceptions that have their own reasons: 0xA0 at the front, and 0xFF,
// which is skipped as the packet is read.
inline constexpr std::string_view kMvKept = "kept as sent";
// The bytes vanish wherever they stand: 1, 2, 3 before ab and eight others between a and b both
// leave ab. Bytes from 0x0E up stay. 0x0D lies between the two and is neither dropped nor kept:
// its row gives unnamed.
inline constexpr std::string_view kMvLowBytesDropped =
    "bytes 0x01-0x0C are dropped before the name is read (measured; the place in mvdsv's source is "
    "not pinned down)";
// The backslash separates keys and values in a userinfo, so an empty name, or one that ends in a
// backslash, leaves an empty field there. A backslash in the middle does less: back\slash only
// ends the value early, and the player is called back.
inline constexpr std::string_view kMvMalformed =
    "ValidateUserInfo (sv_main.c) finds the userinfo malformed: the connection is refused";
inline constexpr std::string_view kMvUnnamed =
    "SV_ExtractFromUserinfo (sv_main.c): a name holding ; $ # \" \\ CR or LF becomes "
    "sv_default_name, \"unnamed\"";
// Harsher than the rule for $ and #, which costs only the name: here the player does not get in,
// so server is empty. Caret codes such as ^1 are not affected.
inline constexpr std::string_view kMvAmpersand =
    "ValidateUserInfo (sv_main.c) refuses &c and &r: the connection is refused";
// 0xA0 is 0x20 with 0x80 added. It is dropped at the front only: A0 followed by nbsp gives nbsp,
// while nb, A0, sp keeps all five bytes. A name of nothing but spaces has no bytes left and
// becomes unnamed, which has a reason text of its own.
inline constexpr std::string_view kMvLeadingSpaces =
    "SV_ExtractFromUserinfo drops leading bytes that are a space with or without bit 7 (0x20, "
    "0xA0)";
// Two rows, console and Console, show that case does not matter. The other three tables keep both
// spellings, so the rule belongs to mvdsv alone.
inline constexpr std::string_view kMvConsole =
    "SV_ExtractFromUserinfo: \"console\" in any case becomes unnamed";
// Like the other cuts, it counts bytes and looks at neither codes nor characters. Ten groups such
// as ^1a fill 30 bytes and the 31st is a bare ^; of characters of two bytes, 15 fit whole and a
// lone 0xC3 follows.
inline constexpr std::string_view kMvCut31 = "cut at 31 bytes (CLIENT_NAME_LEN 32)";
inline constexpr std::string_view kQsKept = "kept: Host_Name_f (host_cmd.c) passes every byte";
// Together with the backslash rows this means that doubling $ or \, which DarkPlaces reads back as
// one, would put two of them into a Quakespasm name: $$y is held as $$y.
inline constexpr std::string_view kQsNoExpansion =
    "Quakespasm expands no $ in a command line: kept";
// The client's variable is cut as well, so these rows give the same 15 bytes twice, while
// OpenArena cuts on the server and leaves client as nullopt. Five groups such as ^1a fit exactly;
// of characters of two bytes, seven fit whole and the first byte of the eighth follows.
inline constexpr std::string_view kQsCut15 =
    "Host_Name_f cuts at 15 bytes (newName[15] = 0), in the middle of a UTF-8 character too";

}  // namespace notes

// ioquake3 1.36's client with OpenArena 0.8.8's data, and ioquake3's dedicated server with
// OpenArena's game (RunOpenArena): the game's netname. The player is in slot 0 ("Nameless0").
inline constexpr EngineNameRow kOpenArenaNames[] = {
    {"Plain", Seen::kKeeps, "Plain", std::nullopt, "kept as typed"},
    // The colour studio's rainbow over 25 glyphs, fitted to the 35 bytes the game keeps.
    {"^1Glyph^8wick^3Rain^2bowN^4ameTest!", Seen::kKeeps, "^1Glyph^8wick^3Rain^2bowN^4ameTest!",
     std::nullopt, "35 bytes with its codes: ClientCleanName keeps them all"},
    {"\x01\x02\x03"
     "ab",
     Seen::kKeeps,
     "\x01\x02\x03"
     "ab",
     std::nullopt, notes::kOaControlBytes},
    {"a\x04\x05\x06\x07\x08\x09\x0B\x0C"
     "b",
     Seen::kKeeps,
     "a\x04\x05\x06\x07\x08\x09\x0B\x0C"
     "b",
     std::nullopt, notes::kOaControlBytes},
    {"x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy", Seen::kKeeps, "x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy",
     std::nullopt, notes::kOaControlBytes},
    {"quo\"te", Seen::kKeeps, "quo te  //GWK G2 v4.26 // GWK G2 v4",
     "quo te  //GWK G2 v4.26 // GWK G2 v4.26",
     "the \" ends the quoted token and name takes Cmd_Args (cmd.c): the tokens joined by one "
     "space, end mark and all; ClientCleanName cuts at 35 bytes"},
    {"back\\slash", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaUserinfoRefuses},
    {"trail\\", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaUserinfoRefuses},
    {"trail\\\\", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaUserinfoRefuses},
    {"semi;colon", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaUserinfoRefuses},
    {"dollar$x", Seen::kKeeps, "dollar$x", std::nullopt, notes::kOaNoExpansion},
    {"$$y", Seen::kKeeps, "$$y", std::nullopt, notes::kOaNoExpansion},
    {"a$name", Seen::kKeeps, "a$name", std::nullopt, notes::kOaNoExpansion},
    {"${name}x", Seen::kKeeps, "${name}x", std::nullopt, notes::kOaNoExpansion},
    {"50%off", Seen::kKeeps, "50.off", std::nullopt,
     "MSG_WriteString (msg.c) writes % as '.' when the client sends its userinfo"},
    {"^1Red^7White", Seen::kKeeps, "^1Red^7White", std::nullopt, notes::kOaColourCodesKept},
    {"^1^2^3", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaColoursOnly},
    {"Name^", Seen::kKeeps, "Name^", std::nullopt, notes::kOaColourCodesKept},
    {"^xF00Red", Seen::kKeeps, "^xF00Red", std::nullopt, notes::kOaColourCodesKept},
    {"&cf00red", Seen::kKeeps, "&cf00red", std::nullopt, notes::kOaNoMeaning},
    {"&rreset", Seen::kKeeps, "&rreset", std::nullopt, notes::kOaNoMeaning},
    {"del\x7F", Seen::kKeeps, "del\x7F", std::nullopt, "0x7F kept"},
    {"\x80\x8D\x9F\xC0\xE9\xFE", Seen::kKeeps, "......", std::nullopt, notes::kOaHighBytesAsDots},
    {"\xA0nbsp", Seen::kKeeps, ".nbsp", std::nullopt, notes::kOaHighBytesAsDots},
    {"nb\xA0sp", Seen::kKeeps, "nb.sp", std::nullopt, notes::kOaHighBytesAsDots},
    {"\xFF\xFFyy", Seen::kKeeps, "..yy", std::nullopt, notes::kOaHighBytesAsDots},
    {"   lead", Seen::kKeeps, "lead", std::nullopt, "ClientCleanName drops leading spaces"},
    {"trail   ", Seen::kKeeps, "trail   ", std::nullopt, "trailing spaces kept"},
    {"a    b", Seen::kKeeps, "a   b", std::nullopt,
     "ClientCleanName keeps at most three spaces in a row"},
    {"console", Seen::kKeeps, "console", std::nullopt, notes::kOaNoMeaning},
    {"Console", Seen::kKeeps, "Console", std::nullopt, notes::kOaNoMeaning},
    {"0123456789abcdefghijklmnopqrstuvwxyzABCD", Seen::kKeeps,
     "0123456789abcdefghijklmnopqrstuvwxy", std::nullopt, notes::kOaCut35},
    {"^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l^6m", Seen::kKeeps, "^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5",
     std::nullopt, notes::kOaCut35},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     Seen::kKeeps, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", std::nullopt, notes::kOaCut35},
    {"", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaNothingLeft},
    {"//slashes", Seen::kKeeps, "//slashes", std::nullopt,
     "kept: // inside the quotes starts no comment (Cmd_TokenizeString, cmd.c)"},
    {"#hash", Seen::kKeeps, "#hash", std::nullopt, notes::kOaNoMeaning},
    {"\xEE\x81\x81\xC3\xA9", Seen::kKeeps, ".....", std::nullopt, notes::kOaHighBytesAsDots},
    {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9",
     Seen::kKeeps, "...................................", std::nullopt, notes::kOaHighBytesAsDots},
    {"   ", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaNothingLeft},
    {"a\x0D"
     "b",
     Seen::kKeeps, "a", "a",
     "the config line ends at CR (Cbuf_Execute, cmd.c): the rest is a command of its own"},
    {"^^1x", Seen::kKeeps, "^^1x", std::nullopt, notes::kOaColourCodesKept},
    {"^7^7^7", Seen::kKeeps, "Nameless0", std::nullopt, notes::kOaColoursOnly},
    {"line\nfeed", Seen::kUnconfirmed, "", std::nullopt, notes::kLineFeed},
    {"^8Orange", Seen::kKeeps, "^8Orange", std::nullopt,
     "OpenArena's ClientCleanName keeps ^8, its orange, as the line Save Name writes has it"},
};

// DarkPlaces' client and darkplaces-server (Debian 0~20180908~beta1-5) with our QuakeC game
// (RunDarkPlaces): the same with utf8_enable 0 and 1.
inline constexpr EngineNameRow kDarkPlacesNames[] = {
    {"Plain", Seen::kKeeps, "Plain", std::nullopt, notes::kDpKept},
    // The colour studio's rainbow over 25 glyphs: a code of its own for nearly every glyph.
    {"^1Gl^xF40y^xF50p^xF60h^xF80w^xFA0ic^xFB0k^xFD0R^3a^xDF0i^xAF0nb^x7F0o^2w^x0D8N^x0CBa^x0ADme^"
     "x08FT^x46Fe^x65Fs^x74Ft^x80F!",
     Seen::kKeeps,
     "^1Gl^xF40y^xF50p^xF60h^xF80w^xFA0ic^xFB0k^xFD0R^3a^xDF0i^xAF0nb^x7F0o^2w^x0D8N^x0CBa^x0ADme^"
     "x08FT^x46Fe^x65Fs^x74Ft^x80F!^7",
     std::nullopt, notes::kDpAddsWhite},
    {"\x01\x02\x03"
     "ab",
     Seen::kKeeps,
     "^7\x01\x02\x03"
     "ab",
     std::nullopt,
     "Host_Name_f (host_cmd.c; SV_Name_f in sv_ccmds.c today) puts ^7 in front of a name that "
     "starts with byte 1 or 2"},
    {"a\x04\x05\x06\x07\x08\x09\x0B\x0C"
     "b",
     Seen::kKeeps,
     "a\x04\x05\x06\x07\x08\x09\x0B\x0C"
     "b",
     std::nullopt, notes::kDpBytesKept},
    {"x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy", Seen::kKeeps, "x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy",
     std::nullopt, notes::kDpBytesKept},
    {"quo\"te", Seen::kNoChange, "", "\"quo\"te\" //GWK G2 v4.26 // GWK G2 v4.26",
     "name with more arguments takes Cmd_Args, quotes and end mark too; CL_SetInfo (cl_main.c) "
     "sends no value holding \""},
    {"back\\slash", Seen::kKeeps, "back\\slash", std::nullopt,
     "sent as name \"back\\slash\": a \\ before a letter is no escape to the server's tokenizer "
     "(COM_ParseToken_Console)"},
    {"trail\\", Seen::kNoChange, "", "trail\" //GWK G2 v4.26 // GWK G2 v4.26",
     "\\\" escapes the closing quote (COM_ParseToken_Console, common.c): the variable runs to the "
     "line end, and CL_SetInfo sends no value holding \""},
    {"trail\\\\", Seen::kKeeps, "trail\"", "trail\\",
     "\\\\ is one \\ in the variable; CL_SetInfo sends name \"trail\\\", and the server reads \\\" "
     "as a quote"},
    {"semi;colon", Seen::kKeeps, "semi;colon", std::nullopt, notes::kDpKept},
    {"dollar$x", Seen::kKeeps, "dollar$x", std::nullopt, notes::kDpKept},
    {"$$y", Seen::kKeeps, "$y", "$y", "$$ is one $ (Cmd_PreprocessString, cmd.c)"},
    {"a$name", Seen::kKeeps, "a$name", std::nullopt, notes::kDpNoNameCvar},
    {"${name}x", Seen::kKeeps, "$namex", "$namex", notes::kDpNoNameCvar},
    {"50%off", Seen::kKeeps, "50%off", std::nullopt, notes::kDpKept},
    {"^1Red^7White", Seen::kKeeps, "^1Red^7White", std::nullopt, notes::kDpEndsInWhite},
    {"^1^2^3", Seen::kKeeps, "^1^2^3^7", std::nullopt, notes::kDpAddsWhite},
    {"Name^", Seen::kKeeps, "Name^^", std::nullopt,
     "a lone ^ at the end is an invalid colour code: Host_Name_f doubles it"},
    {"^xF00Red", Seen::kKeeps, "^xF00Red^7", std::nullopt, notes::kDpAddsWhite},
    {"&cf00red", Seen::kKeeps, "&cf00red", std::nullopt, notes::kDpKept},
    {"&rreset", Seen::kKeeps, "&rreset", std::nullopt, notes::kDpKept},
    {"del\x7F", Seen::kKeeps, "del\x7F", std::nullopt, notes::kDpBytesKept},
    {"\x80\x8D\x9F\xC0\xE9\xFE", Seen::kKeeps, "\x80\x8D\x9F\xC0\xE9\xFE", std::nullopt,
     notes::kDpBytesKept},
    {"\xA0nbsp", Seen::kKeeps, "\xA0nbsp", std::nullopt, notes::kDpBytesKept},
    {"nb\xA0sp", Seen::kKeeps, "nb\xA0sp", std::nullopt, notes::kDpBytesKept},
    {"\xFF\xFFyy", Seen::kKeeps, "\xFF\xFFyy", std::nullopt, notes::kDpBytesKept},
    {"   lead", Seen::kKeeps, "   lead", std::nullopt, notes::kDpKept},
    {"trail   ", Seen::kKeeps, "trail   ", std::nullopt, notes::kDpKept},
    {"a    b", Seen::kKeeps, "a    b", std::nullopt, notes::kDpKept},
    {"console", Seen::kKeeps, "console", std::nullopt, notes::kDpKept},
    {"Console", Seen::kKeeps, "Console", std::nullopt, notes::kDpKept},
    {"0123456789abcdefghijklmnopqrstuvwxyzABCD", Seen::kKeeps,
     "0123456789abcdefghijklmnopqrstuvwxyzABCD", std::nullopt, "kept: 127 bytes fit"},
    {"^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l^6m", Seen::kKeeps,
     "^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l^6m^7", std::nullopt, notes::kDpAddsWhite},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     Seen::kKeeps,
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     notes::kDpCut127},
    {"", Seen::kKeeps, "", std::nullopt, "an empty name stays empty"},
    {"//slashes", Seen::kKeeps, "//slashes", std::nullopt, notes::kDpKept},
    {"#hash", Seen::kKeeps, "#hash", std::nullopt, notes::kDpKept},
    {"\xEE\x81\x81\xC3\xA9", Seen::kKeeps, "\xEE\x81\x81\xC3\xA9", std::nullopt,
     notes::kDpBytesKept},
    {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9",
     Seen::kKeeps,
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3",
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3",
     notes::kDpCut127},
    {"   ", Seen::kKeeps, "   ", std::nullopt, notes::kDpKept},
    {"a\x0D"
     "b",
     Seen::kKeeps, "a", "a", "the config line ends at CR: the rest is a command of its own"},
    {"^^1x", Seen::kKeeps, "^^1x", std::nullopt, "^^ is an escaped ^: valid, nothing added"},
    {"^7^7^7", Seen::kKeeps, "^7^7^7", std::nullopt, notes::kDpEndsInWhite},
    {"line\nfeed", Seen::kUnconfirmed, "", std::nullopt, notes::kLineFeed},
    {"^8Half^9Grey^x37Cblue", Seen::kKeeps, "^8Half^9Grey^x37Cblue^7", std::nullopt,
     "^8, ^9 and ^xRGB as Save Name writes them: the client reads them back byte for byte; the "
     "last code is not ^7, so Host_Name_f adds one"},
    {"a\\\\b$$c", Seen::kKeeps, "a\\b$c", "a\\b$c",
     "Save Name doubles \\ and $: the console reads each pair as one; sent as name \"a\\b$c\", "
     "where \\b is no escape"},
};

// mvdsv 0.35 with ktx 1.42 (RunMvdsvKtx): our client sends the bytes as they are in the
// connect userinfo; there is no client variable.
inline constexpr EngineNameRow kMvdsvNames[] = {
    {"Plain", Seen::kKeeps, "Plain", std::nullopt, notes::kMvKept},
    {"\x01\x02\x03"
     "ab",
     Seen::kKeeps, "ab", std::nullopt, notes::kMvLowBytesDropped},
    {"a\x04\x05\x06\x07\x08\x09\x0B\x0C"
     "b",
     Seen::kKeeps, "ab", std::nullopt, notes::kMvLowBytesDropped},
    {"x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy", Seen::kKeeps, "x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy",
     std::nullopt, notes::kMvKept},
    {"quo\"te", Seen::kKeeps, "quo", std::nullopt,
     "our client puts the \" into the connect line raw, and the userinfo ends there "
     "(Cmd_TokenizeString); a QuakeWorld client refuses such a name before it sends it"},
    {"back\\slash", Seen::kKeeps, "back", std::nullopt,
     "a \\ inside the userinfo ends the value; a QuakeWorld client refuses such a name before it "
     "sends it"},
    {"trail\\", Seen::kRefused, "", std::nullopt, notes::kMvMalformed},
    {"trail\\\\", Seen::kRefused, "", std::nullopt, notes::kMvMalformed},
    {"semi;colon", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvUnnamed},
    {"dollar$x", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvUnnamed},
    {"$$y", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvUnnamed},
    {"a$name", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvUnnamed},
    {"${name}x", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvUnnamed},
    {"50%off", Seen::kKeeps, "50%off", std::nullopt, notes::kMvKept},
    {"^1Red^7White", Seen::kKeeps, "^1Red^7White", std::nullopt, notes::kMvKept},
    {"^1^2^3", Seen::kKeeps, "^1^2^3", std::nullopt, notes::kMvKept},
    {"Name^", Seen::kKeeps, "Name^", std::nullopt, notes::kMvKept},
    {"^xF00Red", Seen::kKeeps, "^xF00Red", std::nullopt, notes::kMvKept},
    {"&cf00red", Seen::kRefused, "", std::nullopt, notes::kMvAmpersand},
    {"&rreset", Seen::kRefused, "", std::nullopt, notes::kMvAmpersand},
    {"del\x7F", Seen::kKeeps, "del\x7F", std::nullopt, notes::kMvKept},
    {"\x80\x8D\x9F\xC0\xE9\xFE", Seen::kKeeps, "\x80\x8D\x9F\xC0\xE9\xFE", std::nullopt,
     notes::kMvKept},
    {"\xA0nbsp", Seen::kKeeps, "nbsp", std::nullopt, notes::kMvLeadingSpaces},
    {"nb\xA0sp", Seen::kKeeps, "nb\xA0sp", std::nullopt, notes::kMvKept},
    {"\xFF\xFFyy", Seen::kKeeps, "yy", std::nullopt,
     "MSG_ReadStringLine (common.c) skips byte 255 in the connect packet"},
    {"   lead", Seen::kKeeps, "lead", std::nullopt, notes::kMvLeadingSpaces},
    {"trail   ", Seen::kKeeps, "trail", std::nullopt,
     "SV_ExtractFromUserinfo drops trailing spaces"},
    {"a    b", Seen::kKeeps, "a    b", std::nullopt, notes::kMvKept},
    {"console", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvConsole},
    {"Console", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvConsole},
    {"0123456789abcdefghijklmnopqrstuvwxyzABCD", Seen::kKeeps, "0123456789abcdefghijklmnopqrstu",
     std::nullopt, notes::kMvCut31},
    {"^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l^6m", Seen::kKeeps, "^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^",
     std::nullopt, notes::kMvCut31},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     Seen::kKeeps, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", std::nullopt, notes::kMvCut31},
    {"", Seen::kRefused, "", std::nullopt, notes::kMvMalformed},
    {"//slashes", Seen::kKeeps, "//slashes", std::nullopt, notes::kMvKept},
    {"#hash", Seen::kKeeps, "unnamed", std::nullopt, notes::kMvUnnamed},
    {"\xEE\x81\x81\xC3\xA9", Seen::kKeeps, "\xEE\x81\x81\xC3\xA9", std::nullopt, notes::kMvKept},
    {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9",
     Seen::kKeeps,
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3",
     std::nullopt, notes::kMvCut31},
    {"   ", Seen::kKeeps, "unnamed", std::nullopt, "spaces only become unnamed"},
    {"a\x0D"
     "b",
     Seen::kKeeps, "unnamed", std::nullopt, notes::kMvUnnamed},
    {"^^1x", Seen::kKeeps, "^^1x", std::nullopt, notes::kMvKept},
    {"^7^7^7", Seen::kKeeps, "^7^7^7", std::nullopt, notes::kMvKept},
};

// Quakespasm 0.95.1 as client and dedicated server with our QuakeC game (RunQuakespasm).
inline constexpr EngineNameRow kQuakespasmNames[] = {
    {"Plain", Seen::kKeeps, "Plain", std::nullopt, notes::kQsKept},
    {"\x01\x02\x03"
     "ab",
     Seen::kKeeps,
     "\x01\x02\x03"
     "ab",
     std::nullopt, notes::kQsKept},
    {"a\x04\x05\x06\x07\x08\x09\x0B\x0C"
     "b",
     Seen::kKeeps,
     "a\x04\x05\x06\x07\x08\x09\x0B\x0C"
     "b",
     std::nullopt, notes::kQsKept},
    {"x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy", Seen::kKeeps, "x\x0E\x0F\x10\x11\x12\x1B\x1D\x1Fy",
     std::nullopt, notes::kQsKept},
    {"quo\"te", Seen::kKeeps, "\"quo\"te\" //GWK ", "\"quo\"te\" //GWK ",
     "name with more arguments takes Cmd_Args, quotes and end mark too; Host_Name_f cuts at 15 "
     "bytes"},
    {"back\\slash", Seen::kKeeps, "back\\slash", std::nullopt, notes::kQsKept},
    {"trail\\", Seen::kKeeps, "trail\\", std::nullopt, notes::kQsKept},
    {"trail\\\\", Seen::kKeeps, "trail\\\\", std::nullopt, notes::kQsKept},
    {"semi;colon", Seen::kKeeps, "semi;colon", std::nullopt, notes::kQsKept},
    {"dollar$x", Seen::kKeeps, "dollar$x", std::nullopt, notes::kQsKept},
    {"$$y", Seen::kKeeps, "$$y", std::nullopt, notes::kQsNoExpansion},
    {"a$name", Seen::kKeeps, "a$name", std::nullopt, notes::kQsNoExpansion},
    {"${name}x", Seen::kKeeps, "${name}x", std::nullopt, notes::kQsNoExpansion},
    {"50%off", Seen::kKeeps, "50%off", std::nullopt, notes::kQsKept},
    {"^1Red^7White", Seen::kKeeps, "^1Red^7White", std::nullopt, notes::kQsKept},
    {"^1^2^3", Seen::kKeeps, "^1^2^3", std::nullopt, notes::kQsKept},
    {"Name^", Seen::kKeeps, "Name^", std::nullopt, notes::kQsKept},
    {"^xF00Red", Seen::kKeeps, "^xF00Red", std::nullopt, notes::kQsKept},
    {"&cf00red", Seen::kKeeps, "&cf00red", std::nullopt, notes::kQsKept},
    {"&rreset", Seen::kKeeps, "&rreset", std::nullopt, notes::kQsKept},
    {"del\x7F", Seen::kKeeps, "del\x7F", std::nullopt, notes::kQsKept},
    {"\x80\x8D\x9F\xC0\xE9\xFE", Seen::kKeeps, "\x80\x8D\x9F\xC0\xE9\xFE", std::nullopt,
     notes::kQsKept},
    {"\xA0nbsp", Seen::kKeeps, "\xA0nbsp", std::nullopt, notes::kQsKept},
    {"nb\xA0sp", Seen::kKeeps, "nb\xA0sp", std::nullopt, notes::kQsKept},
    {"\xFF\xFFyy", Seen::kKeeps, "\xFF\xFFyy", std::nullopt, notes::kQsKept},
    {"   lead", Seen::kKeeps, "   lead", std::nullopt, notes::kQsKept},
    {"trail   ", Seen::kKeeps, "trail   ", std::nullopt, notes::kQsKept},
    {"a    b", Seen::kKeeps, "a    b", std::nullopt, notes::kQsKept},
    {"console", Seen::kKeeps, "console", std::nullopt, notes::kQsKept},
    {"Console", Seen::kKeeps, "Console", std::nullopt, notes::kQsKept},
    {"0123456789abcdefghijklmnopqrstuvwxyzABCD", Seen::kKeeps, "0123456789abcde", "0123456789abcde",
     notes::kQsCut15},
    {"^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l^6m", Seen::kKeeps, "^1a^2b^3c^4d^5e", "^1a^2b^3c^4d^5e",
     notes::kQsCut15},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     Seen::kKeeps, "xxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxx", notes::kQsCut15},
    {"", Seen::kKeeps, "", std::nullopt, notes::kQsKept},
    {"//slashes", Seen::kKeeps, "//slashes", std::nullopt, notes::kQsKept},
    {"#hash", Seen::kKeeps, "#hash", std::nullopt, notes::kQsKept},
    {"\xEE\x81\x81\xC3\xA9", Seen::kKeeps, "\xEE\x81\x81\xC3\xA9", std::nullopt, notes::kQsKept},
    {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
     "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9",
     Seen::kKeeps, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3",
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3", notes::kQsCut15},
    {"   ", Seen::kKeeps, "   ", std::nullopt, notes::kQsKept},
    {"a\x0D"
     "b",
     Seen::kKeeps,
     "a\x0D"
     "b",
     std::nullopt, "Quakespasm's command buffer ends a line at LF only: the CR stays in the name"},
    {"^^1x", Seen::kKeeps, "^^1x", std::nullopt, notes::kQsKept},
    {"^7^7^7", Seen::kKeeps, "^7^7^7", std::nullopt, notes::kQsKept},
    {"line\nfeed", Seen::kUnconfirmed, "", std::nullopt, notes::kLineFeed},
};

// The line Save Name writes for the bytes between the quotes, without its line ends.
inline std::string SavedNameCommand(std::string_view quoted) {
    std::string line(kNamePrefix);
    // Goes in as it is, without escaping, so the caller must pass the bytes in the form the config
    // line needs. A name with its own quote, such as quo"te, is meant to break the quoting here:
    // that is what its row measures.
    line += quoted;
    line += kNameSuffix;
    line += kSaveEndMark;
    line += kVersionMark;
    return line;
}

// Ties a row array to what a test needs to use it: a label, the engine to model, and whether the
// names belong in a config line. It holds only views, so a copy still points at the same rows.
struct EngineNameTable {
    const char* name;
    // The engine the name check models for this pair.
    Engine engine;
    // true: a row's name is the bytes between the quotes of the config line the client ran;
    // false: the bytes our own client put into the userinfo (the server's part alone).
    bool from_config;
    // Arrays of different lengths are different types; the span lets them share one field and
    // carries the length along, so adding a row to a table needs no count to be updated.
    std::span<const EngineNameRow> rows;
};

// Has to come after the row arrays it points to. Quakespasm stands for Engine::kNetQuake, and
// MvdsvKtx is the one entry that is not from a config line, so SavedNameCommand does not describe
// how its names were sent. The same input can have a different answer in each entry: $$y stays $$y
// in OpenArena and Quakespasm, becomes $y in DarkPlaces and unnamed in mvdsv. A name must
// therefore be looked up in the table of its own engine.
inline constexpr EngineNameTable kEngineNameTables[] = {
    {"OpenArena", Engine::kOpenArena, true, kOpenArenaNames},
    {"DarkPlaces", Engine::kDarkPlaces, true, kDarkPlacesNames},
    {"MvdsvKtx", Engine::kMvdsv, false, kMvdsvNames},
    {"Quakespasm", Engine::kNetQuake, true, kQuakespasmNames},
};

}  // namespace glyphwick::engines
