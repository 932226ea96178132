/*
 * Shared steps of the engine runs: making a work folder, running a body in isolation and turning
 * console output into results per name. RunInNamespaces sizes the result, runs the body through
 * RunIsolated and takes its EngineRun back as bytes. ReadProbeReports and ReadClientNames fill
 * entries of run.names by the step number found in the output, so names must have its full size
 * before they are called. What gets no answer keeps or receives kLost.
 */
#include "engines/HarnessSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engines/IsolatedRun.h"

namespace glyphwick::engines {

namespace {

constexpr std::size_t kLogTail = 4000;

std::string MakeWorkDir() {
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards. An
    // empty TMPDIR counts as unset.
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/glyphwick-engine-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

}  // namespace

std::vector<std::string> WithCvars(
    std::vector<std::string> args,
    std::initializer_list<std::pair<std::string_view, std::string_view>> cvars) {
    for (const auto& [name, value] : cvars) {
        // Name and value are arguments of their own, so a value with spaces needs no quoting.
        args.emplace_back("+set");
        args.emplace_back(name);
        args.emplace_back(value);
    }
    return args;
}

std::optional<std::size_t> LeadingNumber(std::string_view text) {
    std::size_t value = 0;
    std::size_t digits = 0;
    // Nine digits at most keep the value from overflowing: "12|x" gives 12, and "1234567890" gives
    // 123456789.
    while (digits < text.size() && digits < 9 && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + static_cast<std::size_t>(text[digits] - '0');
        ++digits;
    }
    return digits == 0 ? std::nullopt : std::optional<std::size_t>(value);
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out write errors that buffering would hide; a failed open also ends as
    // false.
    return static_cast<bool>(out.flush());
}

bool MakeDirs(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

std::string MissingFile(const std::vector<std::pair<std::string, std::string>>& path_packages) {
    for (const auto& [path, package] : path_packages) {
        if (access(path.c_str(), F_OK) != 0) {
            return path + " is missing (package " + package + ")";
        }
    }
    return {};
}

// Touches status and detail only, so a client name already read stays in place.
void LoseRest(EngineRun& run, std::size_t from, const std::string& reason) {
    for (std::size_t i = from; i < run.names.size(); ++i) {
        run.names[i].status = ServerName::Status::kLost;
        run.names[i].detail = reason;
    }
}

EngineRun RunInNamespaces(std::size_t name_count, std::chrono::seconds budget,
                          const std::function<EngineRun(const std::string& work)>& body) {
    EngineRun run;
    // Sized up front, so that each early return still has one entry per name, kLost by default.
    run.names.resize(name_count);
    const std::string work = MakeWorkDir();
    if (work.empty() || !MakeDirs(work + "/home")) {
        run.unavailable = "cannot make a work folder";
        return run;
    }
    const Clock::time_point start = Clock::now();
    const IsolatedResult isolated = RunIsolated(work + "/home", budget, [&] {
        EngineRun inner = body(work);
        // A body that returned early may hold fewer entries, and callers match results to names by
        // index.
        inner.names.resize(name_count);
        return Serialize(inner);
    });
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!isolated.ok) {
        // This prefix alone marks the machine as unable to run the pair, which the test skips;
        // other errors lose the names and so count as failures.
        if (isolated.error.starts_with("cannot create")) {
            run.unavailable = isolated.error;
        } else {
            LoseRest(run, 0, isolated.error);
        }
    } else if (std::optional<EngineRun> inner = Deserialize(isolated.output)) {
        // The time measured here includes the isolation itself and replaces the one in the body's
        // result.
        const double seconds = run.seconds;
        run = std::move(*inner);
        run.seconds = seconds;
    } else {
        LoseRest(run, 0, "the isolated run returned no readable result");
    }
    // Kept for a look at the engines' logs when asked for.
    if (std::getenv("GLYPHWICK_KEEP_ENGINE_DIRS") == nullptr) {
        // An error while removing the folder is dropped, so it does not change the result of the
        // run.
        std::error_code error;
        std::filesystem::remove_all(work, error);
    } else {
        run.log += "\n[work folder kept: " + work + "]";
    }
    return run;
}

// Commands seen since the last report are gathered in commands and attached to the next one. A
// single deadline covers all the names together.
void ReadProbeReports(EngineProcess& server, Clock::time_point deadline, EngineRun& run) {
    std::string commands;
    std::size_t answered = 0;
    const auto is_report = [](std::string_view line) {
        return line.find("GWK") != std::string_view::npos;
    };
    while (answered < run.names.size()) {
        const std::optional<std::string> line = server.WaitForLine(is_report, deadline);
        if (!line) {
            LoseRest(run, answered, "no report from the server in time");
            return;
        }
        std::string_view text(*line);
        text.remove_prefix(text.find("GWK"));
        // The last bar ends the report, so a name that holds a bar itself is kept whole.
        const std::size_t bar = text.rfind('|');
        if (bar == std::string_view::npos) {
            continue;
        }
        if (text.starts_with("GWKCMD ")) {
            const std::string_view command = text.substr(7, bar - 7);
            // The client's own name commands for the separator and its first name are not
            // the name under test.
            if (command.starts_with("name ") && command.find("gwksep") == std::string_view::npos &&
                command.find("gwkinit") == std::string_view::npos) {
                commands += commands.empty() ? "sent: " : "; sent: ";
                commands += command;
            }
            continue;
        }
        // "GWK <step> <kind> <netname>|"
        const std::size_t step_end = text.find(' ', 4);
        const std::optional<std::size_t> number = LeadingNumber(text.substr(4));
        // For "GWK 3 N foo|" step_end is 5, the kind is at 6, the name starts at 8 and the bar is
        // at 11, giving "foo". An empty name puts the bar at 8, which still passes.
        if (!number || step_end == std::string_view::npos || step_end + 3 > bar) {
            continue;
        }
        const std::size_t step = *number;
        const char kind = text[step_end + 1];
        const std::string netname(text.substr(step_end + 3, bar - (step_end + 3)));
        if (step >= run.names.size()) {
            continue;
        }
        ServerName& result = run.names[step];
        switch (kind) {
            case 'N':
                result.status = ServerName::Status::kKept;
                result.name = netname;
                result.detail = commands;
                commands.clear();
                // Follows the step in the report instead of counting reports, so a step that was
                // skipped stays kLost.
                answered = step + 1;
                break;
            case 'U':
                result.status = ServerName::Status::kNotSent;
                result.detail = commands;
                commands.clear();
                answered = step + 1;
                break;
            case 'L':
                // A late name overrides the result its step had, such as kNotSent, and leaves
                // answered alone because it does not settle the name being waited for.
                result.status = ServerName::Status::kKept;
                result.name = netname;
                result.detail = "arrived late; " + commands;
                commands.clear();
                break;
            default:
                // The step itself and those after it are lost, and reading ends, since later
                // answers could not be tied to their names.
                LoseRest(run, step, "the client did not take the separator name back");
                return;
        }
    }
}

}  // namespace glyphwick::engines

namespace glyphwick::engines {

// A mark line arms step, and the lines after it go to parse_value until one yields a value or
// another mark comes. After "gwkcvar 2" the first value found goes to names[2].
void ReadClientNames(const std::string& client_log,
                     const std::function<std::optional<std::string>(std::string_view)>& parse_value,
                     EngineRun& run) {
    constexpr std::string_view kMark = "gwkcvar ";
    // The step whose variable comes next; none while it is past the names.
    std::size_t step = run.names.size();
    std::size_t start = 0;
    while (start < client_log.size()) {
        // min turns a missing line end into the end of the log, so an unfinished last line is read
        // too.
        const std::size_t end = std::min(client_log.find('\n', start), client_log.size());
        const std::string_view line(client_log.data() + start, end - start);
        start = end + 1;
        if (const std::size_t mark = line.find(kMark); mark != std::string_view::npos) {
            // A mark without a number disarms step, so the value after it is not credited to the
            // previous name.
            step = LeadingNumber(line.substr(mark + kMark.size())).value_or(run.names.size());
            continue;
        }
        if (step < run.names.size()) {
            if (std::optional<std::string> value = parse_value(line)) {
                run.names[step].client_name = std::move(value);
                // Disarmed after one value, so later lines that also parse cannot overwrite it.
                step = run.names.size();
            }
        }
    }
}

}  // namespace glyphwick::engines
