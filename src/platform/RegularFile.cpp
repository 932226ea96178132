/*
 * Opens and reads files while turning away whatever is not a regular file, and keeps a missing
 * file apart from one that failed so callers can treat the two differently. ReadRegularFile goes
 * through OpenRegularFile, then applies the size limit twice: to the reported size and to the
 * bytes as they arrive. Error texts are translated phrases or system messages meant for the user.
 */
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>

#include "platform/PluralCount.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glyphwick {

namespace {

RegularFileOpen Failed(QString error) {
    return {RegularFileOpen::Outcome::kFailed, nullptr, std::move(error)};
}

RegularFileOpen Missing() {
    return {RegularFileOpen::Outcome::kMissing, nullptr,
            QCoreApplication::translate("RegularFile", "File not found.")};
}

// "64.0 MiB", "100 bytes".
QString DataSize(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

// Whether DataSize rounds nothing off: one decimal of the largest power of 1024 that fits.
bool ShownExactly(qint64 bytes) {
    // One decimal is exact only for whole and half units, as no other tenth of a power of 1024 is
    // a whole number. 1.5 MiB passes; 1.25 MiB (1310720 bytes) leaves 262144 over a half unit of
    // 524288 and fails.
    qint64 unit = 1;
    while (bytes / unit >= 1024) {
        unit *= 1024;
    }
    return unit == 1 || bytes % (unit / 2) == 0;
}

// "4,194,305 bytes".
QString ExactSize(qint64 bytes) {
    return QCoreApplication::translate("RegularFile", "%1 bytes", nullptr, PluralCount(bytes))
        .arg(QLocale().toString(bytes));
}

// A size over the limit and the limit, in units where that shows the difference ("5.0 MiB",
// "4.0 MiB"), in bytes where rounding would hide it or misstate the limit.
QString TooLarge(qint64 size, qint64 limit) {
    QString size_text = DataSize(size);
    QString limit_text = DataSize(limit);
    // With a limit of 4194304, a size of 4194305 would also read "4.0 MiB", so both are given in
    // bytes. Both always switch together, which keeps them comparable.
    if (size_text == limit_text || !ShownExactly(limit)) {
        size_text = ExactSize(size);
        limit_text = ExactSize(limit);
    }
    return QCoreApplication::translate("RegularFile", "it is too large (%1; at most %2 are read)")
        .arg(size_text, limit_text);
}

#ifndef _WIN32
QString KindError(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("RegularFile", "it is a folder, not a file");
    }
    return QCoreApplication::translate("RegularFile",
                                       "it is not a regular file (a FIFO, device or socket)");
}

QString ErrnoText(int error) {
    if (error == EACCES || error == EPERM) {
        return QCoreApplication::translate("RegularFile", "permission denied");
    }
    return QString::fromLocal8Bit(std::strerror(error));
}
#endif

}  // namespace

RegularFileOpen OpenRegularFile(const QString& path) {
    // An empty path counts as missing, not as a failure.
    if (path.isEmpty()) {
        return Missing();
    }
#ifdef _WIN32
    const QFileInfo info(path);
    if (!info.exists()) {
        return Missing();
    }
    if (info.isDir()) {
        return Failed(QCoreApplication::translate("RegularFile", "it is a folder, not a file"));
    }
    if (!info.isFile()) {
        return Failed(QCoreApplication::translate("RegularFile", "it is not a regular file"));
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        return Failed(file->errorString());
    }
    return {RegularFileOpen::Outcome::kOpened, std::move(file), {}};
#else
    const QByteArray native = QFile::encodeName(path);
    // Looked at before opening, so a device is never opened at all.
    struct stat before {};
    // stat follows symbolic links, so a link to a regular file is accepted and a dangling one
    // counts as missing.
    if (::stat(native.constData(), &before) != 0) {
        const int error = errno;
        // ENOTDIR means a parent in the path is itself a file, so nothing can exist at that path
        // either.
        return error == ENOENT || error == ENOTDIR ? Missing() : Failed(ErrnoText(error));
    }
    if (!S_ISREG(before.st_mode)) {
        return Failed(KindError(before.st_mode));
    }
    // The path may name something else by now. O_NONBLOCK keeps the open from waiting for a writer
    // if it has become a FIFO, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        return error == ENOENT ? Missing() : Failed(ErrnoText(error));
    }
    struct stat opened {};
    // This looks at the descriptor, not the path, so the answer holds for the very file that will
    // be read.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const mode_t mode = opened.st_mode;
        ::close(fd);
        return Failed(KindError(mode));
    }
    // Non-blocking mode was wanted only for the open; the caller gets a descriptor with ordinary
    // blocking reads.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    auto file = std::make_unique<QFile>();
    // On success the QFile owns the descriptor and closes it when destroyed. When this open fails
    // it has not taken it over, so it is closed by hand.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(file->errorString());
    }
    return {RegularFileOpen::Outcome::kOpened, std::move(file), {}};
#endif
}

RegularFileRead ReadRegularFile(const QString& path, qint64 max_bytes) {
    RegularFileOpen opened = OpenRegularFile(path);
    if (opened.outcome == RegularFileOpen::Outcome::kMissing) {
        return {RegularFileRead::Outcome::kMissing, {}, opened.error};
    }
    if (opened.outcome != RegularFileOpen::Outcome::kOpened) {
        return {RegularFileRead::Outcome::kFailed, {}, opened.error};
    }
    // The file stays owned by opened, so each return below closes it.
    QFile& file = *opened.file;
    const qint64 size = file.size();
    if (size > max_bytes) {
        return {RegularFileRead::Outcome::kFailed, {}, TooLarge(size, max_bytes)};
    }
    // Read to the end rather than trusting the size: the file may grow or shrink meanwhile,
    // and it must never grow past the limit.
    QByteArray bytes;
    // The size serves only as a hint to avoid reallocations; it is at most max_bytes here.
    bytes.reserve(static_cast<qsizetype>(size));
    char buffer[65536];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) {
            return {RegularFileRead::Outcome::kFailed, {}, file.errorString()};
        }
        if (got == 0) {
            break;
        }
        // Tested before appending, so bytes never holds more than max_bytes; a file of exactly
        // that size is still read.
        if (bytes.size() + got > max_bytes) {
            // The full size is unknown at this point, so the message names only the limit.
            return {RegularFileRead::Outcome::kFailed,
                    {},
                    QCoreApplication::translate("RegularFile", "it is too large (more than %1)")
                        .arg(ShownExactly(max_bytes) ? DataSize(max_bytes) : ExactSize(max_bytes))};
        }
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return {RegularFileRead::Outcome::kRead, std::move(bytes), {}};
}

}  // namespace glyphwick
