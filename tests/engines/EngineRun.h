#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwick::engines {

// What a server did with one name that a real client sent it.
struct ServerName {
    enum class Status {
        kKept,     // the server holds `name` as the player's name
        kRefused,  // the server turned the client away; `detail` holds its message
        kNotSent,  // no change reached the server in time: it kept the name the player had
        kLost,     // the run ended before this name was answered; `detail` says why
    };
    Status status = Status::kLost;
    std::string name;
    // The client's own `name` variable after it ran the config line, where the harness reads it.
    std::optional<std::string> client_name;
    // What else the server showed: the command it received, its engine-side copy of the name.
    std::string detail;

    bool operator==(const ServerName&) const = default;
};

std::string_view StatusText(ServerName::Status status);

// One start of an engine pair with a batch of names.
struct EngineRun {
    // Not empty: the pair could not be run here (a package or a kernel feature is missing).
    std::string unavailable;
    // One entry per name asked for, in the same order.
    std::vector<ServerName> names;
    double seconds = 0;
    // The end of the engines' output, for a failing test to show.
    std::string log;

    bool operator==(const EngineRun&) const = default;
};

// A run crosses from the forked child that owns the namespaces to the test as bytes.
std::string Serialize(const EngineRun& run);
std::optional<EngineRun> Deserialize(std::string_view bytes);

}  // namespace glyphwick::engines
