/*
 * Runs a callback in a forked child under a file size limit and carries the texts of the messages
 * shown there back to the parent through a pipe. The child works on its own copy of the services
 * object, so the parent's object records nothing and the returned outcome is the only way to see
 * them. The parent reads until the pipe ends and only then reaps the child.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>

#include "support/FakeServices.h"

namespace glyphwick::testing {

namespace {

// One write may take only part of the bytes, so the rest is sent again from done onwards.
bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

ChildOutcome RunWithFileSizeLimit(long max_bytes, FakeServices& services,
                                  const std::function<void()>& body) {
    ChildOutcome outcome;
    int fds[2];
    if (pipe(fds) != 0) {
        return outcome;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return outcome;
    }
    if (pid == 0) {
        close(fds[0]);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(max_bytes), static_cast<rlim_t>(max_bytes)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(2);
        }
        body();
        QByteArray report;
        // Each text ends in a NUL: "a" and "b" travel as a, NUL, b, NUL.
        for (const QString& text : services.MessageTexts()) {
            report += text.toUtf8();
            report += '\0';
        }
        _exit(WriteAll(fds[1], report) ? 0 : 3);
    }
    // While the parent held its own write end open, read would never see the end of the pipe.
    close(fds[1]);
    QByteArray report;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        report.append(buffer, n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.exited_normally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    for (const QByteArray& text : report.split('\0')) {
        if (!text.isEmpty()) {
            outcome.messages.push_back(QString::fromUtf8(text));
        }
    }
    return outcome;
}

}  // namespace glyphwick::testing
