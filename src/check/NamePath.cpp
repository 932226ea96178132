#include "check/NamePath.h"

#include <algorithm>
#include <array>
#include <vector>

#include "check/Quake3NameCleaner.h"

namespace glyphwick {

namespace {

struct Command {
    std::vector<std::string> argv;
    std::string args;  // everything after the command's name, as the engine's Cmd_Args gives it
};

std::string Joined(const std::vector<std::string>& argv) {
    std::string out;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        if (i > 1) {
            out += ' ';
        }
        out += argv[i];
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Quake III (ioquake3 qcommon/cmd.c, id's 1.32 the same)

// Cbuf_Execute: a command ends at CR, LF or NUL, or at a ';' outside quotes and comments.
std::string_view Quake3FirstCommand(std::string_view line) {
    bool quoted = false;
    bool comment = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\n' || c == '\r' || c == '\0') {
            return line.substr(0, i);
        }
        if (c == '"') {
            quoted = !quoted;
        }
        if (!quoted) {
            if (!comment && c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
                comment = true;
            }
            if (!comment && c == ';') {
                return line.substr(0, i);
            }
        }
    }
    return line;
}

// Cmd_TokenizeString: compares plain (signed) chars, so bytes from 0x80 up outside quotes are
// white space to it.
bool Quake3Space(char c) {
    return static_cast<signed char>(c) <= ' ';
}

Command Quake3Tokens(std::string_view text) {
    Command command;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto at = [&](std::size_t k) { return k < n ? text[k] : '\0'; };
    while (true) {
        while (i < n && Quake3Space(text[i])) {
            ++i;
        }
        if (i >= n || (text[i] == '/' && at(i + 1) == '/')) {
            break;
        }
        if (text[i] == '/' && at(i + 1) == '*') {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) {
                break;
            }
            i = end + 2;
            continue;
        }
        if (text[i] == '"') {
            const std::size_t start = ++i;
            while (i < n && text[i] != '"') {
                ++i;
            }
            command.argv.emplace_back(text.substr(start, i - start));
            if (i < n) {
                ++i;
            }
            continue;
        }
        const std::size_t start = i;
        while (i < n && !Quake3Space(text[i]) && text[i] != '"' &&
               !(text[i] == '/' && (at(i + 1) == '/' || at(i + 1) == '*'))) {
            ++i;
        }
        command.argv.emplace_back(text.substr(start, i - start));
    }
    command.args = Joined(command.argv);
    return command;
}

// MSG_WriteString (qcommon/msg.c): the userinfo goes to the server with every byte above 127
// and every '%' written as '.'.
std::string Quake3Wire(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) > 127 || c == '%') {
            c = '.';
        }
    }
    return out;
}

NamePath Quake3Server(Quake3Cleaner cleaner, std::string_view sent, int slot) {
    std::vector<CleanFate> fates(sent.size());
    const CleanedName cleaned = CleanQuake3Name(cleaner, sent, fates);
    NamePath path;
    path.server = std::string(cleaned.Name());
    if (!cleaned.replacement.empty() && cleaner == Quake3Cleaner::kOpenArena) {
        path.server += std::to_string(slot);
    }
    return path;
}

std::optional<NamePath> Quake3Line(Quake3Cleaner cleaner, bool takes_args, std::string_view line,
                                   int slot) {
    const Command command = Quake3Tokens(Quake3FirstCommand(line));
    NamePath path;
    if (command.argv.size() < 2) {
        path.fate = NamePath::Fate::kNotSent;
        return path;
    }
    // ioquake3's cvar.c Cvar_Command sets a variable to all its arguments; id's 1.32 to the
    // first.
    const std::string value = takes_args ? command.args : command.argv[1];
    // Info_SetValueForKey (q_shared.c) leaves a value holding '\\', ';' or '"' out of the
    // userinfo, which the client builds afresh: the server gets no name at all.
    const bool left_out = value.find_first_of("\\;\"") != std::string::npos;
    NamePath server = Quake3Server(cleaner, left_out ? std::string() : Quake3Wire(value), slot);
    server.client = value;
    return server;
}

// ---------------------------------------------------------------------------------------------
// DarkPlaces (cmd.c, common.c, host_cmd.c; sv_ccmds.c SV_Name_f today)

