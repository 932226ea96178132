/*
 * Builds the QuakeC source of a small game that tests how a server treats player names, and
 * compiles it to progs.dat. The source is two fixed texts, the system definitions and the probe,
 * with an optional define in front that selects the DarkPlaces variant. A caller gets the text
 * from NameProbeSource and hands it to CompileNameProbe, which writes it into a folder, runs
 * fteqcc there and returns the path of the result. Inside a running server the probe is a state
 * machine stepped by StartFrame, and its findings leave as GWK lines on the console.
 */
#include "engines/NameProbeProgs.h"

#include <unistd.h>

#include <fstream>

#include "engines/EngineProcess.h"

namespace glyphwick::engines {

namespace {

constexpr const char* kFteqcc = "/usr/bin/fteqcc";
// Upper limit for one compiler run, so a hanging fteqcc cannot hold up the caller without end.
constexpr auto kCompileTimeout = std::chrono::seconds(30);

// The system globals and fields in the order of the engines' progdefs.h: the engines check
// the layout (its CRC) before they run the game.
constexpr const char* kSystemDefs = R"(entity self, other, world;
float time, frametime, force_retouch;
string mapname;
float deathmatch, coop, teamplay, serverflags, total_secrets, total_monsters, found_secrets,
	killed_monsters;
float parm1, parm2, parm3, parm4, parm5, parm6, parm7, parm8, parm9, parm10, parm11, parm12,
	parm13, parm14, parm15, parm16;
vector v_forward, v_up, v_right;
float trace_allsolid, trace_startsolid, trace_fraction;
vector trace_endpos, trace_plane_normal;
float trace_plane_dist;
entity trace_ent;
float trace_inopen, trace_inwater;
entity msg_entity;
void() main;
void() StartFrame;
void() PlayerPreThink;
void() PlayerPostThink;
void() ClientKill;
void() ClientConnect;
void() PutClientInServer;
void() ClientDisconnect;
void() SetNewParms;
void() SetChangeParms;
void end_sys_globals;

.float modelindex;
.vector absmin, absmax;
.float ltime, movetype, solid;
.vector origin, oldorigin, velocity, angles, avelocity, punchangle;
.string classname, model;
.float frame, skin, effects;
.vector mins, maxs, size;
.void() touch, use, think, blocked;
.float nextthink;
.entity groundentity;
.float health, frags, weapon;
.string weaponmodel;
.float weaponframe, currentammo, ammo_shells, ammo_nails, ammo_rockets, ammo_cells, items,
	takedamage;
.entity chain;
.float deadflag;
.vector view_ofs;
.float button0, button1, button2, impulse, fixangle;
.vector v_angle;
.float idealpitch;
.string netname;
.entity enemy;
.float flags, colormap, team, max_health, teleport_time, armortype, armorvalue, waterlevel,
	watertype, ideal_yaw, yaw_speed;
.entity aiment, goalentity;
.float spawnflags;
.string target, targetname;
.float dmg_take, dmg_save;
.entity dmg_inflictor, owner;
.vector movedir;
.string message;
.float sounds;
.string noise, noise1, noise2, noise3;
void end_sys_fields;
)";

// A normal run goes through phases 4, 3, 1, 2, 1, 2 and so on. StartFrame asks for gwksepa and
// sets phase 3 over the 2 that AskSeparator left; if the name is not taken in 3 seconds it goes
// back to 4 and tries gwksepb. Once it is, step 0 starts: a changed netname reports N and asks for
// the other separator, whose arrival raises step. A late name gives both a U and an L line for one
// step, so L must win. The probe knows no count of names; it stops when a separator stays out for
// 10 seconds or the player leaves.
constexpr const char* kProbe = R"(
void(string s) precache_model = #20;
void(entity client, string s) stuffcmd = #21;
string(float f) ftos = #26;
#ifdef DARKPLACES
void(string s, ...) report = #339;
void(entity e, string s) clientcommand = #440;
#else
void(string s, ...) report = #25;
#endif

entity player;
float step;
float phase;  // 0 idle, 1 name asked for, 2 separator asked for, 3 first separator, 4 joined
float deadline;
float late;
// The separator names take turns, so taking the next one is always a change the server sees,
// even after a name that changed nothing.
string held;  // the separator the player held when the name was asked for
string sep;   // the separator asked for last

void() main = {};
void() worldspawn = { precache_model("progs/player.mdl"); };
void() info_player_start = {};
void() SetNewParms = {};
void() SetChangeParms = {};
void() ClientKill = {};
void() ClientConnect = {};
void() ClientDisconnect = { player = world; phase = 0; };
void() PlayerPreThink = {};
void() PlayerPostThink = {};

// Quakespasm empties the client's message buffer after PutClientInServer, so the commands
// for the client are sent from StartFrame.
void() PutClientInServer = {
	player = self;
	phase = 4;
};

void() AskName = {
	stuffcmd(player, "exec gwk");
	stuffcmd(player, ftos(step));
	stuffcmd(player, ".cfg\necho gwkcvar ");
	stuffcmd(player, ftos(step));
	stuffcmd(player, "\nname\n");
#ifdef DARKPLACES
	// Comes back after the name command, if the file sent one.
	stuffcmd(player, "cmd gwkdone\n");
#endif
	held = sep;
	phase = 1;
	late = 0;
	deadline = time + 8;
};

void() AskSeparator = {
	if (sep == "gwksepa")
		sep = "gwksepb";
	else
		sep = "gwksepa";
	stuffcmd(player, "name ");
	stuffcmd(player, sep);
	stuffcmd(player, "\n");
	phase = 2;
	deadline = time + 10;
};

// Looks at the player's name after anything that may have changed it.
void() Observe = {
	if (phase == 1 && player.netname != held) {
		report("GWK ", ftos(step), " N ", player.netname, "|\n");
		AskSeparator();
	} else if (phase == 2 && player.netname == sep) {
		step = step + 1;
		AskName();
	} else if (phase == 2 && late && player.netname != held) {
		// The name arrived after the wait: the separator is behind it.
		report("GWK ", ftos(step), " L ", player.netname, "|\n");
		late = 0;
	}
};

#ifdef DARKPLACES
// Every command the client sends comes here first: the name is looked at after each one, so
// two that the server reads in one frame are told apart.
void(string s) SV_ParseClientCommand = {
	report("GWKCMD ", s, "|\n");
	if (s == "gwkdone") {
		if (self == player && phase == 1 && player.netname == held) {
			report("GWK ", ftos(step), " U |\n");
			AskSeparator();
		}
		return;
	}
	clientcommand(self, s);
	if (self == player)
		Observe();
};
#endif

void() StartFrame = {
	if (player == world || phase == 0)
		return;
	if (phase == 4) {
		AskSeparator();
		phase = 3;
		deadline = time + 3;
	} else if (phase == 3) {
		if (player.netname == sep) {
			step = 0;
			AskName();
		} else if (time > deadline) {
			phase = 4;
		}
	} else {
		Observe();
		if (phase == 1 && time > deadline) {
			report("GWK ", ftos(step), " U |\n");
			late = 1;
			AskSeparator();
		} else if (phase == 2 && time > deadline) {
			report("GWK ", ftos(step), " S ", player.netname, "|\n");
			phase = 0;
		}
	}
};
)";

