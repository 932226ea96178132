#include "output/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace glyphwick {

namespace {

std::filesystem::path FileSystemPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

enum class Kind { kMissing, kRegular, kFolder, kOther, kError };

struct Status {
    Kind kind = Kind::kError;
    QString error;
};

// Follows symbolic links: a link to a regular file is that file, a dangling link is missing.
Status StatusOf(const QString& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(FileSystemPath(path), ec);
    switch (status.type()) {
        case std::filesystem::file_type::not_found:
            return {Kind::kMissing, {}};
        case std::filesystem::file_type::regular:
            return {Kind::kRegular, {}};
        case std::filesystem::file_type::directory:
            return {Kind::kFolder, QStringLiteral("it is a folder, not a file")};
        case std::filesystem::file_type::none:
            return {Kind::kError, QString::fromLocal8Bit(ec.message())};
        default:
            return {Kind::kOther, QStringLiteral("it is not a regular file (a FIFO, device or "
                                                 "socket)")};
    }
}

}  // namespace

WholeFileRead ReadWholeFile(const QString& path) {
    const Status status = StatusOf(path);
    if (status.kind == Kind::kMissing) {
        return {WholeFileRead::Outcome::kMissing, {}, {}};
    }
    if (status.kind != Kind::kRegular) {
        return {WholeFileRead::Outcome::kFailed, {}, status.error};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Also a file that vanished since it was looked at: it existed, so it is not new.
        return {WholeFileRead::Outcome::kFailed, {}, file.errorString()};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {WholeFileRead::Outcome::kFailed, {}, file.errorString()};
    }
    return {WholeFileRead::Outcome::kRead, std::move(bytes), {}};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const Status status = StatusOf(path);
    if (status.kind != Kind::kMissing && status.kind != Kind::kRegular) {
        return status.error;
    }
    QSaveFile file(path);
    // Unbuffered: QSaveFile loses a write error that shows only when its buffer is flushed
    // inside commit(), and then puts the cut file in place (Qt 6.4). Written straight
    // through, every short write is seen here; the next write then names the cause (a full
    // disk, a file size limit).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return error;
        }
        done += static_cast<qsizetype>(written);
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace glyphwick
