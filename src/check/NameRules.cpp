/*
 * Describes, as constant tables, what each group of engines does to a player name and which
 * engines belong to each mode, and works out length limits from the first table. A rule holds for
 * a set of engines, so the rules of one engine are found by scanning the whole table for rows
 * whose set contains it. LimitsOf makes that scan for every engine in a set and sorts the byte
 * limits it finds, and KeptBytes takes the smallest of them. EnginesOf leads from a mode to its
 * row, whose engine set is what those two functions take. The tables are fixed at compile time and
 * nothing here changes afterwards, so the functions can be called in any order.
 */
#include "check/NameRules.h"

#include <QtGlobal>
#include <algorithm>

namespace glyphwick {

namespace {

using E = Engine;
using K = RuleKind;

// The engines that have a kQuake3Cleaning row of their own. An engine added here also joins the
// line-end row, through kQuake3LineEngines, the row that turns bytes into dots, and the
// kQuake3Arena mode. It still needs its own cleaning or kKeepsBytes row, or LimitsOf reports no
// limit for it.
constexpr EngineSet kQuake3Engines = {E::kQuake3Arena, E::kIoquake3, E::kOpenArena};
// Every engine that reads a config line as Quake III does.
constexpr EngineSet kQuake3LineEngines = kQuake3Engines | EngineSet{E::kEtLegacy, E::kUrbanTerror};

// The bytes that fall outside 32-126 once bit 7 is cleared, and so are dropped. 0x8D & 0x7F is
// 0x0D, a control byte, and 0xFF & 0x7F is 127, so both are in the set; 0xC1 & 0x7F is 0x41, 'A',
// so it is not, and the rewriting row for 0xA0-0xFE covers it instead. The two sets must not
// overlap, or one byte would be reported both as dropped and as changed. Byte 0 is absent because
// the line-end rows handle it.
constexpr ByteSet kNotQuake2Ascii =
    ByteSet::Range(0x01, 0x1F) | ByteSet{0x7F} | ByteSet::Range(0x80, 0x9F) | ByteSet{0xFF};

// QT_TRANSLATE_NOOP only marks the text for translation and leaves the literal as it is. The
// lookup at run time needs the same context, "NameCheck", and exactly this wording, so a changed
// word here loses the existing translations until they are updated.
constexpr char kLineEndNote[] = QT_TRANSLATE_NOOP(
    "NameCheck",
    "ends the config line there: the name stops, and the rest of the line runs as a command");
// For engines where the name is a variable set to its first argument. The line name "quo"te" gives
// quo as the first argument, and the text after the second quote never reaches the name.
constexpr char kQuoteStopsNote[] =
    QT_TRANSLATE_NOOP("NameCheck", "ends the quoted name there: the name stops");
// Shared by the two mvdsv sequence rows, for "&c" and "&r"; there are two because a row holds one
// sequence. This is harsher than the other mvdsv rules: the player does not get in at all, while a
// name such as "console" is replaced by "unnamed" and the player still joins.
constexpr char kConnectRefusedNote[] =
    QT_TRANSLATE_NOOP("NameCheck", "the server refuses the connection (\"Invalid userinfo\")");
// For engines that fall back to the whole argument text when the quote splits the value into more
// than one argument. On NetQuake and DarkPlaces the line name "quo"te" has two arguments, so the
// name becomes the raw text "quo"te" with its quotes, and the length limit is applied after that.
constexpr char kQuoteTakesRestNote[] = QT_TRANSLATE_NOOP(
    "NameCheck",
    "ends the quoted name there, and the game takes the whole rest of the line, quotes and "
    "comment included, as the name");

// GCC 12 counts a member left to its default in a designated initializer as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr NameRule kRules[] = {
    // Where the quoted name ends. A line feed (or, where it ends a line, a carriage return or
    // NUL) ends the whole line, and what follows runs as a command of its own; a double quote
    // ends the quoted value, and what the game then makes of the rest depends on whether its
    // "name" is a console variable or a command of its own.
    {.engines = kQuake3LineEngines, .kind = K::kBreaksLine, .severity = Severity::kError,
     .bytes = {0x00, 0x0A, 0x0D}, .note = kLineEndNote,
     .source = "ioquake3 qcommon/cmd.c Cbuf_Execute (a line ends at LF or CR); measured: "
               "ioq3ded +exec +writeconfig"},
    {.engines = {E::kQuake3Arena, E::kEtLegacy, E::kUrbanTerror}, .kind = K::kBreaksLine,
     .severity = Severity::kError, .bytes = {'"'}, .note = kQuoteStopsNote,
     .source = "Quake III qcommon/cmd.c Cmd_TokenizeString (a quoted value ends at '\"') and "
               "cvar.c Cvar_Command (sets the first argument)"},
    {.engines = {E::kIoquake3, E::kOpenArena}, .kind = K::kBreaksLine,
     .severity = Severity::kError, .bytes = {'"'}, .note = kQuoteTakesRestNote,
     .source = "ioquake3 qcommon/cvar.c Cvar_Command (sets the variable to Cmd_Args, the "
               "arguments joined by one space); engine run: EngineNamesTest OpenArena, row "
               "quo\"te"},
    {.engines = {E::kDarkPlaces}, .kind = K::kBreaksLine, .severity = Severity::kError,
     .bytes = {0x00, 0x0A, 0x0D}, .note = kLineEndNote,
     .source = "DarkPlaces cmd.c Cmd_TokenizeString (a line ends at LF or CR); measured: "
               "darkplaces-server +exec +name"},
    {.engines = {E::kDarkPlaces, E::kNetQuake, E::kHexen2}, .kind = K::kBreaksLine,
     .severity = Severity::kError, .bytes = {'"'}, .note = kQuoteTakesRestNote,
     .source = "WinQuake host_cmd.c Host_Name_f (more than one argument: the name is "
               "Cmd_Args); measured: darkplaces-server +exec +name"},
    {.engines = {E::kNetQuake, E::kQuakeWorld, E::kHexen2, E::kQuake2}, .kind = K::kBreaksLine,
     .severity = Severity::kError, .bytes = {0x00, 0x0A}, .note = kLineEndNote,
     .source = "WinQuake and Quake II cmd.c Cbuf_Execute (a line ends at LF only; CR stays in "
               "a quoted value)"},
    {.engines = {E::kQuakeWorld, E::kQuake2}, .kind = K::kBreaksLine,
     .severity = Severity::kError, .bytes = {'"'}, .note = kQuoteStopsNote,
     .source = "QuakeWorld and Quake II cmd.c COM_Parse (a quoted value ends at '\"'), cvar.c "
               "Cvar_Command (sets the first argument)"},
    {.engines = {E::kEzQuake, E::kYamagiQuake2}, .kind = K::kBreaksLine,
     .severity = Severity::kError, .bytes = {0x00, 0x0A}, .note = kLineEndNote,
     .source = "measured: ezQuake 3.6.1 and Yamagi Quake II 8.20, +exec +name"},
    {.engines = {E::kEzQuake, E::kYamagiQuake2}, .kind = K::kBreaksLine,
     .severity = Severity::kError, .bytes = {'"'}, .note = kQuoteStopsNote,
     .source = "measured: ezQuake 3.6.1 and Yamagi Quake II 8.20, +exec +name"},

