#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engines/EngineRun.h"

namespace glyphwick::engines {

// Real engines, a client and a server each, started once per batch of names in a network
// namespace of their own (they talk over its loopback) with a fresh home. Each name is written
// into gwk<N>.cfg as the line Save Name writes (SavedNameLine) and the client runs it with exec
// while connected, except for mvdsv, whose client is ours. A missing package, binary or kernel
// feature gives a run whose `unavailable` says which.

// ioquake3's client with OpenArena's data (under Xvfb, Mesa in software) against ioquake3's
// dedicated server running OpenArena's game. The server's name is the game's netname from its
// "ClientUserinfoChanged" line; detail holds the engine's userinfo copy (dumpuser); the client's
// `name` variable is read back too.
EngineRun RunOpenArena(const std::vector<std::string>& names);

// DarkPlaces' client against darkplaces-server running our QuakeC game (NameProbeProgs) on an
// empty map of ours, both with utf8_enable as given. detail holds the command the server got.
EngineRun RunDarkPlaces(const std::vector<std::string>& names, bool utf8);

// mvdsv with the ktx game; our client only sends the connect handshake (the name's bytes as
// they are in the userinfo) and the name is read back over rcon ("user <id>").
EngineRun RunMvdsvKtx(const std::vector<std::string>& names);

// Quakespasm as the client (under Xvfb) and as a dedicated server running our QuakeC game, on
// a data set generated here (Quakespasm refuses to start without gfx.wad and the like).
EngineRun RunQuakespasm(const std::vector<std::string>& names);

// The bytes Save Name writes into an empty config for the name: CR LF, the command line with
// its end mark, CR LF.
std::string SavedNameLine(std::string_view name);

}  // namespace glyphwick::engines
