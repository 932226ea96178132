// ioquake3's client with OpenArena's data against ioquake3's dedicated server with OpenArena's
// game. The harness drives the client through its standard input (ioquake3 reads console
// commands there when it is not a terminal) and reads the server's console.
#include <string>

#include "engines/EngineHarness.h"
#include "engines/HarnessSupport.h"
#include "engines/VirtualDisplay.h"

namespace glyphwick::engines {

namespace {

constexpr const char* kServer = "/usr/lib/ioquake3/ioq3ded";
constexpr const char* kClient = "/usr/lib/ioquake3/ioquake3";
constexpr const char* kServerData = "/usr/lib/openarena-server";
constexpr const char* kClientData = "/usr/lib/openarena";
// A small deathmatch map of OpenArena's, quick for the client to load.
constexpr const char* kMap = "aggressor";
constexpr auto kBudget = std::chrono::seconds(110);
constexpr auto kJoinWait = std::chrono::seconds(60);
// Generous: a client drawing in software on a busy machine can stall for seconds, and the
// waits only run out when something is wrong.
constexpr auto kClientWait = std::chrono::seconds(20);
constexpr auto kNameWait = std::chrono::seconds(10);
constexpr auto kSeparatorWait = std::chrono::seconds(10);

// OpenArena's own start script sets these (/usr/games/openarena), then the cvars given.
std::vector<std::string> GameArgs(
    std::string_view base_path,
    std::initializer_list<std::pair<std::string_view, std::string_view>> cvars) {
    std::vector<std::string> args = WithCvars({}, {{"com_basegame", "baseoa"},
                                                   {"fs_basepath", base_path},
                                                   {"com_homepath", ".openarena"},
                                                   {"com_legacyprotocol", "71"},
                                                   {"com_protocol", "71"},
                                                   {"cl_motd", "0"}});
    const std::vector<std::string> more = WithCvars({}, cvars);
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::string Separator(std::size_t step) {
    return "gwksep" + std::to_string(step);
}

// "ClientUserinfoChanged: 0 n\<name>\t\..." from the game's log on the console: the name the
// game keeps for player 0, or nullopt for other lines.
std::optional<std::string> GameName(std::string_view line) {
    constexpr std::string_view kMark = "ClientUserinfoChanged: 0 n\\";
    const std::size_t at = line.find(kMark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(at + kMark.size());
    return std::string(rest.substr(0, rest.find('\\')));
}

// Info_Print's line for a key: the key padded to 20 columns, a space, the value.
std::optional<std::string> InfoValue(std::string_view line, std::string_view key) {
    constexpr std::size_t kValueColumn = 21;
    if (line.size() < kValueColumn || !line.starts_with(key) ||
        line.substr(key.size(), kValueColumn - key.size()).find_first_not_of(' ') !=
            std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(line.substr(kValueColumn));
}

// The client's answer to a bare "name": "name" is:"<value>^7" default:"UnnamedPlayer^7"
std::optional<std::string> ClientCvar(std::string_view line) {
    constexpr std::string_view kMark = "\"name\" is:\"";
    const std::size_t at = line.find(kMark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = line.substr(at + kMark.size());
    for (const std::string_view end : {"^7\" default:\"", "^7\", the default"}) {
        const std::size_t cut = value.rfind(end);
        if (cut != std::string_view::npos) {
            return std::string(value.substr(0, cut));
        }
    }
    return std::nullopt;
}

// The engine's own copy of player 0's name, from its userinfo ("dumpuser"); the echo marks the
// end of the list when the userinfo has no name.
std::string UserinfoName(EngineProcess& server) {
    constexpr std::string_view kEnd = "gwkdumpend";
    server.Write("dumpuser 0\necho " + std::string(kEnd) + "\n");
    const auto found = [kEnd](std::string_view line) {
        return InfoValue(line, "name").has_value() || line == kEnd;
    };
    const std::optional<std::string> line = server.WaitForLine(found, Clock::now() + kNameWait);
    if (!line) {
        return "(no answer)";
    }
    if (*line == kEnd) {
        return "(none)";
    }
    server.WaitForLine([kEnd](std::string_view l) { return l == kEnd; }, Clock::now() + kNameWait);
    return *InfoValue(*line, "name");
}

EngineRun Drive(const std::string& work, const std::vector<std::string>& names) {
    EngineRun run;
    run.names.resize(names.size());
    const std::string game_dir = work + "/home/.openarena/baseoa";
    if (!MakeDirs(game_dir)) {
        run.unavailable = "cannot make " + game_dir;
        return run;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        WriteFile(game_dir + "/gwk" + std::to_string(i) + ".cfg", SavedNameLine(names[i]));
    }
    VirtualDisplay display;
    if (!display.Start(work)) {
        run.unavailable = display.error();
        return run;
    }
    EngineProcess server;
    EngineProcess::Options server_options;
    server_options.program = kServer;
    // OpenArena's game refuses a rename that comes less than g_minNameChangePeriod seconds
    // after the last (0 still refuses one in the same game frame) and the renames after
    // g_maxNameChanges (ClientUserinfoChanged in g_client.c); both are switched off.
    server_options.args = GameArgs(kServerData, {{"dedicated", "1"},
                                                 {"sv_pure", "0"},
                                                 {"bot_enable", "0"},
                                                 {"sv_master1", ""},
                                                 {"g_minNameChangePeriod", "-1"},
                                                 {"g_maxNameChanges", "0"}});
    server_options.args.insert(server_options.args.end(), {"+map", kMap});
    server_options.cwd = work;
    server_options.log_path = work + "/server.log";
    EngineProcess client;
    EngineProcess::Options client_options;
    client_options.program = kClient;
    const std::string first_name = Separator(0);
    client_options.args = GameArgs(kClientData, {{"s_initsound", "0"},
                                                 {"r_mode", "-1"},
                                                 {"r_customwidth", "320"},
                                                 {"r_customheight", "240"},
                                                 {"r_fullscreen", "0"},
                                                 {"cl_renderer", "opengl1"},
                                                 {"com_introplayed", "1"},
                                                 {"cl_allowDownload", "0"},
                                                 {"name", first_name}});
    client_options.args.insert(client_options.args.end(), {"+connect", "127.0.0.1"});
    client_options.env = {"DISPLAY=" + display.name(), "LIBGL_ALWAYS_SOFTWARE=1"};
    client_options.cwd = work;
    client_options.log_path = work + "/client.log";
    if (!server.Start(server_options)) {
        run.unavailable = server.error() + " (package ioquake3-server)";
        return run;
    }
    if (!client.Start(client_options)) {
        run.unavailable = client.error() + " (package ioquake3)";
        return run;
    }
    const auto joined = [](std::string_view line) {
        return line.find("ClientBegin: 0") != std::string_view::npos;
    };
    if (!server.WaitForLine(joined, Clock::now() + kJoinWait)) {
        LoseRest(run, 0, "the client did not enter the game");
        run.log = server.Tail(2000) + "\n--- client ---\n" + client.Tail(2000);
        return run;
    }
    const auto client_cvar = [](std::string_view line) { return ClientCvar(line).has_value(); };
    for (std::size_t i = 0; i < names.size(); ++i) {
        ServerName& result = run.names[i];
        // The game logs the player's userinfo again now and then with the name unchanged, so
        // a line only counts when its name differs from the one the player had.
        const std::string before = Separator(i);
        const auto renamed = [&before](std::string_view line) {
            const std::optional<std::string> name = GameName(line);
            return name && *name != before;
        };
        // The client prints its variable in the frame that ran the file, and sends its
        // userinfo at the end of that frame; the separator must not come before that, or
        // both land in one userinfo.
        client.Write("exec gwk" + std::to_string(i) + ".cfg\nname\n");
        const std::optional<std::string> printed =
            client.WaitForLine(client_cvar, Clock::now() + kClientWait);
        if (!printed) {
            LoseRest(run, i, "the client did not run the config file");
            break;
        }
        result.client_name = ClientCvar(*printed);
        if (const std::optional<std::string> line =
                server.WaitForLine(renamed, Clock::now() + kNameWait)) {
            result.status = ServerName::Status::kKept;
            result.name = *GameName(*line);
            result.detail = "userinfo name: " + UserinfoName(server);
        } else {
            result.status = ServerName::Status::kNotSent;
        }
        // The separator follows the name; a name that came late shows up before it.
        const std::string after = Separator(i + 1);
        client.Write("name " + after + "\n");
        bool separated = false;
        while (!separated) {
            const std::optional<std::string> line =
                server.WaitForLine(renamed, Clock::now() + kSeparatorWait);
            if (!line) {
                break;
            }
            const std::string name = *GameName(*line);
            if (name == after) {
                separated = true;
            } else if (result.status == ServerName::Status::kNotSent) {
                result.status = ServerName::Status::kKept;
                result.name = name;
                result.detail = "arrived late";
            }
        }
        if (!separated) {
            LoseRest(run, i + 1, "the client did not take the separator name");
            break;
        }
    }
    client.Write("quit\n");
    server.Write("quit\n");
    run.log = server.Tail(2000) + "\n--- client ---\n" + client.Tail(2000);
    return run;
}

}  // namespace

EngineRun RunOpenArena(const std::vector<std::string>& names) {
    const std::string missing =
        MissingFile({{kServer, "ioquake3-server"},
                     {kClient, "ioquake3"},
                     {std::string(kServerData) + "/baseoa", "openarena-server"},
                     {std::string(kClientData) + "/baseoa", "openarena"},
                     {"/usr/bin/Xvfb", "xvfb"}});
    if (!missing.empty()) {
        EngineRun run;
        run.unavailable = missing;
        return run;
    }
    return RunInNamespaces(names.size(), kBudget,
                           [&](const std::string& work) { return Drive(work, names); });
}

}  // namespace glyphwick::engines
