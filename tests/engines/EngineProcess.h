#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwick::engines {

using Clock = std::chrono::steady_clock;

// A program started with a pipe on its standard input and its standard output and error in a
// log file, which is read back line by line as it grows (a pipe left unread would stall an
// engine that prints much).
class EngineProcess {
  public:
    struct Options {
        std::string program;
        std::vector<std::string> args;
        std::vector<std::string> env;  // "NAME=value", added to the environment
        std::string cwd;
        std::string log_path;
        int inherit_fd = -1;  // a descriptor the program keeps (Xvfb's -displayfd)
    };

    EngineProcess() = default;
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;
    ~EngineProcess();

    // False with error() set when the program could not be started.
    bool Start(const Options& options);
    const std::string& error() const { return error_; }

    bool Write(std::string_view text);
    // The next output line for which match holds; the lines before it are passed over. nullopt
    // when the deadline passes or the program ends first.
    std::optional<std::string> WaitForLine(const std::function<bool(std::string_view)>& match,
                                           Clock::time_point deadline);
    bool Running();
    void Kill();
    // The end of the log, for messages.
    std::string Tail(std::size_t bytes) const;

    // Runs a program to its end; its exit code, or nullopt when it did not end in time.
    static std::optional<int> RunToEnd(const Options& options, std::chrono::milliseconds timeout);

  private:
    // Reads what the program wrote since the last call and queues the complete lines.
    void ReadLog();

    std::string error_;
    std::string log_path_;
    pid_t pid_ = -1;
    int stdin_fd_ = -1;
    int log_fd_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
    std::size_t next_line_ = 0;
    bool exited_ = false;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace glyphwick::engines
