#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/InPlaceWrites.h"
#include "platform/RegularFile.h"

#ifdef _WIN32
#include <QSaveFile>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#ifdef __linux__
#include <sys/xattr.h>
#endif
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
            return {Kind::kFolder,
                    QCoreApplication::translate("WholeFile", "it is a folder, not a file")};
        case std::filesystem::file_type::none:
            return {Kind::kError, QString::fromLocal8Bit(ec.message())};
        default:
            return {Kind::kOther,
                    QCoreApplication::translate("WholeFile",
                                                "it is not a regular file (a FIFO, device or "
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

// What an existing file keeps through a save that the user picked it for.
enum class Keep {
    kNothing,     // a work file of the program's own: a new file takes its place
    kEverything,  // the user's file: its links, owner, mode and extended attributes
};

#ifdef _WIN32

// QSaveFile keeps the file's permissions; the rest is left to Windows.
QString Replace(const QString& path, const QByteArray& bytes, Keep) {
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

int ReadAllAt(int fd, char* to, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, to + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : EIO;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int WriteAllAt(int fd, const char* from, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const auto piece = std::min<std::size_t>(size - done, std::size_t{1} << 30);
        const ssize_t n = ::pwrite(fd, from + done, piece, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : EIO;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Writes bytes over the file name of folder itself, for when a new file cannot take its
// place (the folder is not writable, or the new file could not keep the old one's links,
// owner or attributes). Only the bytes from the first that differs are written, so a name
// line added to a config never touches the config's own bytes, in the order that
// PlanInPlaceWrites gives so that a kill leaves no NUL and no half-written line. The space
// is reserved first without changing the size, so a full disk is found before anything is
// written. On any failure the old bytes are put back and the size restored.
QString WriteInPlace(int dir, const QByteArray& name, const QByteArray& bytes,
                     const struct stat& expected) {
    const Descriptor file(
        ::openat(dir, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        return ErrnoText(errno);
    }
    struct stat now {};
    if (::fstat(file.Get(), &now) != 0) {
        return ErrnoText(errno);
    }
    if (!S_ISREG(now.st_mode) || now.st_dev != expected.st_dev || now.st_ino != expected.st_ino) {
        return QCoreApplication::translate(
            "WholeFile", "the file was replaced by another while it was being saved");
    }
    if (now.st_size > kMaxWholeFileBytes) {
        return QCoreApplication::translate("WholeFile",
                                           "the file grew beyond %1 MiB while it was being saved")
            .arg(kMaxWholeFileBytes / (1024 * 1024));
    }
    const auto old_size = static_cast<std::size_t>(now.st_size);
    QByteArray old(static_cast<qsizetype>(old_size), Qt::Uninitialized);
    if (const int error = ReadAllAt(file.Get(), old.data(), old_size); error != 0) {
        return ErrnoText(error);
    }
    const InPlaceWrites plan = PlanInPlaceWrites(old, bytes);
    if (plan.writes.empty() && plan.size == now.st_size) {
        return {};
    }
    const auto same = static_cast<std::size_t>(plan.first_changed);
    const auto new_size = static_cast<std::size_t>(plan.size);

    const auto put_back = [&](int error) {
        // Everything from the first changed byte on, and the old size.
        const int restore = WriteAllAt(file.Get(), old.constData() + same, old_size - same,
                                       static_cast<off_t>(same));
        const bool restored = restore == 0 &&
                              ::ftruncate(file.Get(), static_cast<off_t>(old_size)) == 0 &&
                              ::fsync(file.Get()) == 0;
        if (restored) {
            return ErrnoText(error);
        }
        return QCoreApplication::translate("WholeFile",
                                           "%1, and its old content could not be put back: %2")
            .arg(ErrnoText(error), ErrnoText(restore != 0 ? restore : errno));
    };

    if (new_size > old_size) {
        // A write cut short by the file size limit could end inside an inert line's guard;
        // refused before anything is written.
        struct rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            new_size > limit.rlim_cur) {
            return ErrnoText(EFBIG);
        }
#ifdef __linux__
        if (::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(old_size),
                        static_cast<off_t>(new_size - old_size)) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
            return put_back(errno);
        }
#endif
    }
    for (std::size_t i = 0; i < plan.writes.size(); ++i) {
        const FileWrite& write = plan.writes[i];
        if (const int error =
                WriteAllAt(file.Get(), write.bytes.constData(),
                           static_cast<std::size_t>(write.bytes.size()), write.offset);
            error != 0) {
            return put_back(error);
        }
        // The inert lines are on the disk before any of them turns live.
        if (i == 0 && plan.writes.size() > 1 && ::fdatasync(file.Get()) != 0) {
            return put_back(errno);
        }
    }
    if (new_size < old_size && ::ftruncate(file.Get(), static_cast<off_t>(new_size)) != 0) {
        return put_back(errno);
    }
    if (::fsync(file.Get()) != 0) {
        return put_back(errno);
    }
    return {};
}

#ifdef __linux__
// Copies the extended attributes of the file at path (POSIX ACLs among them) to fd; false
// when one of them cannot be copied.
bool CopyAttributes(const QByteArray& path, int fd) {
    const ssize_t list_size = ::llistxattr(path.constData(), nullptr, 0);
    if (list_size < 0) {
        return errno == ENOTSUP;
    }
    QByteArray names(static_cast<qsizetype>(list_size), Qt::Uninitialized);
    const ssize_t listed =
        ::llistxattr(path.constData(), names.data(), static_cast<std::size_t>(names.size()));
    if (listed != list_size) {
        return false;
    }
    for (const QByteArray& attribute : names.split('\0')) {
        if (attribute.isEmpty()) {
            continue;
        }
        const ssize_t size = ::lgetxattr(path.constData(), attribute.constData(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        QByteArray value(static_cast<qsizetype>(size), Qt::Uninitialized);
        if (::lgetxattr(path.constData(), attribute.constData(), value.data(),
                        static_cast<std::size_t>(value.size())) != size) {
            return false;
        }
        // One the new file has already (a security label given by its folder) is left as it
        // is: setting it may need rights the user lacks.
        QByteArray given(value.size(), Qt::Uninitialized);
        if (::fgetxattr(fd, attribute.constData(), given.data(),
                        static_cast<std::size_t>(given.size())) == size &&
            given == value) {
            continue;
        }
        if (::fsetxattr(fd, attribute.constData(), value.constData(),
                        static_cast<std::size_t>(value.size()), 0) != 0) {
            return false;
        }
    }
    return true;
}
#endif

// Gives the new file fd what the old one had: owner, group, mode and (on Linux) extended
// attributes. False when one of them cannot be given.
bool TakeOver(const QByteArray& old_path, const struct stat& old, int fd) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return false;
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    // After the owner: a change of owner clears the set-user-ID bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        return false;
    }
#ifdef __linux__
    return CopyAttributes(old_path, fd);
#else
    (void)old_path;
    return true;
#endif
}

// Writes bytes into a new file of folder and puts it in place of name there. A file the user
// picked is written in place instead where the new one could not keep what the old one had.
QString Replace(const QByteArray& folder, const QByteArray& name, const QByteArray& bytes,
                Keep keep) {
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        return ErrnoText(errno);
    }
    struct stat old {};
    const bool replacing = ::fstatat(dir.Get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    const bool in_place_allowed = keep == Keep::kEverything && replacing && S_ISREG(old.st_mode);
    // Another name of the same file would keep the old content.
    if (in_place_allowed && old.st_nlink > 1) {
        return WriteInPlace(dir.Get(), name, bytes, old);
    }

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
            // A writable file in a folder that is not: written where it is.
            if (in_place_allowed && (errno == EACCES || errno == EPERM)) {
                return WriteInPlace(dir.Get(), name, bytes, old);
            }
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
    if (in_place_allowed && !TakeOver(folder + '/' + name, old, fd)) {
        if (!temporary.isEmpty()) {
            ::unlinkat(dir.Get(), temporary.constData(), 0);
        }
        return WriteInPlace(dir.Get(), name, bytes, old);
    }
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

QString Replace(const QString& path, const QByteArray& bytes, Keep keep) {
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty()) {
        return QCoreApplication::translate("WholeFile", "the path names no file");
    }
    return Replace(QFile::encodeName(info.absolutePath()), name, bytes, keep);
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
        return Replace(path, bytes, Keep::kNothing);
    }
    const Status status = StatusOf(path);
    if (status.kind != Kind::kMissing && status.kind != Kind::kRegular) {
        return status.error;
    }
    return Replace(LinkedFile(path), bytes, Keep::kEverything);
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace glyphwick
