// mvdsv with the ktx game, and our QuakeWorld client: the connect handshake puts the name's
// bytes into the userinfo as they are, and the server's copy is read back over rcon.
#include <unistd.h>

#include <string>
#include <thread>

#include "engines/EngineHarness.h"
#include "engines/HarnessSupport.h"
#include "engines/QuakeFiles.h"
#include "engines/QuakeWorldLink.h"

namespace glyphwick::engines {

namespace {

constexpr const char* kServer = "/usr/games/mvdsv";
constexpr const char* kKtx = "/usr/lib/quakeworld/ktx/qwprogs.so";
constexpr const char* kRconPassword = "gwkrcon";
constexpr int kPort = 27500;
constexpr int kFirstQport = 1000;
constexpr auto kBudget = std::chrono::seconds(60);
constexpr auto kStartWait = std::chrono::seconds(20);
constexpr auto kAnswerWait = std::chrono::milliseconds(2000);
constexpr auto kSlotWait = std::chrono::seconds(15);
constexpr auto kSlotRetry = std::chrono::milliseconds(250);

// The userid of the newest player in an out-of-band "status" answer: the serverinfo line,
// then one line per player, "<userid> <frags> <time> <ping> "<name>" ...".
std::optional<int> NewestUserid(std::string_view status) {
    std::optional<int> newest;
    std::size_t start = status.find('\n');
    while (start != std::string_view::npos && start + 1 < status.size()) {
        const std::size_t end = status.find('\n', start + 1);
        const std::string_view line = status.substr(start + 1, end - start - 1);
        if (const std::optional<std::size_t> userid = LeadingNumber(line)) {
            if (!newest || static_cast<int>(*userid) > *newest) {
                newest = static_cast<int>(*userid);
            }
        }
        start = end;
    }
    return newest;
}

// The value of "name" in the answer to "user <id>" (Info_Print: key, padding to 20, space).
std::optional<std::string> UserinfoName(std::string_view text) {
    constexpr std::size_t kValueColumn = 21;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.size() >= kValueColumn && line.starts_with("name ") &&
            line.substr(4, kValueColumn - 4).find_first_not_of(' ') == std::string_view::npos) {
            return std::string(line.substr(kValueColumn));
        }
        start = end + 1;
    }
    return std::nullopt;
}

EngineRun Drive(const std::string& work, const std::vector<std::string>& names) {
    EngineRun run;
    run.names.resize(names.size());
    const std::string base = work + "/base";
    if (!MakeDirs(base + "/qw/maps") || !MakeDirs(base + "/ktx") ||
        !WriteFile(base + "/qw/maps/gwk.bsp", quake_files::EmptyMap()) ||
        symlink(kKtx, (base + "/ktx/qwprogs.so").c_str()) != 0) {
        run.unavailable = "cannot write the game folders into " + base;
        return run;
    }
    EngineProcess server;
    EngineProcess::Options options;
    options.program = kServer;
    // The game as a shared library, every client a player, no real-IP probe (it would wait
    // for a packet our client does not send), rcon in plain text without a rate limit.
    options.args = WithCvars({"-basedir", base, "-game", "ktx"}, {{"sv_progtype", "1"},
                                                                  {"maxclients", "32"},
                                                                  {"sv_getrealip", "0"},
                                                                  {"rcon_password", kRconPassword},
                                                                  {"sv_crypt_rcon", "0"},
                                                                  {"sv_rconlim", "0"}});
    options.args.insert(options.args.end(), {"+map", "gwk"});
    options.cwd = work;
    options.log_path = work + "/server.log";
    if (!server.Start(options)) {
        run.unavailable = server.error() + " (package mvdsv)";
        return run;
    }
    // The server is up once it answers a status query.
    QuakeWorldLink admin(kPort);
    const Clock::time_point start_deadline = Clock::now() + kStartWait;
    while (!admin.Exchange("status\n", std::chrono::milliseconds(200))) {
        if (Clock::now() > start_deadline || !server.Running()) {
            LoseRest(run, 0, "the server did not answer");
            run.log = server.Tail(3000);
            return run;
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        ServerName& result = run.names[i];
        // A socket of its own per player, so every connect is a new client.
        QuakeWorldLink player(kPort);
        std::optional<QuakeWorldLink::ConnectReply> reply;
        // A kicked player holds its slot for a few seconds more.
        const Clock::time_point slot_deadline = Clock::now() + kSlotWait;
        for (;;) {
            reply = player.Connect(names[i], kFirstQport + static_cast<int>(i), kAnswerWait);
            if (!reply || reply->accepted || reply->message.find("server is full") != 0 ||
                Clock::now() > slot_deadline) {
                break;
            }
            std::this_thread::sleep_for(kSlotRetry);
        }
        if (!reply) {
            result.detail = "no answer to the connect";
            continue;
        }
        if (!reply->accepted) {
            result.status = ServerName::Status::kRefused;
            result.detail = reply->message;
            continue;
        }
        const std::optional<std::string> status = admin.Exchange("status 23\n", kAnswerWait);
        const std::optional<int> userid = status ? NewestUserid(*status) : std::nullopt;
        if (!userid) {
            result.detail = "the player is not in the server's status";
            continue;
        }
        const std::string id = std::to_string(*userid);
        const std::optional<std::string> info =
            admin.Rcon(kRconPassword, "user " + id, kAnswerWait);
        if (const std::optional<std::string> name = info ? UserinfoName(*info) : std::nullopt) {
            result.status = ServerName::Status::kKept;
            result.name = *name;
        } else {
            result.detail = "rcon user " + id + ": " + info.value_or("no answer");
        }
        admin.Rcon(kRconPassword, "kick " + id, kAnswerWait);
    }
    run.log = server.Tail(2000);
    return run;
}

}  // namespace

EngineRun RunMvdsvKtx(const std::vector<std::string>& names) {
    const std::string missing = MissingFile({{kServer, "mvdsv"}, {kKtx, "ktx"}});
    if (!missing.empty()) {
        EngineRun run;
        run.unavailable = missing;
        return run;
    }
    return RunInNamespaces(names.size(), kBudget,
                           [&](const std::string& work) { return Drive(work, names); });
}

}  // namespace glyphwick::engines
