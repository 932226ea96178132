#include "output/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/RegularFile.h"

#ifdef _WIN32
#include <QSaveFile>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#endif

namespace glyphwick {

namespace {

std::filesystem::path FileSystemPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

enum class Kind { kMissing, kRegular, kLink, kFolder, kOther, kError };

struct Status {
    Kind kind = Kind::kError;
    QString error;
};

Status StatusOf(const std::filesystem::file_status& status, const std::error_code& ec) {
    switch (status.type()) {
        case std::filesystem::file_type::not_found:
            return {Kind::kMissing, {}};
        case std::filesystem::file_type::regular:
            return {Kind::kRegular, {}};
        case std::filesystem::file_type::symlink:
            return {Kind::kLink, {}};
        case std::filesystem::file_type::directory:
            return {Kind::kFolder, QStringLiteral("it is a folder, not a file")};
        case std::filesystem::file_type::none:
            return {Kind::kError, QString::fromLocal8Bit(ec.message())};
        default:
            return {Kind::kOther, QStringLiteral("it is not a regular file (a FIFO, device or "
                                                 "socket)")};
    }
}

// What the path leads to: a link to a regular file is that file, a dangling link is missing.
Status StatusOf(const QString& path) {
    std::error_code ec;
    return StatusOf(std::filesystem::status(FileSystemPath(path), ec), ec);
}

// What the path itself is, a link being a link.
Status EntryStatusOf(const QString& path) {
    std::error_code ec;
    return StatusOf(std::filesystem::symlink_status(FileSystemPath(path), ec), ec);
}

#ifdef _WIN32

QString Replace(const QString& path, const QByteArray& bytes) {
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

#else

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Named after the file it stands in for and after this program, so that one left behind by
// a kill is recognisable.
QByteArray TemporaryName(const QByteArray& name) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary = name + ".glyphwick-temp-";
    for (int i = 0; i < 6; ++i) {
        temporary += kLetters[QRandomGenerator::global()->bounded(62)];
    }
    return temporary;
}

int WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto piece =
            static_cast<std::size_t>(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        const ssize_t written = ::write(fd, bytes.constData() + done, piece);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        done += written;
    }
    return 0;
}

#ifdef O_TMPFILE
// Unnamed files are linked into place through /proc.
bool CanLinkUnnamedFiles() {
    return ::access("/proc/self/fd", X_OK) == 0;
}
#endif

// Writes bytes into a new file of folder and puts it in place of name there.
QString Replace(const QByteArray& folder, const QByteArray& name, const QByteArray& bytes) {
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        return ErrnoText(errno);
    }
    struct stat old {};
    const bool replacing = ::fstatat(dir.Get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;

    QByteArray temporary;  // the temporary file's name, empty while it has none
    int fd = -1;
#ifdef O_TMPFILE
    if (CanLinkUnnamedFiles()) {
        fd = ::openat(dir.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    }
#endif
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        // Without unnamed files (another system or file system) it is named from the start.
        temporary = TemporaryName(name);
        fd = ::openat(dir.Get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      0666);
        if (fd < 0 && errno != EEXIST) {
            return ErrnoText(errno);
        }
    }
    if (fd < 0) {
        return ErrnoText(EEXIST);
    }
    const Descriptor file(fd);
    // Only a temporary file this call created is ever removed.
    const auto fail = [&](int error) {
        if (!temporary.isEmpty()) {
            ::unlinkat(dir.Get(), temporary.constData(), 0);
        }
        return ErrnoText(error);
    };
    if (replacing && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        return fail(errno);
    }
    if (const int error = WriteAll(fd, bytes); error != 0) {
        return fail(error);
    }
    if (::fsync(fd) != 0) {
        return fail(errno);
    }
    if (temporary.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (!replacing) {
            if (::linkat(AT_FDCWD, self.constData(), dir.Get(), name.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                ::fsync(dir.Get());
                return {};
            }
            if (errno != EEXIST) {
                return ErrnoText(errno);
            }
        }
        for (int attempt = 0; temporary.isEmpty() && attempt < 100; ++attempt) {
            const QByteArray candidate = TemporaryName(name);
            if (::linkat(AT_FDCWD, self.constData(), dir.Get(), candidate.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                temporary = candidate;
            } else if (errno != EEXIST) {
                return ErrnoText(errno);
            }
        }
        if (temporary.isEmpty()) {
            return ErrnoText(EEXIST);
        }
    }
    // Replaces the entry itself: a link there is replaced, not written through.
    if (::renameat(dir.Get(), temporary.constData(), dir.Get(), name.constData()) != 0) {
        return fail(errno);
    }
    ::fsync(dir.Get());
    return {};
}

QString Replace(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty()) {
        return QStringLiteral("the path names no file");
    }
    return Replace(QFile::encodeName(info.absolutePath()), name, bytes);
}

#endif

// The file a chain of links ends at (the path itself when it is no link).
QString LinkedFile(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

}  // namespace

WholeFileRead ReadWholeFile(const QString& path) {
    RegularFileRead read = ReadRegularFile(path, kMaxWholeFileBytes);
    switch (read.outcome) {
        case RegularFileRead::Outcome::kRead:
            return {WholeFileRead::Outcome::kRead, std::move(read.bytes), {}};
        case RegularFileRead::Outcome::kMissing:
            return {WholeFileRead::Outcome::kMissing, {}, {}};
        case RegularFileRead::Outcome::kFailed:
            break;
    }
    return {WholeFileRead::Outcome::kFailed, {}, read.error};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes, FinalLink final_link) {
    if (final_link == FinalLink::kReplace) {
        const Status entry = EntryStatusOf(path);
        if (entry.kind != Kind::kMissing && entry.kind != Kind::kRegular &&
            entry.kind != Kind::kLink) {
            return entry.error;
        }
        return Replace(path, bytes);
    }
    const Status status = StatusOf(path);
    if (status.kind != Kind::kMissing && status.kind != Kind::kRegular) {
        return status.error;
    }
    return Replace(LinkedFile(path), bytes);
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace glyphwick
