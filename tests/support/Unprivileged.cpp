/*
 * Runs a function in a forked child that has given up root, and brings its text back through a
 * pipe as UTF-8. The parent reads to the end of the pipe, then collects the child, and the text
 * counts only if the exit status is 0.
 */
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>

namespace glyphwick::testing {

std::optional<QString> RunUnprivileged(const std::function<QString()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(fds[0]);
        constexpr uid_t kNobody = 65534;
        // The user changes last: without root the other two calls would be refused.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(3);
        }
        const QByteArray text = body().toUtf8();
        qsizetype done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fds[1], text.constData() + done,
                                      static_cast<std::size_t>(text.size() - done));
            if (n <= 0) {
                ::_exit(4);
            }
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray text;
    char buffer[4096];
    for (;;) {
        // Reading comes before waitpid, since a text larger than the pipe's buffer would block the
        // child while the parent waited for it.
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(text);
}

}  // namespace glyphwick::testing
