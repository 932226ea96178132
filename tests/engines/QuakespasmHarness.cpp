// Quakespasm as client and dedicated server, on a data set made here, with the QuakeC probe
// (NameProbeProgs) as the server's game.
#include <filesystem>
#include <string>

#include "engines/EngineHarness.h"
#include "engines/HarnessSupport.h"
#include "engines/NameProbeProgs.h"
#include "engines/QuakeFiles.h"
#include "engines/VirtualDisplay.h"

namespace glyphwick::engines {

namespace {

constexpr const char* kEngine = "/usr/games/quakespasm";
// Quakespasm writes its console with stdio, fully buffered into a file; stdbuf makes it
// line-buffered so the reports can be read as they come.
constexpr const char* kStdbuf = "/usr/bin/stdbuf";
constexpr auto kBudget = std::chrono::seconds(110);
// Limits the wait for the map to load; the reports have their own limit, counted from when the
// client has started.
constexpr auto kSpawnWait = std::chrono::seconds(20);
constexpr auto kReportsWait = std::chrono::seconds(90);

// The pictures the client loads with Draw_CachePic, which ends the program when one is missing.
constexpr const char* kPictures[] = {
    "bigbox",   "box_bl",   "box_bm",   "box_br",   "box_ml",   "box_mm",  "box_mm2", "box_mr",
    "box_tl",   "box_tm",   "box_tr",   "complete", "conback",  "dim_ipx", "dim_tcp", "finale",
    "inter",    "loading",  "mainmenu", "menuplyr", "mp_menu",  "netmen3", "netmen4", "p_load",
    "p_multi",  "p_option", "p_save",   "pause",    "qplaque",  "ranking", "sp_menu", "ttl_cstm",
    "ttl_main", "ttl_sgl",  "help0",    "help1",    "help2",    "help3",   "help4",   "help5",
    "menudot1", "menudot2", "menudot3", "menudot4", "menudot5", "menudot6"};

// Fills the game folder with what client and server load. ok is chained with &&, so after the
// first failure no further file is written. copy_file reports an error when progs.dat is already
// there, so the folder must be a fresh one.
bool WriteDataSet(const std::string& game, const std::string& progs) {
    constexpr int kPictureSide = 8;
    constexpr int kConcharsSide = 128;
    bool ok = MakeDirs(game + "/gfx") && MakeDirs(game + "/maps") && MakeDirs(game + "/progs");
    ok = ok && WriteFile(game + "/pak0.pak",
                         quake_files::Pak({{"gfx/pop.lmp", quake_files::RegisteredMarker()}}));
    // The engine runs quake.rc at startup, and stuffcmds is what carries out the "+" arguments of
    // the command line. Without it the client's +name and +connect would have no effect.
    ok = ok && WriteFile(game + "/quake.rc", "stuffcmds\n");
    ok = ok && WriteFile(game + "/gfx/palette.lmp", quake_files::GreyPalette());
    ok = ok && WriteFile(game + "/gfx/colormap.lmp", quake_files::FlatColormap());
    // conchars is a bare 128 by 128 block of 16384 bytes, without the width and height that start
    // the pictures below.
    ok = ok && WriteFile(game + "/gfx.wad",
                         quake_files::Wad2(
                             {{"conchars", std::string(kConcharsSide * kConcharsSide, '\0')}}));
    for (const char* picture : kPictures) {
        ok = ok && WriteFile(game + "/gfx/" + picture + ".lmp",
                             quake_files::BlankPicture(kPictureSide, kPictureSide));
    }
    ok = ok && WriteFile(game + "/maps/gwk.bsp", quake_files::EmptyMap());
    ok = ok && WriteFile(game + "/progs/player.mdl", quake_files::OneTriangleModel());
    std::error_code error;
    std::filesystem::copy_file(progs, game + "/progs.dat", error);
    return ok && !error;
}

// Goes through one whole run inside the work folder: compile the probe, write the data, start
// display, server and client, then read both logs. A step that cannot be set up fills
// run.unavailable and returns early; a server that starts but never loads the map is booked as
// lost names instead.
EngineRun Drive(const std::string& work, const std::vector<std::string>& names) {
    EngineRun run;
    // Sized before anything can fail, so each name has its slot in the result even on an early
    // return.
    run.names.resize(names.size());
    const std::string game = work + "/base/id1";
    std::string error;
    if (!MakeDirs(work + "/qc")) {
        run.unavailable = "cannot make " + work + "/qc";
        return run;
    }
    // An empty path means the compile failed, and error then says why.
    const std::string progs = CompileNameProbe(work + "/qc", NameProbeSource(false), error);
    if (progs.empty()) {
        run.unavailable = error;
        return run;
    }
    if (!WriteDataSet(game, progs)) {
        run.unavailable = "cannot write the data set into " + game;
        return run;
    }
    // The number in the file name is the index into names: the third name goes into gwk2.cfg.
    for (std::size_t i = 0; i < names.size(); ++i) {
        WriteFile(game + "/gwk" + std::to_string(i) + ".cfg", SavedNameLine(names[i]));
    }
    // Declared before the client, so it is destroyed after it and the client does not lose its
    // display first.
    VirtualDisplay display;
    if (!display.Start(work)) {
        run.unavailable = display.error();
        return run;
    }
    EngineProcess server;
    EngineProcess::Options server_options;
    server_options.program = kStdbuf;
    // -oL is for stdbuf; kEngine is the program stdbuf then runs, and what follows it belongs to
    // the engine.
    server_options.args = {"-oL", kEngine, "-dedicated", "-basedir", work + "/base"};
    server_options.cwd = work;
    server_options.log_path = work + "/server.log";
    if (!server.Start(server_options)) {
        run.unavailable = server.error();
        return run;
    }
    // The dedicated server takes commands from its standard input, and joins lines that come
    // in one read; the semicolons keep them apart.
    server.Write("developer 1;\nmap gwk;\n");
    const auto spawned = [](std::string_view line) { return line.starts_with("Server spawned"); };
    // The client is started only after this line, since before it there is no map to join.
    if (!server.WaitForLine(spawned, Clock::now() + kSpawnWait)) {
        // The index 0 marks every name as lost, from the first on.
        LoseRest(run, 0, "the server did not load the map");
        run.log = server.Tail(3000);
        return run;
    }
    EngineProcess client;
    EngineProcess::Options client_options;
    client_options.program = kStdbuf;
    // gwkinit is only the name the client joins with; it is not one of the names under test.
    client_options.args = {"-oL",    kEngine,   "-basedir", work + "/base", "-window",
                           "-width", "320",     "-height",  "240",          "-nosound",
                           "+name",  "gwkinit", "+connect", "127.0.0.1"};
    // Xvfb has no graphics hardware behind it, so OpenGL is forced to render in software.
    client_options.env = {"DISPLAY=" + display.name(), "LIBGL_ALWAYS_SOFTWARE=1"};
    client_options.cwd = work;
    client_options.log_path = work + "/client.log";
    if (!client.Start(client_options)) {
        run.unavailable = client.error();
        return run;
    }
    // The probe runs in the server's game, so its reports are read from the server and not from
    // the client.
    ReadProbeReports(server, Clock::now() + kReportsWait, run);
    // "name" is "<value>" (Host_Name_f)
    ReadClientNames(
        ReadWholeFile(client_options.log_path),
        [](std::string_view line) {
            // The value is what lies between the 11-character prefix and the closing quote. For
            // "name" is "abc" that is 15 - 11 - 1 = 3 characters. An empty name gives an empty
            // string, while any other console line gives nullopt.
            constexpr std::string_view kPrefix = "\"name\" is \"";
            return line.starts_with(kPrefix) && line.ends_with('"')
                       ? std::optional<std::string>(
                             line.substr(kPrefix.size(), line.size() - kPrefix.size() - 1))
                       : std::nullopt;
        },
        run);
    server.Write("quit;\n");
    run.log = server.Tail(2000) + "\n--- client ---\n" + client.Tail(2000);
    return run;
}

}  // namespace

// The programs are looked for first, so that a machine without them gets a message naming what is
// missing before any work folder or process is needed. The path handed to Drive is the work folder
// RunInNamespaces supplies.
EngineRun RunQuakespasm(const std::vector<std::string>& names) {
    const std::string missing = MissingFile({{kEngine, "quakespasm"},
                                             {kStdbuf, "coreutils"},
                                             {"/usr/bin/fteqcc", "fteqcc"},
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
