#include "platform/WineRegistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "platform/Windows1252.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace glyphwick {

namespace {

QString RootName(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::kCurrentUser:
            return QStringLiteral("HKEY_CURRENT_USER");
    }
    return {};
}

bool NamesUtf8(const QString& locale) {
    const QString lower = locale.toLower();
    return lower.contains(QStringLiteral("utf-8")) || lower.contains(QStringLiteral("utf8"));
}

// Qt hands arguments to the child as UTF-8; wine decodes them with the locale's code set, so
// a non-UTF-8 locale would turn high bytes of the name into other characters.
void EnsureUtf8Arguments(QProcessEnvironment& environment) {
    QString ctype = environment.value(QStringLiteral("LC_ALL"));
    if (ctype.isEmpty()) {
        ctype = environment.value(QStringLiteral("LC_CTYPE"));
    }
    if (ctype.isEmpty()) {
        ctype = environment.value(QStringLiteral("LANG"));
    }
    if (NamesUtf8(ctype)) {
        return;
    }
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
}

// Wine can print without end; only this much of its last output is kept.
constexpr qsizetype kKeptOutputBytes = 64 * 1024;

void KeepTail(QByteArray& tail, const QByteArray& more) {
    if (more.size() >= kKeptOutputBytes) {
        tail = more.right(kKeptOutputBytes);
        return;
    }
    tail.append(more);
    if (tail.size() > kKeptOutputBytes) {
        tail.remove(0, tail.size() - kKeptOutputBytes);
    }
}

// The last non-empty line wine or reg printed, as a short reason.
QString LastLine(const QByteArray& output) {
    const QStringList lines =
        QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty()) {
            return line.left(300);
        }
    }
    return {};
}

}  // namespace

WineRegistry::WineRegistry(QProcessEnvironment environment, int timeout_ms)
    : environment_(std::move(environment)), timeout_ms_(timeout_ms) {}

QString WineRegistry::WineProgram() const {
    const QStringList dirs =
        environment_.value(QStringLiteral("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    if (dirs.isEmpty()) {
        return {};
    }
    for (const QString& name : {QStringLiteral("wine"), QStringLiteral("wine64")}) {
        const QString found = QStandardPaths::findExecutable(name, dirs);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

QString WineRegistry::Prefix() const {
    const QString prefix = environment_.value(QStringLiteral("WINEPREFIX"));
    if (!prefix.isEmpty()) {
        return prefix;
    }
    const QString home = environment_.value(QStringLiteral("HOME"));
    return home.isEmpty() ? QString() : home + QStringLiteral("/.wine");
}

RegistryResult WineRegistry::CreateKey(RegistryRoot root, const std::string& path,
                                       const std::atomic<bool>* cancel) const {
    if (path.find('\0') != std::string::npos) {
        return {false,
                QCoreApplication::translate("WineRegistry",
                                            "the name holds a NUL byte, which no registry key name "
                                            "can carry")};
    }
    const QString wine = WineProgram();
    if (wine.isEmpty()) {
        return {false, QCoreApplication::translate(
                           "WineRegistry",
                           "Wine was not found on the PATH. On this system GameSpy 3D "
                           "keeps its profiles in the registry of a Wine prefix, so "
                           "Wine is needed to save one.")};
    }
    const QString prefix = Prefix();
    // A prefix holds the user's hive; without one wine would set up a new, empty prefix,
    // which cannot hold an installed GameSpy 3D.
    if (prefix.isEmpty() || !QFileInfo(prefix + QStringLiteral("/user.reg")).isFile()) {
        return {false, QCoreApplication::translate(
                           "WineRegistry",
                           "no Wine prefix was found at \"%1\". Set WINEPREFIX to the "
                           "prefix where GameSpy 3D is installed.")
                           .arg(QDir::toNativeSeparators(prefix))};
    }

    QProcessEnvironment environment = environment_;
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    EnsureUtf8Arguments(environment);
    // Keep wine from popping up its own dialogs for a missing Mono or Gecko.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));

    const QString key = RootName(root) + QLatin1Char('\\') + windows1252::ToUnicode(path);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_UNIX
    // A process group of its own, so that stopping wine stops what it started too (the wine
    // server leaves the group by itself and keeps the registry whole).
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    process.start(wine, {QStringLiteral("reg"), QStringLiteral("add"), key, QStringLiteral("/f")});
    if (!process.waitForStarted(timeout_ms_)) {
        return {false, QCoreApplication::translate("WineRegistry",
                                                   "Wine (\"%1\") could not be started: %2")
                           .arg(QDir::toNativeSeparators(wine), process.errorString())};
    }
    // Read while it runs, in short waits, so that its output never piles up and a cancel is
    // seen soon.
    const QDeadlineTimer deadline(timeout_ms_);
    QByteArray tail;
    while (process.state() != QProcess::NotRunning) {
        const bool cancelled = cancel != nullptr && cancel->load();
        if (cancelled || deadline.hasExpired()) {
#ifdef Q_OS_UNIX
            ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
#endif
            process.kill();
            process.waitForFinished(5000);
            if (cancelled) {
                return {false,
                        QCoreApplication::translate(
                            "WineRegistry",
                            "Wine was stopped before it had finished: the profile is there only "
                            "if Wine had made it already."),
                        true};
            }
            return {false,
                    QCoreApplication::translate("WineRegistry", "Wine's reg tool did not finish.")};
        }
        process.waitForReadyRead(100);
        KeepTail(tail, process.readAll());
    }
    KeepTail(tail, process.readAll());
    const QString output = LastLine(tail);
    if (process.exitStatus() != QProcess::NormalExit) {
        return {false, QCoreApplication::translate("WineRegistry", "Wine's reg tool crashed.")};
    }
    if (process.exitCode() != 0) {
        QString reason =
            QCoreApplication::translate("WineRegistry", "Wine's reg tool failed (exit status %1)")
                .arg(process.exitCode());
        if (!output.isEmpty()) {
            reason += QStringLiteral(": ") + output;
        }
        return {false, reason};
    }
    return {true, {}};
}

}  // namespace glyphwick