    // Names refused whole.
    {.engines = {E::kQuake3Arena, E::kIoquake3}, .kind = K::kRefusesName,
     .severity = Severity::kError, .bytes = {'\\', ';'},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client leaves the name out of its userinfo, and the game calls the player "
             "\"UnnamedPlayer\""),
     .source = "Quake III q_shared.c Info_SetValueForKey, game g_client.c ClientCleanName; "
               "measured: ioq3ded with ioquake3's baseq3 game, addbot"},
    {.engines = {E::kOpenArena}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\', ';'},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client leaves the name out of its userinfo, and the game calls the player "
             "\"Nameless\" and a number"),
     .source = "OpenArena 0.8.8 game g_client.c ClientCleanName; measured: ioq3ded with "
               "openarena-server, addbot"},
    {.engines = {E::kEtLegacy}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\', ';'},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client leaves the name out of its userinfo"),
     .source = "etlegacy src/qcommon/q_shared.c Info_SetValueForKey (refuses a value holding "
               "'\\', ';' or '\"')"},
    {.engines = {E::kUrbanTerror}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\', ';'},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client leaves the name out of its userinfo"),
     .source = "ioq3-for-UrbanTerror-4 code/qcommon/q_shared.c Info_SetValueForKey (refuses a "
               "value holding '\\', ';' or '\"')"},
    {.engines = {E::kIoquake3Servers}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = ByteSet::Range(0x01, 0x1F) | ByteSet::Range(0x7F, 0xFF),
     .note = QT_TRANSLATE_NOOP("NameCheck", "the server drops a player whose name holds a byte outside 32-126"),
     .source = "ioquake3 server userinfo check of late 2025 (not in Debian 12's 2022 build)"},
    {.engines = {E::kQuakeWorld}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\'}, .note = QT_TRANSLATE_NOOP("NameCheck", "the client refuses the name and keeps the one before"),
     .source = "QuakeWorld client common.c Info_SetValueForStarKey"},
    {.engines = {E::kEzQuake}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\'}, .note = QT_TRANSLATE_NOOP("NameCheck", "the client refuses the name and keeps the one before"),
     .source = "measured: ezQuake 3.6.1 +userinfo"},
    {.engines = {E::kEzQuake}, .kind = K::kRefusesSequence, .severity = Severity::kError,
     .sequence = "&c", .note = QT_TRANSLATE_NOOP("NameCheck", "the client refuses the name and keeps the one before"),
     .source = "measured: ezQuake 3.6.1 +userinfo"},
    {.engines = {E::kEzQuake}, .kind = K::kRefusesSequence, .severity = Severity::kError,
     .sequence = "&r", .note = QT_TRANSLATE_NOOP("NameCheck", "the client refuses the name and keeps the one before"),
     .source = "measured: ezQuake 3.6.1 +userinfo"},
    {.engines = {E::kMvdsv}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\', '$', '#', '"', ';', 0x0D, 0x0A},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the server calls the player \"unnamed\""),
     .source = "mvdsv SV_ExtractFromUserinfo"},
    {.engines = {E::kMvdsv}, .kind = K::kRefusesSequence, .severity = Severity::kError,
     .sequence = "&c", .note = kConnectRefusedNote,
     .source = "mvdsv sv_main.c ValidateUserInfo; engine run: EngineNamesTest MvdsvKtx, row "
               "&cf00red"},
    {.engines = {E::kMvdsv}, .kind = K::kRefusesSequence, .severity = Severity::kError,
     .sequence = "&r", .note = kConnectRefusedNote,
     .source = "mvdsv sv_main.c ValidateUserInfo; engine run: EngineNamesTest MvdsvKtx, row "
               "&rreset"},
    {.engines = {E::kMvdsv}, .kind = K::kReplacesWord, .severity = Severity::kError,
     .sequence = "console",
     .note = QT_TRANSLATE_NOOP("NameCheck", "the server calls a player named \"console\" \"unnamed\""),
     .source = "mvdsv sv_main.c SV_ExtractFromUserinfo; engine run: EngineNamesTest MvdsvKtx, "
               "rows console and Console"},
    {.engines = {E::kQuake2}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\'}, .note = QT_TRANSLATE_NOOP("NameCheck", "the client leaves the name out of its userinfo"),
     .source = "Quake II q_shared.c Info_SetValueForKey"},
    {.engines = {E::kQuake2}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {';'}, .note = QT_TRANSLATE_NOOP("NameCheck", "the game replaces the userinfo and calls the player \"badinfo\""),
     .source = "Quake II game p_client.c ClientUserinfoChanged (Info_Validate)"},
    {.engines = {E::kYamagiQuake2}, .kind = K::kRefusesName, .severity = Severity::kError,
     .bytes = {'\\', ';'},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client refuses the name (\"invalid info cvar value\") and keeps the one before"),
     .source = "measured: Yamagi Quake II 8.20 +exec +name"},

    // Bytes left out or changed.
    {.engines = {E::kQuakeWorld}, .kind = K::kDropsBytes, .bytes = ByteSet::Range(0x01, 0x0D),
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client leaves bytes 1-13 out of the name"),
     .source = "QuakeWorld client common.c Info_SetValueForStarKey (keeps bytes above 13)"},
    {.engines = {E::kEzQuake}, .kind = K::kDropsBytes, .bytes = ByteSet::Range(0x01, 0x0D),
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client leaves bytes 1-13 out of the name"),
     .source = "measured: ezQuake 3.6.1 +userinfo"},
    {.engines = {E::kEzQuake}, .kind = K::kEzQuakeEscapes,
     .source = "measured: ezQuake 3.6.1 +userinfo"},
    {.engines = {E::kQuake2, E::kYamagiQuake2}, .kind = K::kDropsBytes,
     .bytes = kNotQuake2Ascii,
     .note = QT_TRANSLATE_NOOP("NameCheck", "other players do not get these glyphs: only bytes 32-126 reach them"),
     .source = "Quake II q_shared.c Info_SetValueForKey (c &= 127, keeps 32-126)"},
    {.engines = {E::kQuake2, E::kYamagiQuake2}, .kind = K::kRewritesBytes,
     .bytes = ByteSet::Range(0xA0, 0xFE),
     .note = QT_TRANSLATE_NOOP("NameCheck", "other players see the plain glyphs 32-126 (bit 7 is cleared)"),
     .source = "Quake II q_shared.c Info_SetValueForKey (c &= 127, keeps 32-126)"},
    {.engines = {E::kMvdsv}, .kind = K::kDropsBytes,
     .bytes = ByteSet::Range(0x01, 0x0C) | ByteSet{0xFF},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the server leaves bytes 1-12 and 255 out of the name"),
     .source = "mvdsv common.c MSG_ReadStringLine (skips 255; where 1-12 go is measured only); "
               "engine run: EngineNamesTest MvdsvKtx, rows \\x01\\x02\\x03ab and \\xFF\\xFFyy"},
    {.engines = {E::kMvdsv}, .kind = K::kDropsLeading, .bytes = {0x20, 0xA0},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the server leaves out spaces, also those with bit 7 set, at the start of a name"),
     .source = "mvdsv sv_main.c SV_ExtractFromUserinfo; engine run: EngineNamesTest MvdsvKtx, "
               "rows \\xA0nbsp and '   lead'"},
    {.engines = kQuake3Engines | EngineSet{E::kEtLegacy, E::kUrbanTerror},
     .kind = K::kRewritesBytes, .bytes = ByteSet::Range(0x80, 0xFF) | ByteSet{'%'},
     .note = QT_TRANSLATE_NOOP("NameCheck", "the client sends these as \".\": the other players see a dot"),
     .source = "ioquake3 qcommon/msg.c MSG_WriteString (bytes above 127 and '%' become '.'), "
               "ET: Legacy q_shared.c Q_SafeNetString; engine run: EngineNamesTest OpenArena, "
               "rows 50%off and \\x80\\x8D\\x9F\\xC0\\xE9\\xFE"},
    {.engines = {E::kDarkPlaces}, .kind = K::kDollarExpansion,
     .source = "DarkPlaces cmd.c Cmd_PreprocessString; measured: darkplaces-server +exec "
               "+name; engine run: EngineNamesTest DarkPlaces, rows $$y and ${name}x"},
    {.engines = {E::kDarkPlaces}, .kind = K::kBackslashEscapes,
     .source = "DarkPlaces common.c COM_ParseToken_Console; measured: darkplaces-server +exec "
               "+name"},
    {.engines = {E::kDarkPlaces}, .kind = K::kSentQuoted,
     .source = "DarkPlaces cl_main.c CL_SetInfo (sends name \"value\"), read by the server's "
               "COM_ParseToken_Console (common.c); engine run: EngineNamesTest DarkPlaces, row "
               "trail\\\\"},

    // Length.
    {.engines = {E::kNetQuake}, .kind = K::kKeepsBytes, .limit = 15,
     .note = QT_TRANSLATE_NOOP("NameCheck", "the game keeps the first 15 bytes of a name"),
     .source = "WinQuake host_cmd.c Host_Name_f (newName[15] = 0)"},
    {.engines = {E::kQuakeWorld, E::kMvdsv}, .kind = K::kKeepsBytes, .limit = 31,
     .note = QT_TRANSLATE_NOOP("NameCheck", "the server keeps the first 31 bytes of a name"),
     .source = "QuakeWorld server sv_main.c SV_ExtractFromUserinfo (name[32])"},
    {.engines = {E::kQuake2, E::kYamagiQuake2}, .kind = K::kKeepsBytes, .limit = 15,
     .note = QT_TRANSLATE_NOOP("NameCheck", "the game keeps the first 15 bytes of a name"),
     .source = "Quake II game p_client.c ClientUserinfoChanged (netname[16])"},
    {.engines = {E::kDarkPlaces}, .kind = K::kKeepsBytes, .limit = 127,
     .note = QT_TRANSLATE_NOOP("NameCheck", "the game keeps the first 127 bytes of a name, colour codes included"),
     .source = "DarkPlaces cl_cmd.c CL_Name_f (MAX_SCOREBOARDNAME 128); measured: "
               "darkplaces-server +exec +name"},
    {.engines = {E::kEtLegacy}, .kind = K::kKeepsBytes, .limit = 35,
     .note = QT_TRANSLATE_NOOP("NameCheck", "the game keeps the first 35 bytes of a name, colour codes included"),
     .source = "etlegacy src/game/g_client.c ClientCleanName (MAX_NETNAME 36, g_local.h)"},
    {.engines = {E::kHexen2}, .kind = K::kKeepsBytes, .limit = 15,
     .note = QT_TRANSLATE_NOOP("NameCheck", "the game keeps the first 15 bytes of a name"),
     .source = "Hexen II host_cmd.c Host_Name_f (newName[15] = 0)"},
    {.engines = {E::kHexen2}, .kind = K::kCutAtByte, .bytes = {'{'}, .limit = 15,
     .note = QT_TRANSLATE_NOOP("NameCheck", "the game ends the name at the first brace"),
     .source = "Hexen II host_cmd.c Host_Name_f (strchr '{')"},

    // What the Quake III games make of the rest.
    {.engines = {E::kQuake3Arena}, .kind = K::kQuake3Cleaning,
     .cleaner = Quake3Cleaner::kQuake3Arena132,
     .source = "Quake III Arena 1.32 game g_client.c ClientCleanName (MAX_NETNAME 36)"},
    {.engines = {E::kIoquake3}, .kind = K::kQuake3Cleaning, .cleaner = Quake3Cleaner::kIoquake3,
     .source = "ioquake3 game g_client.c ClientCleanName; measured: ioq3ded with ioquake3's "
               "baseq3 game, addbot"},
    {.engines = {E::kOpenArena}, .kind = K::kQuake3Cleaning,
     .cleaner = Quake3Cleaner::kOpenArena,
     .source = "OpenArena 0.8.8 game g_client.c ClientCleanName; measured: ioq3ded with "
               "openarena-server, addbot"},
};
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

