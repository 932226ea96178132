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
constexpr auto kBudget = std::chrono::seconds(110);
constexpr auto kReportsWait = std::chrono::seconds(90);

EngineRun Drive(const std::string& work, const std::vector<std::string>& names, bool utf8) {
    EngineRun run;
    run.names.resize(names.size());
    const std::string game = work + "/base/id1";
    if (!MakeDirs(game + "/maps") || !MakeDirs(game + "/progs") || !MakeDirs(work + "/qc")) {
        run.unavailable = "cannot make " + game;
        return run;
    }
    std::string error;
    const std::string progs = CompileNameProbe(work + "/qc", NameProbeSource(true), error);
    if (progs.empty()) {
        run.unavailable = error;
        return run;
    }
    std::filesystem::copy_file(progs, game + "/progs.dat");
    WriteFile(game + "/maps/gwk.bsp", quake_files::EmptyMap());
    WriteFile(game + "/progs/player.mdl", quake_files::OneTriangleModel());
    for (std::size_t i = 0; i < names.size(); ++i) {
        WriteFile(game + "/gwk" + std::to_string(i) + ".cfg", SavedNameLine(names[i]));
    }
    VirtualDisplay display;
    if (!display.Start(work)) {
        run.unavailable = display.error();
        return run;
    }
    const std::string utf8_value = utf8 ? "1" : "0";
    EngineProcess server;
    EngineProcess::Options server_options;
    server_options.program = kServer;
    // Raw bytes and colour codes on the console, no wait between name changes.
    server_options.args = {"-basedir",
                           work + "/base",
                           "+set",
                           "sys_specialcharactertranslation",
                           "0",
                           "+set",
                           "sys_colortranslation",
                           "2",
                           "+set",
                           "sv_namechangetimer",
                           "0",
                           "+set",
                           "utf8_enable",
                           utf8_value,
                           "+map",
                           "gwk"};
    server_options.cwd = work;
    server_options.log_path = work + "/server.log";
    EngineProcess client;
    EngineProcess::Options client_options;
    client_options.program = kClient;
    client_options.args = {"-basedir",
                           work + "/base",
                           "-nosound",
                           "+set",
                           "sys_specialcharactertranslation",
                           "0",
                           "+set",
                           "sys_colortranslation",
                           "2",
                           "+set",
                           "vid_fullscreen",
                           "0",
                           "+set",
                           "vid_width",
                           "320",
                           "+set",
                           "vid_height",
                           "240",
                           "+set",
                           "utf8_enable",
                           utf8_value,
                           "+name",
                           "gwkinit",
                           "+connect",
                           "127.0.0.1"};
    client_options.env = {"DISPLAY=" + display.name(), "LIBGL_ALWAYS_SOFTWARE=1"};
    client_options.cwd = work;
    client_options.log_path = work + "/client.log";
    if (!server.Start(server_options)) {
        run.unavailable = server.error() + " (package darkplaces-server)";
        return run;
    }
    if (!client.Start(client_options)) {
        run.unavailable = client.error() + " (package darkplaces)";
        return run;
    }
    ReadProbeReports(server, Clock::now() + kReportsWait, run);
    // "name: <value>", after the colour code DarkPlaces puts at the start of a console line.
    ReadClientNames(
        ReadWholeFile(client_options.log_path),
        [](std::string_view line) {
            constexpr std::string_view kPrefix = "name: ";
            if (line.starts_with("^7")) {
                line.remove_prefix(2);
            }
            return line.starts_with(kPrefix)
                       ? std::optional<std::string>(line.substr(kPrefix.size()))
                       : std::nullopt;
        },
        run);
    run.log = server.Tail(2000) + "\n--- client ---\n" + client.Tail(2000);
    return run;
}

}  // namespace

EngineRun RunDarkPlaces(const std::vector<std::string>& names, bool utf8) {
    const std::string missing = MissingFile({{kServer, "darkplaces-server"},
                                             {kClient, "darkplaces"},
                                             {"/usr/bin/fteqcc", "fteqcc"},
                                             {"/usr/bin/Xvfb", "xvfb"}});
    if (!missing.empty()) {
        EngineRun run;
        run.unavailable = missing;
        return run;
    }
    return RunInNamespaces(names.size(), kBudget,
                           [&](const std::string& work) { return Drive(work, names, utf8); });
}

}  // namespace glyphwick::engines