// Binary mode writes the bytes unchanged. Flushing before the check lets a failure such as a full
// disk show up in the return value, where the destructor would swallow it.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

// Returns the same text that NameProbeSource puts in front of the probe, so another QuakeC game
// can start from an identical layout.
std::string QuakeCSystemDefs() {
    return kSystemDefs;
}

std::string NameProbeSource(bool darkplaces) {
    // The define has to come first, because the #ifdef lines in the probe are resolved as the
    // compiler reaches them. The probe's own globals must follow the system definitions: anything
    // declared before end_sys_globals would change the layout that the engines check.
    return std::string(darkplaces ? "#define DARKPLACES\n" : "") + kSystemDefs + kProbe;
}

// Needs an existing, writable dir and leaves the sources, the log and progs.dat in it. On failure
// the path is empty and error says why; on success error is not touched.
std::string CompileNameProbe(const std::string& dir, const std::string& source,
                             std::string& error) {
    // The first line of progs.src names the output and the next one the source to compile, so
    // these names must match the file written here and the path returned at the end.
    if (!WriteText(dir + "/progs.src", "progs.dat\nnames.qc\n") ||
        !WriteText(dir + "/names.qc", source)) {
        error = "cannot write the QuakeC source into " + dir;
        return {};
    }
    // Checked before the run so that a machine without the compiler gets a message naming the
    // package to install.
    if (access(kFteqcc, X_OK) != 0) {
        error = std::string(kFteqcc) + " is not installed (package fteqcc)";
        return {};
    }
    EngineProcess::Options options;
    options.program = kFteqcc;
    // The name is relative and works because the compiler is started with dir as its working
    // folder, where progs.dat is then expected too.
    options.args = {"-srcfile", "progs.src"};
    options.cwd = dir;
    options.log_path = dir + "/fteqcc.log";
    const std::optional<int> code = EngineProcess::RunToEnd(options, kCompileTimeout);
    // An absent exit code, a code other than 0 and a missing progs.dat all count as failure, so a
    // compiler that ends with 0 but writes nothing is still caught.
    if (!code || *code != 0 || access((dir + "/progs.dat").c_str(), F_OK) != 0) {
        // The compiler's own log goes into the message, since that is where the QuakeC errors with
        // their positions can be read.
        error = "fteqcc failed: " + ReadWholeFile(options.log_path);
        return {};
    }
    return dir + "/progs.dat";
}

}  // namespace glyphwick::engines