// Gives a view of the table, not a copy; the table is static, so the view stays valid for the
// whole run. Rows are grouped by effect and not by engine, so a reader has to test the engine set
// of each row. Some rows, such as kDollarExpansion, carry no note or bytes, and their kind alone
// says what happens.
std::span<const NameRule> NameRules() {
    return kRules;
}

// Gives one entry for each engine of the set that has a length limit, smallest first. For the
// engines of the kQuakeWorld mode that is NetQuake with 15, QuakeWorld and mvdsv with 31 each, and
// DarkPlaces with 127; ezQuake is in the set but has no length row, so it gets no entry. An empty
// set gives an empty list.
std::vector<NameLimit> LimitsOf(EngineSet engines) {
    std::vector<NameLimit> limits;
    // Counting through the enum needs the Engine values to run from 0 to kEngineCount - 1 without
    // gaps. It also puts the entries in enum order before the sort.
    for (int e = 0; e < kEngineCount; ++e) {
        const auto engine = static_cast<Engine>(e);
        if (!engines.Contains(engine)) {
            continue;
        }
        // 0 stands for "no limit found yet", which is why a real limit has to be above 0.
        int bytes = 0;
        // The scan does not stop at the first match: an engine may have several limiting rows, and
        // the tightest one counts.
        for (const NameRule& rule : kRules) {
            if (!rule.engines.Contains(engine)) {
                continue;
            }
            int limit = 0;
            // Only these two kinds count as a length limit. Hexen II's kCutAtByte row also sets a
            // limit of 15, but it is not read here; the engine's 15 comes from its kKeepsBytes
            // row. A new kind of rule that shortens names needs its own branch here, or its limit
            // goes unreported.
            if (rule.kind == RuleKind::kKeepsBytes) {
                limit = rule.limit;
            } else if (rule.kind == RuleKind::kQuake3Cleaning) {
                // Cleaning rows leave their limit field unset, as the cap belongs to the cleaner's
                // result type and is the same for all the cleaners.
                limit = CleanedName::kMaxBytes;
            }
            // Keeps the minimum: with rows of 31 and then 15, bytes goes from 0 to 31 to 15, and a
            // later 35 would change nothing.
            if (limit > 0 && (bytes == 0 || limit < bytes)) {
                bytes = limit;
            }
        }
        // An engine without a limit is left out and not listed with 0, since a 0 would sort to the
        // front and KeptBytes would return it as the smallest limit.
        if (bytes > 0) {
            limits.push_back({engine, bytes});
        }
    }
    // The stable sort keeps engines with equal limits in enum order, so the same set always gives
    // the same list.
    std::stable_sort(limits.begin(), limits.end(),
                     [](const NameLimit& a, const NameLimit& b) { return a.bytes < b.bytes; });
    return limits;
}