bool DarkPlacesSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// Cbuf_Execute: a command ends at CR or LF, or at a ';' outside quotes and comments; inside
// quotes "\\" and "\"" are skipped as a pair.
std::string_view DarkPlacesFirstCommand(std::string_view line) {
    bool quoted = false;
    bool comment = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\r' || c == '\n' || c == '\0') {
            return line.substr(0, i);
        }
        if (comment) {
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        }
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                ++i;
            }
        } else {
            if (c == '/' && i + 1 < line.size() && line[i + 1] == '/' &&
                (i == 0 || DarkPlacesSpace(line[i - 1]))) {
                comment = true;
            }
            if (c == ';') {
                return line.substr(0, i);
            }
        }
    }
    return line;
}

// Cmd_PreprocessString: "$$" is one '$'; "$name" and "${name}" are a setting's value. The
// model knows no settings: "$name" stays, and "${name}" loses its braces as the engine does
// when there is no such setting.
std::string DarkPlacesExpand(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        if (text[i + 1] == '$') {
            out += '$';
            ++i;
        } else if (text[i + 1] == '{') {
            const std::size_t close = text.find('}', i + 2);
            if (close == std::string_view::npos) {
                out += text[i];
                continue;
            }
            out += '$';
            out.append(text.substr(i + 2, close - i - 2));
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

// COM_ParseToken_Console: inside quotes "\\" is one '\\' and "\"" a quote in the value.
Command DarkPlacesTokens(std::string_view text) {
    Command command;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool args_set = false;
    while (true) {
        while (i < n && DarkPlacesSpace(text[i])) {
            ++i;
        }
        if (command.argv.size() == 1 && !args_set) {
            command.args = std::string(text.substr(i));
            args_set = true;
        }
        if (i >= n || (text[i] == '/' && i + 1 < n && text[i + 1] == '/')) {
            break;
        }
        std::string token;
        if (text[i] == '"') {
            ++i;
            while (i < n && text[i] != '"') {
                if (text[i] == '\\' && i + 1 < n && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    ++i;
                }
                token += text[i++];
            }
            if (i < n) {
                ++i;
            }
        } else {
            while (i < n && !DarkPlacesSpace(text[i])) {
                token += text[i++];
            }
        }
        command.argv.push_back(std::move(token));
    }
    return command;
}

constexpr std::size_t kDarkPlacesNameBytes = 127;  // client_t name[128]

std::string DarkPlacesNameArgument(const Command& command) {
    std::string name = command.argv.size() == 2 ? command.argv[1] : command.args;
    if (name.size() > kDarkPlacesNameBytes) {
        name.resize(kDarkPlacesNameBytes);
    }
    return name;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What Host_Name_f (SV_Name_f) does to the name the server got.
std::string DarkPlacesServerFixes(std::string name) {
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
    // Bytes 1 and 2 would colour the chat area: the name gets ^7 in front.
    if (!name.empty() && (name[0] == 1 || name[0] == 2)) {
        name.insert(0, "^7");
        if (name.size() > kDarkPlacesNameBytes) {
            name.resize(kDarkPlacesNameBytes);
        }
    }
    // u8_COM_StringLengthNoColors: a lone '^' at the very end makes the colours invalid; the
    // engine doubles it, or drops it where there is no room.
    bool valid = true;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '^') {
            continue;
        }
        if (i + 1 == name.size()) {
            valid = false;
        } else if (name[i + 1] == '^' || (name[i + 1] >= '0' && name[i + 1] <= '9')) {
            ++i;
        } else if (name[i + 1] == 'x' && i + 4 < name.size() && IsHexDigit(name[i + 2]) &&
                   IsHexDigit(name[i + 3]) && IsHexDigit(name[i + 4])) {
            i += 4;
        }
    }
    if (!valid) {
        if (name.size() < kDarkPlacesNameBytes) {
            name += '^';
        } else {
            name.pop_back();
        }
    }
    // A name whose last colour code is not ^7 gets ^7 at its end, so that what follows it in
    // a message is white.
    std::ptrdiff_t last = -1;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] != '^') {
            continue;
        }
        const char next = name[i + 1];
        if (next >= '0' && next <= '9') {
            last = next == '7' ? -1 : static_cast<std::ptrdiff_t>(i);
            ++i;
        } else if (next == 'x' && i + 4 < name.size() && IsHexDigit(name[i + 2]) &&
                   IsHexDigit(name[i + 3]) && IsHexDigit(name[i + 4])) {
            last = static_cast<std::ptrdiff_t>(i);
            i += 4;
        } else if (next == '^') {
            ++i;
        }
    }
    if (last >= 0 && name.size() < kDarkPlacesNameBytes - 1) {
        name += "^7";
    }
    return name;
}

