// DarkPlaces' client against darkplaces-server running the QuakeC probe (NameProbeProgs),
// which has the client run each name's config file and reports the player's netname.
#include <filesystem>
#include <string>

#include "engines/EngineHarness.h"
#include "engines/HarnessSupport.h"
#include "engines/NameProbeProgs.h"
#include "engines/QuakeFiles.h"
#include "engines/VirtualDisplay.h"

namespace glyphwick::engines {

namespace {

constexpr const char* kServer = "/usr/games/darkplaces-server";
constexpr const char* kClient = "/usr/games/darkplaces";
constexpr const char* kStdbuf = "/usr/bin/stdbuf";
constexpr auto kBudget = std::chrono::seconds(110);
// Each wait is measured from the moment it begins: this one for the server to open its port, the
// next for the probe's reports.
constexpr auto kSpawnWait = std::chrono::seconds(20);
constexpr auto kReportsWait = std::chrono::seconds(90);

// Runs one session inside the given work directory. Game files are written first because the
// server loads the progs and map as it starts; then come the display, the server and the client. A
// setup step that fails returns early with its reason in run.unavailable.
EngineRun Drive(const std::string& work, const std::vector<std::string>& names, bool utf8) {
    EngineRun run;
    // Sized before anything can fail, so even an early return carries one entry per requested
    // name, in the same order.
    run.names.resize(names.size());
    const std::string game = work + "/base/id1";
    if (!MakeDirs(game + "/maps") || !MakeDirs(game + "/progs") || !MakeDirs(work + "/qc")) {
        run.unavailable = "cannot make " + game;
        return run;
    }
    std::string error;
    const std::string progs = CompileNameProbe(work + "/qc", NameProbeSource(true), error);
    // An empty path means the compile failed, and error then holds the reason.
    if (progs.empty()) {
        run.unavailable = error;
        return run;
    }
    // This overload throws if the target already exists or the copy fails, so it expects a game
    // directory without a progs.dat.
    std::filesystem::copy_file(progs, game + "/progs.dat");
    WriteFile(game + "/maps/gwk.bsp", quake_files::EmptyMap());
    WriteFile(game + "/progs/player.mdl", quake_files::OneTriangleModel());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index ties a file to its name: names[0] goes to gwk0.cfg, names[1] to gwk1.cfg.
        WriteFile(game + "/gwk" + std::to_string(i) + ".cfg", SavedNameLine(names[i]));
    }
    // Declared before both processes, so it is destroyed after them and the client does not
    // outlive its display.
    VirtualDisplay display;
    if (!display.Start(work)) {
        run.unavailable = display.error();
        return run;
    }
    // Server and client get the same value, so both ends treat name bytes by the same rule.
    const std::string utf8_value = utf8 ? "1" : "0";
    EngineProcess server;
    EngineProcess::Options server_options;
    // Line-buffered console (stdbuf), raw bytes and colour codes on it, no wait between name
    // changes.
    server_options.program = kStdbuf;
    // The program started is stdbuf, which takes -oL for itself and runs the rest as the server's
    // command line. The base directory is the parent of id1, where the files above were written.
    server_options.args = WithCvars({"-oL", kServer, "-basedir", work + "/base"},
                                    {{"sys_specialcharactertranslation", "0"},
                                     {"sys_colortranslation", "2"},
                                     {"sv_namechangetimer", "0"},
                                     {"utf8_enable", utf8_value}});
    // Names the map without folder or extension; it is the maps/gwk.bsp written above.
    server_options.args.insert(server_options.args.end(), {"+map", "gwk"});
    server_options.cwd = work;
    server_options.log_path = work + "/server.log";
    EngineProcess client;
    EngineProcess::Options client_options;
    client_options.program = kClient;
    // The fixed-function renderer starts faster in software GL than the GLSL one, and the
    // world need not be drawn at all.
    client_options.args = WithCvars({"-basedir", work + "/base", "-nosound"},
                                    {{"sys_specialcharactertranslation", "0"},
                                     {"sys_colortranslation", "2"},
                                     {"vid_gl20", "0"},
                                     {"r_render", "0"},
                                     {"vid_fullscreen", "0"},
                                     {"vid_width", "320"},
                                     {"vid_height", "240"},
                                     {"utf8_enable", utf8_value}});
    // Gives the client a known name before any of the config files has run, and connects it to the
    // server over loopback.
    client_options.args.insert(client_options.args.end(),
                               {"+name", "gwkinit", "+connect", "127.0.0.1"});
    // The display name is known only once the display has started, so this must follow
    // display.Start.
    client_options.env = {"DISPLAY=" + display.name(), "LIBGL_ALWAYS_SOFTWARE=1"};
    client_options.cwd = work;
    client_options.log_path = work + "/client.log";
    if (!server.Start(server_options)) {
        run.unavailable = server.error() + " (package darkplaces-server)";
        return run;
    }
    // A client that finds no server waits seconds before it tries again; the server opens
    // its port while it loads the map.
    const auto listening = [](std::string_view line) {
        return line.find("Server listening on address") != std::string_view::npos;
    };
    // A server that starts but does not listen in time counts as a lost run from name 0 on, not as
    // an unavailable engine, and the end of its log is kept for diagnosis.
    if (!server.WaitForLine(listening, Clock::now() + kSpawnWait)) {
        LoseRest(run, 0, "the server did not open its port");
        run.log = server.Tail(3000);
        return run;
    }
    if (!client.Start(client_options)) {
        run.unavailable = client.error() + " (package darkplaces)";
        return run;
    }
    // The reports are read from the server's console. The client's log is read only afterwards,
    // when the names have been run or the deadline has passed.
    ReadProbeReports(server, Clock::now() + kReportsWait, run);
    // "name: <value>", after the colour code DarkPlaces puts at the start of a console line.
    ReadClientNames(
        ReadWholeFile(client_options.log_path),
        [](std::string_view line) {
            // "^7name: ^1bob" yields "^1bob": only the leading code and the prefix are dropped,
            // and colour codes inside the name stay. "name: " with nothing after it yields an
            // empty name, while a line without the prefix yields nullopt and so no name at all.
            constexpr std::string_view kPrefix = "name: ";
            if (line.starts_with("^7")) {
                line.remove_prefix(2);
            }
            return line.starts_with(kPrefix)
                       ? std::optional<std::string>(line.substr(kPrefix.size()))
                       : std::nullopt;
        },
        run);
    // Keeps the end of both logs, since a missing name may have its cause on either side.
    run.log = server.Tail(2000) + "\n--- client ---\n" + client.Tail(2000);
    return run;
}

}  // namespace

// Checks for the programs before any session is set up, so a machine lacking one gets an
// unavailable run naming what is missing. The compiler and the X server are listed too, because
// Drive needs them before it can start the engines.
EngineRun RunDarkPlaces(const std::vector<std::string>& names, bool utf8) {
    const std::string missing = MissingFile({{kServer, "darkplaces-server"},
                                             {kClient, "darkplaces"},
                                             {kStdbuf, "coreutils"},
                                             {"/usr/bin/fteqcc", "fteqcc"},
                                             {"/usr/bin/Xvfb", "xvfb"}});
    if (!missing.empty()) {
        EngineRun run;
        run.unavailable = missing;
        return run;
    }
    // Drive receives its work directory from RunInNamespaces, which is also told the number of
    // names and the time budget for the session.
    return RunInNamespaces(names.size(), kBudget,
                           [&](const std::string& work) { return Drive(work, names, utf8); });
}

}  // namespace glyphwick::engines
