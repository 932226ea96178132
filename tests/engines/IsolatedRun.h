#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace glyphwick::engines {

struct IsolatedResult {
    bool ok = false;
    std::string output;  // what body returned
    std::string error;   // why there is no output: no namespace, a crash, the time ran out
};

// Runs body in a forked child with a network namespace of its own (only the loopback, brought
// up) and a mount namespace in which `home` is mounted over the home folder that the password
// file names, and HOME points at it: engines that ask the password file for their user folder
// (Quakespasm) write there too. Without root, a user namespace is tried first. The child and
// everything it started are killed when the time runs out.
IsolatedResult RunIsolated(const std::string& home, std::chrono::seconds timeout,
                           const std::function<std::string()>& body);

}  // namespace glyphwick::engines
