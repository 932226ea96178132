#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/EngineProcess.h"
#include "engines/EngineRun.h"

namespace glyphwick::engines {

// Runs body (given its work folder, with a fresh home in work/home) in the namespaces of
// RunIsolated, within budget, and times it. unavailable is set when the namespaces cannot be
// made; a body that crashed or overran leaves every name kLost with the reason.
EngineRun RunInNamespaces(std::size_t name_count, std::chrono::seconds budget,
                          const std::function<EngineRun(const std::string& work)>& body);

// The first missing one of paths, with the package that brings it; empty when all are there.
std::string MissingFile(const std::vector<std::pair<std::string, std::string>>& path_packages);

// args followed by "+set <name> <value>" for each cvar.
std::vector<std::string> WithCvars(
    std::vector<std::string> args,
    std::initializer_list<std::pair<std::string_view, std::string_view>> cvars);

// The decimal number text starts with (a name printed on a console can hold anything).
std::optional<std::size_t> LeadingNumber(std::string_view text);

bool WriteFile(const std::string& path, std::string_view bytes);
bool MakeDirs(const std::string& path);

// A run in which the names not yet answered are kLost for reason.
void LoseRest(EngineRun& run, std::size_t from, const std::string& reason);

// The reports of the QuakeC probe (NameProbeProgs) on the server's output, one per name, with
// the DarkPlaces commands in detail. Stops at the first name left unanswered.
void ReadProbeReports(EngineProcess& server, Clock::time_point deadline, EngineRun& run);

// The client's `name` variable after each config file, from the client's log: the probe has
// the client print "gwkcvar <N>" and then its variable, which parse_value reads from the next
// line (nullopt: not that line).
void ReadClientNames(const std::string& client_log,
                     const std::function<std::optional<std::string>(std::string_view)>& parse_value,
                     EngineRun& run);

}  // namespace glyphwick::engines