NamePath DarkPlacesServer(std::string_view sent) {
    NamePath path;
    // CL_SetInfo sends the value as name "<value>", which the server's tokenizer reads with
    // its escapes.
    const std::string command = "name \"" + std::string(sent) + "\"";
    path.server = DarkPlacesServerFixes(DarkPlacesNameArgument(DarkPlacesTokens(command)));
    return path;
}

NamePath DarkPlacesLine(std::string_view line) {
    const Command command = DarkPlacesTokens(DarkPlacesExpand(DarkPlacesFirstCommand(line)));
    NamePath path;
    if (command.argv.size() < 2) {
        path.fate = NamePath::Fate::kNotSent;
        return path;
    }
    const std::string value = DarkPlacesNameArgument(command);
    // CL_SetInfo (cl_main.c) sends no value holding a quote, CR or LF.
    if (value.find_first_of("\"\r\n") != std::string::npos) {
        path.fate = NamePath::Fate::kNotSent;
        path.client = value;
        return path;
    }
    path = DarkPlacesServer(value);
    path.client = value;
    return path;
}

// ---------------------------------------------------------------------------------------------
// NetQuake (WinQuake and Quakespasm cmd.c, common.c COM_Parse, host_cmd.c Host_Name_f)

// Cbuf_Execute: a command ends at LF, or at a ';' outside quotes. A CR stays.
std::string_view NetQuakeFirstCommand(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\n' || line[i] == '\0') {
            return line.substr(0, i);
        }
        if (line[i] == '"') {
            quoted = !quoted;
        }
        if (!quoted && line[i] == ';') {
            return line.substr(0, i);
        }
    }
    return line;
}

bool NetQuakeSpace(char c) {
    return static_cast<signed char>(c) <= ' ';
}

Command NetQuakeTokens(std::string_view text) {
    constexpr std::string_view kSingles = "{})(':";
    Command command;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        while (i < n && NetQuakeSpace(text[i]) && text[i] != '\n') {
            ++i;
        }
        if (command.argv.size() == 1 && command.args.empty()) {
            command.args = std::string(text.substr(i));
        }
        if (i >= n) {
            break;
        }
        if (text[i] == '/' && i + 1 < n && text[i + 1] == '/') {
            break;
        }
        if (text[i] == '"') {
            const std::size_t start = ++i;
            while (i < n && text[i] != '"') {
                ++i;
            }
            command.argv.emplace_back(text.substr(start, i - start));
            if (i < n) {
                ++i;
            }
            continue;
        }
        if (kSingles.find(text[i]) != std::string_view::npos) {
            command.argv.emplace_back(text.substr(i, 1));
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < n && !NetQuakeSpace(text[i]) &&
               kSingles.find(text[i]) == std::string_view::npos) {
            ++i;
        }
        command.argv.emplace_back(text.substr(start, i - start));
    }
    return command;
}

NamePath NetQuakeLine(std::string_view line) {
    const Command command = NetQuakeTokens(NetQuakeFirstCommand(line));
    NamePath path;
    if (command.argv.size() < 2) {
        path.fate = NamePath::Fate::kNotSent;
        return path;
    }
    // Host_Name_f: one argument is the name, more are Cmd_Args; newName[15] = 0. The client
    // forwards the same command, and the server reads it the same way.
    std::string name = command.argv.size() == 2 ? command.argv[1] : command.args;
    if (name.size() > 15) {
        name.resize(15);
    }
    path.client = name;
    path.server = name;
    return path;
}

// ---------------------------------------------------------------------------------------------
// QuakeWorld client (common.c Info_SetValueForStarKey) and mvdsv (sv_main.c)

