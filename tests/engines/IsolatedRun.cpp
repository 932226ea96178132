/*
 * Runs a function in a forked child that has its own network, its own mounts and a replaced home
 * folder, and brings the function's string back to the caller. The child enters the namespaces,
 * raises the loopback and mounts the home, in that order, and runs the function only if all three
 * worked. Parent and child share one pipe: the first byte is R for a result or E for a setup
 * error, and the rest is the text. The parent reads until the pipe closes or the deadline passes,
 * then kills the child's process group, reaps the child and turns the bytes into an
 * IsolatedResult.
 */
#include "engines/IsolatedRun.h"

#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace glyphwick::engines {

namespace {

using Clock = std::chrono::steady_clock;

bool WriteFile(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    // The flush comes before the result is taken, because the text is still buffered until then
    // and a refusal by the kernel, as for a /proc map file, would go unseen.
    return static_cast<bool>(out.flush());
}

// New namespaces for this process: as root directly, otherwise inside a user namespace that
// maps this user to root (so the loopback can be raised and folders mounted).
std::string EnterNamespaces() {
    if (unshare(CLONE_NEWNET | CLONE_NEWNS) == 0) {
        return {};
    }
    // Kept now because the second unshare overwrites errno, and the message reports both failures.
    const int root_errno = errno;
    // Both ids must be read before the user namespace is entered: until the maps are written, the
    // process sees only the overflow ids there.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) != 0) {
        return std::string("cannot create network and mount namespaces: ") +
               std::strerror(root_errno) + " (as root), " + std::strerror(errno) +
               " (in a user namespace)";
    }
    // Without privileges the kernel accepts gid_map only after setgroups is denied, so this order
    // matters. For uid 1000 the map reads "0 1000 1": id 0 inside is 1000 outside, for one id.
    if (!WriteFile("/proc/self/setgroups", "deny") ||
        !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return "cannot map the user into the user namespace";
    }
    return {};
}

std::string RaiseLoopback() {
    // The socket carries no traffic; the interface ioctls just need a descriptor to work on.
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        return std::string("socket: ") + std::strerror(errno);
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    std::string error;
    // The current flags are read first so that setting the new ones keeps the others.
    if (ioctl(sock, SIOCGIFFLAGS, &request) != 0) {
        error = std::string("SIOCGIFFLAGS lo: ") + std::strerror(errno);
    } else {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
        if (ioctl(sock, SIOCSIFFLAGS, &request) != 0) {
            error = std::string("SIOCSIFFLAGS lo: ") + std::strerror(errno);
        }
    }
    close(sock);
    return error;
}

std::string MountHome(const std::string& home) {
    // Bind mounts made later must not propagate back to the namespace this process came from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("making / private: ") + std::strerror(errno);
    }
    // In the user namespace getuid() gives 0, so this finds root's entry, as programs started here
    // will.
    const passwd* user = getpwuid(getuid());
    struct stat info {};
    // A missing entry or folder skips the mount without an error; only a mount that was tried and
    // failed stops the run.
    if (user != nullptr && user->pw_dir != nullptr && stat(user->pw_dir, &info) == 0 &&
        S_ISDIR(info.st_mode) &&
        mount(home.c_str(), user->pw_dir, nullptr, MS_BIND, nullptr) != 0) {
        return std::string("mounting the fresh home over ") + user->pw_dir + ": " +
               std::strerror(errno);
    }
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    return {};
}

// A pipe may take fewer bytes than offered, so the rest is sent again from where the last write
// ended.
void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

IsolatedResult RunIsolated(const std::string& home, std::chrono::seconds timeout,
                           const std::function<std::string()>& body) {
    IsolatedResult result;
    int fds[2];
    // Close-on-exec keeps programs started by body from holding the write end, which would delay
    // the end of file the parent waits for.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.error = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    const pid_t child = fork();
    if (child < 0) {
        result.error = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (child == 0) {
        // A group of its own, so the parent can end it with every engine it started.
        setpgid(0, 0);
        close(fds[0]);
        std::string error = EnterNamespaces();
        if (error.empty()) {
            error = RaiseLoopback();
        }
        if (error.empty()) {
            error = MountHome(home);
        }
        // The first byte tells the parent whether body ran.
        WriteAll(fds[1], error.empty() ? "R" + body() : "E" + error);
        close(fds[1]);
        // Skips the exit handlers and stdio buffers copied from the parent, which must not run or
        // be flushed twice.
        _exit(0);
    }
    // Set on both sides of the fork, so the group exists whichever process runs first.
    setpgid(child, child);
    // While the parent held its own write end, read would never report the end of file.
    close(fds[1]);
    std::string bytes;
    const Clock::time_point deadline = Clock::now() + timeout;
    bool timed_out = false;
    for (;;) {
        // Recomputed each turn, so interrupted polls and slow output cannot stretch the total
        // wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timed_out = true;
            break;
        }
        pollfd poll_fd{fds[0], POLLIN, 0};
        const int ready = poll(&poll_fd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            continue;
        }
        char buffer[65536];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of file: the last write end is closed.
        if (n <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    // Whatever is left of the group (an engine that outlived its harness) goes too.
    kill(-child, SIGKILL);
    // The status only feeds the message below. The kill may hit a child that has already sent its
    // result, and that result still counts.
    int status = 0;
    waitpid(child, &status, 0);
    // Checked first, so a partial answer is dropped on a timeout. Otherwise "R" alone is a success
    // with empty output, while no bytes at all means the child died early.
    if (timed_out) {
        result.error =
            "the isolated run took longer than " + std::to_string(timeout.count()) + " s";
    } else if (bytes.empty()) {
        result.error =
            "the isolated run ended without a result (status " + std::to_string(status) + ")";
    } else if (bytes[0] == 'E') {
        result.error = bytes.substr(1);
    } else {
        result.ok = true;
        result.output = bytes.substr(1);
    }
    return result;
}

}  // namespace glyphwick::engines
