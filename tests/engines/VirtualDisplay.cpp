/*
 * Starts Xvfb and learns its display number through a pipe: Xvfb gets the write end as -displayfd,
 * and Start reads the digits from the other end, so "99" and a newline become ":99". name() is of
 * use only after Start has returned true.
 */
#include "engines/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace glyphwick::engines {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kStartTimeoutMs = 15000;

}  // namespace

bool VirtualDisplay::Start(const std::string& work_dir) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    EngineProcess::Options options;
    options.program = kXvfb;
    options.args = {
        "-displayfd", std::to_string(fds[1]), "-screen", "0", "640x480x24", "-nolisten", "tcp",
        "-noreset"};
    options.cwd = work_dir;
    options.log_path = work_dir + "/xvfb.log";
    options.inherit_fd = fds[1];
    const bool started = xvfb_.Start(options);
    // With this copy closed, only the child holds the write end. If Xvfb dies, read then reports
    // end of file at once instead of poll waiting out its time.
    close(fds[1]);
    if (!started) {
        close(fds[0]);
        error_ = xvfb_.error() + " (package xvfb)";
        return false;
    }
    // Xvfb writes the display number and a newline once it accepts clients.
    std::string number;
    for (;;) {
        pollfd poll_fd{fds[0], POLLIN, 0};
        // The timeout runs anew for each byte, not for the whole number.
        if (poll(&poll_fd, 1, kStartTimeoutMs) <= 0) {
            break;
        }
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start: " + xvfb_.Tail(2000);
        return false;
    }
    name_ = ":" + number;
    return true;
}

}  // namespace glyphwick::engines