NamePath MvdsvServer(std::string_view sent) {
    NamePath path;
    std::string name;
    for (const char c : sent) {
        const auto b = static_cast<unsigned char>(c);
        // The connect line's quoted userinfo ends at a quote.
        if (c == '"') {
            break;
        }
        // MSG_ReadStringLine skips byte 255; bytes 1-12 never reach the name (measured).
        if (b == 0xFF || (b >= 0x01 && b <= 0x0C)) {
            continue;
        }
        name += c;
    }
    // A '\\' ends the value in the userinfo; the rest becomes keys, and an empty key makes the
    // userinfo malformed (ValidateUserInfo): the connection is refused.
    if (const std::size_t slash = name.find('\\'); slash != std::string::npos) {
        const std::string rest = name.substr(slash);
        name.resize(slash);
        if (rest.back() == '\\' || rest.find("\\\\") != std::string::npos) {
            path.fate = NamePath::Fate::kRefused;
            return path;
        }
    }
    // ValidateUserInfo refuses "&c" and "&r" and an empty value.
    if (name.empty() || name.find("&c") != std::string::npos ||
        name.find("&r") != std::string::npos) {
        path.fate = NamePath::Fate::kRefused;
        return path;
    }
    // SV_ExtractFromUserinfo: spaces (with or without bit 7) at the start and spaces at the
    // end go; an empty name, "console" and one holding ; $ # " \ CR or LF become "unnamed".
    const std::size_t first = name.find_first_not_of("\x20\xA0");
    name.erase(0, first == std::string::npos ? name.size() : first);
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (name.empty() || lower == "console" ||
        name.find_first_of(std::string_view(";$#\"\\\r\n")) != std::string::npos) {
        name = "unnamed";
    }
    if (name.size() > 31) {  // CLIENT_NAME_LEN 32
        name.resize(31);
    }
    path.server = name;
    return path;
}

NamePath QuakeWorldLine(std::string_view line) {
    // The QuakeWorld console reads a line as NetQuake's does; `name` is a variable set to its
    // first argument (cvar.c Cvar_Command).
    const Command command = NetQuakeTokens(NetQuakeFirstCommand(line));
    NamePath path;
    if (command.argv.size() < 2) {
        path.fate = NamePath::Fate::kNotSent;
        return path;
    }
    path.client = command.argv[1];
    // Info_SetValueForStarKey refuses a value holding '\\' or '"' and leaves out bytes 1-13.
    if (path.client.find_first_of("\\\"") != std::string::npos) {
        path.fate = NamePath::Fate::kNotSent;
        return path;
    }
    std::string sent;
    for (const char c : path.client) {
        if (static_cast<unsigned char>(c) > 13) {
            sent += c;
        }
    }
    NamePath server = MvdsvServer(sent);
    server.client = path.client;
    return server;
}

}  // namespace

std::optional<NamePath> FollowNameLine(Engine engine, std::string_view line, int slot) {
    switch (engine) {
        case Engine::kOpenArena:
            return Quake3Line(Quake3Cleaner::kOpenArena, true, line, slot);
        case Engine::kIoquake3:
            return Quake3Line(Quake3Cleaner::kIoquake3, true, line, slot);
        case Engine::kQuake3Arena:
            return Quake3Line(Quake3Cleaner::kQuake3Arena132, false, line, slot);
        case Engine::kDarkPlaces:
            return DarkPlacesLine(line);
        case Engine::kNetQuake:
            return NetQuakeLine(line);
        case Engine::kMvdsv:
            return QuakeWorldLine(line);
        default:
            return std::nullopt;
    }
}

std::optional<NamePath> ServerKeepsName(Engine engine, std::string_view sent, int slot) {
    switch (engine) {
        case Engine::kOpenArena:
            return Quake3Server(Quake3Cleaner::kOpenArena, Quake3Wire(sent), slot);
        case Engine::kIoquake3:
            return Quake3Server(Quake3Cleaner::kIoquake3, Quake3Wire(sent), slot);
        case Engine::kQuake3Arena:
            return Quake3Server(Quake3Cleaner::kQuake3Arena132, Quake3Wire(sent), slot);
        case Engine::kDarkPlaces:
            return DarkPlacesServer(sent);
        case Engine::kMvdsv:
            return MvdsvServer(sent);
        default:
            return std::nullopt;
    }
}

bool FollowsName(Engine engine) {
    return FollowNameLine(engine, {}).has_value();
}

std::optional<Engine> OthersSeeEngine(EngineSet engines) {
    constexpr std::array kOrder = {Engine::kMvdsv,       Engine::kOpenArena,  Engine::kIoquake3,
                                   Engine::kQuake3Arena, Engine::kDarkPlaces, Engine::kNetQuake};
    for (const Engine engine : kOrder) {
        if (engines.Contains(engine)) {
            return engine;
        }
    }
    return std::nullopt;
}

}  // namespace glyphwick