// The longest name, in bytes, that no engine of the set cuts for its length. For NetQuake and
// DarkPlaces together it is 15, because the stricter engine decides. nullopt means that the table
// knows no limit, as for a set of only kUrbanTerror or an empty set; it does not mean a limit of
// zero. Engines without a limit do not affect the result when others in the set have one.
std::optional<int> KeptBytes(EngineSet engines) {
    const std::vector<NameLimit> limits = LimitsOf(engines);
    if (limits.empty()) {
        return std::nullopt;
    }
    // The first entry is the smallest only because LimitsOf sorts in ascending order.
    return limits.front().bytes;
}

namespace {

// One row for each mode, at the index equal to its ModeItem value, since EnginesOf looks rows up
// by position. The size comes from kModeItems, so a row too many does not compile. An empty engine
// set is a valid entry: LimitsOf then returns nothing and KeptBytes returns nullopt.
constexpr std::array<ModeEngines, kModeItems.size()> kModeEngines = {{
    {ModeItem::kQuakeWorld,
     false,
     {E::kNetQuake, E::kDarkPlaces, E::kQuakeWorld, E::kMvdsv, E::kEzQuake}},
    {ModeItem::kQuakeWorldMod, true, {}},
    {ModeItem::kQuake2, false, {E::kQuake2, E::kYamagiQuake2}},
    // The RivCTF and Viking server mods decode the hexadecimal name themselves; nothing is
    // known of what they keep.
    {ModeItem::kRivCtfVikingServerMod, false, {}},
    {ModeItem::kHexen2, false, {E::kHexen2}},
    {ModeItem::kHexen2Mod, true, {}},
    {ModeItem::kIcq, false, {}},
    {ModeItem::kQuake3Arena, false, kQuake3Engines | EngineSet{E::kIoquake3Servers}},
    {ModeItem::kStarCraft, false, {}},
    {ModeItem::kUnrealTournament, false, {}},
    {ModeItem::kOpenArena, false, {E::kOpenArena}},
    {ModeItem::kIoquake3, false, {E::kIoquake3, E::kIoquake3Servers}},
    {ModeItem::kDarkPlaces, false, {E::kDarkPlaces}},
    {ModeItem::kEtLegacy, false, {E::kEtLegacy}},
    {ModeItem::kUrbanTerror, false, {E::kUrbanTerror}},
}};

// Compares the item stored in each row with the row's index. With the rows for kQuakeWorldMod and
// kQuake2 swapped, index 1 would hold the value 2 and the result would be false. A row left out in
// the middle shifts the later ones and is caught the same way.
constexpr bool ListedInEnumOrder() {
    for (std::size_t i = 0; i < kModeEngines.size(); ++i) {
        if (static_cast<std::size_t>(kModeEngines[i].item) != i) {
            return false;
        }
    }
    return true;
}
// Stops the build when the order is wrong; otherwise EnginesOf would quietly return another mode's
// engines. A new ModeItem therefore needs its row at the matching place in the table.
static_assert(ListedInEnumOrder(), "kModeEngines must list the items in the order of ModeItem");

}  // namespace

// A direct lookup that relies on the order checked above. The item must be one of the listed
// modes, as its value is used as the index unchanged. The reference points into the static table,
// so it may be kept.
const ModeEngines& EnginesOf(ModeItem item) {
    return kModeEngines[static_cast<std::size_t>(item)];
}

}  // namespace glyphwick
