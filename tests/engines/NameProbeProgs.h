#pragma once

#include <string>

namespace glyphwick::engines {

// The QuakeC game for the NetQuake servers under test, compiled with fteqcc when a test runs.
// It lets one client in and walks it through the names: it has the client run gwk<N>.cfg
// ("exec") and print "gwkcvar <N>" and its name variable, waits until the player's netname
// leaves the separator name it held ("gwksepa" and "gwksepb" take turns), prints
//   GWK <N> N <netname>|
// and has the client take the other separator before the next file. A name that changes
// nothing within 8 seconds gives "GWK <N> U |", one that arrives later "GWK <N> L <netname>|".
// The DarkPlaces build also prints every command the client sends ("GWKCMD <command>|") and
// looks at the name right after each, from the SV_ParseClientCommand hook; the client sends
// "gwkdone" after each file, so a file that sent no name gives U at once. It prints without
// the developer setting, which Quakespasm's dprint needs.
std::string NameProbeSource(bool darkplaces);

// The globals and fields every NetQuake game declares first, in the engines' order.
std::string QuakeCSystemDefs();

// Compiles source with fteqcc in dir; the path of progs.dat, or empty with error set.
std::string CompileNameProbe(const std::string& dir, const std::string& source, std::string& error);

}  // namespace glyphwick::engines
