/*
 * Starts a child program with fork and execve, feeds its standard input through a pipe and follows
 * its output by polling a log file. Start must succeed before the other calls have a process to
 * work on. ReadLog moves new bytes from the file through partial_ into lines_, and WaitForLine
 * consumes that queue with next_line_, so a line passed over is not offered again. The exited_
 * flag records that the child has been reaped, and the destructor kills whatever still runs before
 * it closes the descriptors.
 */
#include "engines/EngineProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace glyphwick::engines {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr auto kTermWait = std::chrono::seconds(2);

// argv and envp for execve, built before the fork.
struct ExecArgs {
    std::vector<std::string> storage;
    std::vector<char*> argv;
    std::vector<char*> envp;
};

// Done in the parent because the child of a threaded process may call only async-signal-safe
// functions before execve, which rules out allocating memory.
ExecArgs MakeExecArgs(const EngineProcess::Options& options) {
    ExecArgs exec;
    exec.storage.push_back(options.program);
    exec.storage.insert(exec.storage.end(), options.args.begin(), options.args.end());
    const std::size_t argc = exec.storage.size();
    for (char** e = environ; *e != nullptr; ++e) {
        exec.storage.emplace_back(*e);
    }
    exec.storage.insert(exec.storage.end(), options.env.begin(), options.env.end());
    // Pointers are taken only once storage is complete, since a growing vector moves its strings
    // and would leave them dangling. With a program and two arguments argc is 3, so entries 0 to 2
    // go to argv and the rest to envp.
    for (std::size_t i = 0; i < exec.storage.size(); ++i) {
        (i < argc ? exec.argv : exec.envp).push_back(exec.storage[i].data());
    }
    exec.argv.push_back(nullptr);
    exec.envp.push_back(nullptr);
    return exec;
}

// In the forked child: the descriptors in place, then the program.
[[noreturn]] void ExecChild(const EngineProcess::Options& options, ExecArgs& exec, int stdin_fd,
                            int log_fd) {
    // An engine must not outlive the harness that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies dup2 makes lack the close-on-exec flag, so they survive execve while the
    // originals close there.
    dup2(stdin_fd, STDIN_FILENO);
    dup2(log_fd, STDOUT_FILENO);
    dup2(log_fd, STDERR_FILENO);
    // The flag is cleared in the child alone, so the parent's descriptor stays close-on-exec for
    // other programs it starts.
    if (options.inherit_fd >= 0) {
        const int flags = fcntl(options.inherit_fd, F_GETFD);
        fcntl(options.inherit_fd, F_SETFD, flags & ~FD_CLOEXEC);
    }
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) {
        // _exit skips the exit handlers and stdio buffers copied from the parent. The codes follow
        // the shell: 126 for a folder that cannot be entered, 127 for a program that cannot be
        // run.
        _exit(126);
    }
    execve(options.program.c_str(), exec.argv.data(), exec.envp.data());
    _exit(127);
}

}  // namespace

EngineProcess::~EngineProcess() {
    Kill();
    if (stdin_fd_ >= 0) {
        close(stdin_fd_);
    }
    if (log_fd_ >= 0) {
        close(log_fd_);
    }
}

bool EngineProcess::Start(const Options& options) {
    if (access(options.program.c_str(), X_OK) != 0) {
        error_ = options.program + " is not installed";
        return false;
    }
    log_path_ = options.log_path;
    const int write_fd =
        open(log_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    // A second open gives the reader a file offset of its own, starting at 0 and unmoved by what
    // the child writes.
    log_fd_ = open(log_path_.c_str(), O_RDONLY | O_CLOEXEC);
    int in[2];
    if (write_fd < 0 || log_fd_ < 0 || pipe2(in, O_CLOEXEC) != 0) {
        error_ = "cannot open " + log_path_ + ": " + std::strerror(errno);
        if (write_fd >= 0) {
            close(write_fd);
        }
        return false;
    }
    ExecArgs exec = MakeExecArgs(options);
    pid_ = fork();
    if (pid_ == 0) {
        ExecChild(options, exec, in[0], write_fd);
    }
    // Without the parent's copy of the read end, a write after the child has gone fails instead of
    // filling the pipe. A failed fork passes here too, so both descriptors are released either
    // way.
    close(in[0]);
    close(write_fd);
    stdin_fd_ = in[1];
    if (pid_ < 0) {
        error_ = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool EngineProcess::Write(std::string_view text) {
    // An engine that has ended must not kill the harness with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    // A pipe may take only part of the text, so the loop goes on from the first unwritten byte.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(stdin_fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void EngineProcess::ReadLog() {
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(log_fd_, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        partial_.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t start = 0;
    for (std::size_t end = partial_.find('\n'); end != std::string::npos;
         end = partial_.find('\n', start)) {
        lines_.push_back(partial_.substr(start, end - start));
        start = end + 1;
    }
    // An unfinished line waits for its end: after "ab\ncd" the queue gets "ab" and "cd" stays
    // here.
    partial_.erase(0, start);
}

// Queued lines are checked before the deadline, so output already written is searched even when
// the deadline has passed.
std::optional<std::string> EngineProcess::WaitForLine(
    const std::function<bool(std::string_view)>& match, Clock::time_point deadline) {
    for (;;) {
        ReadLog();
        while (next_line_ < lines_.size()) {
            const std::string& line = lines_[next_line_++];
            if (match(line)) {
                return line;
            }
        }
        if (!Running()) {
            // What it wrote before it ended still counts.
            ReadLog();
            if (next_line_ == lines_.size()) {
                return std::nullopt;
            }
            continue;
        }
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool EngineProcess::Running() {
    if (pid_ <= 0 || exited_) {
        return false;
    }
    int status = 0;
    // Reaping frees the pid for reuse, so exited_ keeps later calls from waiting for or signalling
    // a stranger.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
    }
    return !exited_;
}

void EngineProcess::Kill() {
    if (!Running()) {
        return;
    }
    // Asked first, so that Xvfb removes its socket and lock file; then forced.
    kill(pid_, SIGTERM);
    const Clock::time_point deadline = Clock::now() + kTermWait;
    while (Running() && Clock::now() < deadline) {
        std::this_thread::sleep_for(kPollInterval);
    }
    if (Running()) {
        kill(pid_, SIGKILL);
        int status = 0;
        // SIGKILL cannot be caught, so this blocking wait just collects the child and leaves no
        // zombie.
        waitpid(pid_, &status, 0);
        exited_ = true;
    }
}

// Reads the file afresh, so lines already consumed by WaitForLine are included.
std::string EngineProcess::Tail(std::size_t bytes) const {
    const std::string all = ReadWholeFile(log_path_);
    return all.size() > bytes ? all.substr(all.size() - bytes) : all;
}

std::string ReadWholeFile(const std::string& path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return text;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// A program that execve cannot run gives 127 here; nullopt covers a failed Start or a timeout, and
// on a timeout the destructor of process kills the child.
std::optional<int> EngineProcess::RunToEnd(const Options& options,
                                           std::chrono::milliseconds timeout) {
    EngineProcess process;
    if (!process.Start(options)) {
        return std::nullopt;
    }
    const Clock::time_point deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        int status = 0;
        // Waits directly because Running drops the status needed for the exit code. Setting
        // exited_ then stops the destructor from signalling a reaped pid. Death by a signal is
        // reported as -1.
        if (waitpid(process.pid_, &status, WNOHANG) == process.pid_) {
            process.exited_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

}  // namespace glyphwick::engines
