#include "gamedata/Pk3Archive.h"

#include <unzip.h>

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "gamedata/ReadDevice.h"
#include "platform/PluralCount.h"

namespace glyphwick {

// The device behind minizip's file functions; the "file" minizip opens is this object.
// minizip walks the central directory with a seek and a few small reads per entry; served from
// a window of the file read ahead, a directory of 100,000 entries costs a few hundred reads
// instead of several system calls per entry.
struct Pk3Archive::Source {
    static constexpr qint64 kWindow = 64 * 1024;

    std::unique_ptr<QIODevice> device;
    qint64 size = 0;  // taken once: the archive is not expected to change while it is read
    qint64 pos = 0;
    QByteArray window;
    qint64 window_start = 0;
    bool failed = false;

    static voidpf Open(voidpf opaque, const void* /*name*/, int /*mode*/) {
        auto* source = static_cast<Source*>(opaque);
        source->pos = 0;
        return opaque;
    }
    static uLong Read(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size) {
        auto* source = static_cast<Source*>(stream);
        const auto wanted = static_cast<qint64>(
            std::min<uLong>(size, static_cast<uLong>(std::numeric_limits<int>::max())));
        // minizip takes a short read for the end of the file, so the window's end must not
        // cut one short.
        qint64 done = 0;
        while (done < wanted) {
            const qint64 got = source->ReadAt(static_cast<char*>(buffer) + done, wanted - done);
            if (got < 0) {
                source->failed = true;
                return 0;
            }
            if (got == 0) {
                break;
            }
            source->pos += got;
            done += got;
        }
        return static_cast<uLong>(done);
    }
    static uLong Write(voidpf /*opaque*/, voidpf /*stream*/, const void* /*buffer*/,
                       uLong /*size*/) {
        return 0;
    }
    static ZPOS64_T Tell(voidpf /*opaque*/, voidpf stream) {
        return static_cast<ZPOS64_T>(static_cast<Source*>(stream)->pos);
    }
    static long Seek(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin) {
        auto* source = static_cast<Source*>(stream);
        if (offset > static_cast<ZPOS64_T>(std::numeric_limits<qint64>::max() / 2)) {
            return -1;
        }
        const auto by = static_cast<qint64>(offset);
        qint64 target = by;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
            target = source->pos + by;
        } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
            target = source->size + by;
        }
        if (target < 0 || target > source->size) {
            return -1;
        }
        source->pos = target;
        return 0;
    }
    static int Close(voidpf /*opaque*/, voidpf /*stream*/) { return 0; }
    static int Error(voidpf /*opaque*/, voidpf stream) {
        return static_cast<Source*>(stream)->failed ? 1 : 0;
    }

    // Exactly count bytes at offset; false when the file ends before or cannot be read.
    bool ReadExact(qint64 offset, char* out, qint64 count) {
        pos = offset;
        return Read(nullptr, this, out, static_cast<uLong>(count)) == static_cast<uLong>(count);
    }

    // Up to wanted bytes at pos: from the window where it holds them, else straight from the
    // device for a large read (an entry's data), else from a window read afresh around pos.
    qint64 ReadAt(char* buffer, qint64 wanted) {
        const qint64 end = window_start + window.size();
        if (pos >= window_start && pos < end) {
            const qint64 count = std::min(wanted, end - pos);
            std::copy_n(window.constData() + (pos - window_start), count, buffer);
            return count;
        }
        if (wanted >= kWindow) {
            return device->seek(pos) ? device->read(buffer, wanted) : -1;
        }
        // A window that would reach past the end ends there instead: minizip looks for the
        // directory's end backwards, 1 KiB at a time over the last 64 KiB, and one window
        // then holds all of it rather than one read each step.
        const qint64 start = std::max<qint64>(0, std::min(pos, size - kWindow));
        if (!device->seek(start)) {
            return -1;
        }
        window.resize(static_cast<qsizetype>(kWindow));
        const qint64 got = device->read(window.data(), kWindow);
        if (got < 0) {
            window.clear();
            return -1;
        }
        window.resize(static_cast<qsizetype>(got));
        window_start = start;
        // The file may have become shorter than it was.
        if (pos >= start + got) {
            return 0;
        }
        const qint64 count = std::min(wanted, start + got - pos);
        std::copy_n(window.constData() + (pos - start), count, buffer);
        return count;
    }
};

namespace {

using Result = DataResult<Pk3Archive>;
using Bytes = DataResult<QByteArray>;

QString Quoted(std::string_view name) {
    return QLatin1Char('"') +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + QLatin1Char('"');
}

// 2 asks minizip to compare names without regard to case.
constexpr int kIgnoreCase = 2;

}  // namespace

Pk3Archive::Pk3Archive(Pk3Archive&& other) noexcept
    : source_(std::move(other.source_)),
      zip_(std::exchange(other.zip_, nullptr)),
      entries_(other.entries_),
      located_(std::move(other.located_)) {}

Pk3Archive& Pk3Archive::operator=(Pk3Archive&& other) noexcept {
    if (this != &other) {
        if (zip_ != nullptr) {
            unzClose(zip_);
        }
        zip_ = std::exchange(other.zip_, nullptr);
        source_ = std::move(other.source_);
        entries_ = other.entries_;
        located_ = std::move(other.located_);
    }
    return *this;
}

Pk3Archive::~Pk3Archive() {
    // The archive calls back into the source while it closes, so it goes first.
    if (zip_ != nullptr) {
        unzClose(zip_);
    }
}

Result Pk3Archive::Open(std::unique_ptr<QIODevice> device) {
    if (device == nullptr || !device->isOpen() || device->isSequential()) {
        return Result::Failure(
            QCoreApplication::translate("Pk3Archive", "the archive cannot be read"));
    }
    Pk3Archive archive;
    archive.source_ = std::make_unique<Source>();
    archive.source_->size = device->size();
    archive.source_->device = std::move(device);
    zlib_filefunc64_def functions{};
    functions.zopen64_file = &Source::Open;
    functions.zread_file = &Source::Read;
    functions.zwrite_file = &Source::Write;
    functions.ztell64_file = &Source::Tell;
    functions.zseek64_file = &Source::Seek;
    functions.zclose_file = &Source::Close;
    functions.zerror_file = &Source::Error;
    functions.opaque = archive.source_.get();
    archive.zip_ = unzOpen2_64("pk3", &functions);
    if (archive.zip_ == nullptr) {
        return Result::Failure(
            archive.source_->failed
                ? archive.source_->device->errorString()
                : QCoreApplication::translate("Pk3Archive",
                                              "it is not a zip archive, or a damaged one"));
    }
    // minizip reads a directory end cut short as zeros; then the first entry is not where
    // the directory says.
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(archive.zip_, &global) != UNZ_OK ||
        (global.number_entry > 0 && unzGoToFirstFile(archive.zip_) != UNZ_OK)) {
        return Result::Failure(QCoreApplication::translate(
            "Pk3Archive", "it is a damaged zip archive (its central directory cannot be read)"));
    }
    archive.entries_ = global.number_entry;
    return archive;
}

bool Pk3Archive::Locate(std::string_view name) {
    if (!located_.empty() && SameNameIgnoringCase(located_, name)) {
        return true;
    }
    located_.clear();
    const std::string key(name);
    const std::optional<bool> found = ScanDirectory(key);
    // Where the quick walk cannot tell (an archive with bytes before it, a directory that does
    // not add up), minizip looks itself.
    if (found ? !*found : unzLocateFile(zip_, key.c_str(), kIgnoreCase) != UNZ_OK) {
        return false;
    }
    located_ = key;
    return true;
}

// minizip reads each directory entry twice through the file functions while it looks for a
// name; this walk reads each once, straight from the read-ahead window, and lets minizip take
// the entry found at its offset. Case is ignored the way minizip does (ASCII letters).
std::optional<bool> Pk3Archive::ScanDirectory(const std::string& name) {
    constexpr qint64 kHeaderSize = 46;
    constexpr char kSignature[] = {'P', 'K', 1, 2};
    if (unzGoToFirstFile(zip_) != UNZ_OK) {
        return std::nullopt;
    }
    qint64 at = static_cast<qint64>(unzGetOffset64(zip_));
    char header[kHeaderSize];
    std::string stored;
    const auto field = [&](int offset) {
        return static_cast<qint64>(static_cast<quint8>(header[offset])) |
               static_cast<qint64>(static_cast<quint8>(header[offset + 1])) << 8;
    };
    for (ZPOS64_T entry = 0; entry < entries_; ++entry) {
        if (!source_->ReadExact(at, header, kHeaderSize) ||
            !std::equal(header, header + 4, kSignature)) {
            return std::nullopt;
        }
        const qint64 name_size = field(28);
        if (name_size == static_cast<qint64>(name.size())) {
            stored.resize(name.size());
            if (!source_->ReadExact(at + kHeaderSize, stored.data(), name_size)) {
                return std::nullopt;
            }
            if (SameNameIgnoringCase(stored, name)) {
                // minizip reads the entry again and checks its signature; the name must match.
                char again[257] = {};  // minizip keeps at most 256 bytes of a name
                unz_file_info64 info{};
                if (unzSetOffset64(zip_, static_cast<ZPOS64_T>(at)) != UNZ_OK ||
                    unzGetCurrentFileInfo64(zip_, &info, again, sizeof again, nullptr, 0, nullptr,
                                            0) != UNZ_OK ||
                    !SameNameIgnoringCase(std::string_view(again), name)) {
                    return std::nullopt;
                }
                return true;
            }
        }
        at += kHeaderSize + name_size + field(30) + field(32);
    }
    return false;
}

bool Pk3Archive::Contains(std::string_view name) {
    return Locate(name);
}

Bytes Pk3Archive::Read(std::string_view name, qint64 max_bytes) {
    if (!Locate(name)) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive", "it holds no %1").arg(Quoted(name)));
    }
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive", "its entry %1 cannot be read")
                .arg(Quoted(name)));
    }
    if ((info.flag & 1) != 0) {
        return Bytes::Failure(QCoreApplication::translate("Pk3Archive", "its entry %1 is encrypted")
                                  .arg(Quoted(name)));
    }
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) {
        return Bytes::Failure(
            QCoreApplication::translate(
                "Pk3Archive",
                "its entry %1 is compressed with method %2 (only stored and deflated "
                "entries are read)")
                .arg(Quoted(name))
                .arg(info.compression_method));
    }
    if (info.uncompressed_size > static_cast<ZPOS64_T>(max_bytes)) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive",
                                        "its entry %1 declares %2 bytes (at most %3 are read)")
                .arg(Quoted(name))
                .arg(info.uncompressed_size)
                .arg(max_bytes));
    }
    if (unzOpenCurrentFile(zip_) != UNZ_OK) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive", "its entry %1 cannot be opened")
                .arg(Quoted(name)));
    }
    const auto declared = static_cast<qint64>(info.uncompressed_size);
    QByteArray bytes(static_cast<qsizetype>(declared), Qt::Uninitialized);
    qint64 done = 0;
    int got = 0;
    // minizip never inflates more than the entry declares.
    while (done < declared) {
        const auto room = static_cast<unsigned>(std::min<qint64>(declared - done, 1 << 20));
        got = unzReadCurrentFile(zip_, bytes.data() + done, room);
        if (got <= 0) {
            break;
        }
        done += got;
    }
    // Closing checks the checksum once everything was read.
    const int closed = unzCloseCurrentFile(zip_);
    if (got < 0) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive",
                                        "its entry %1 is corrupt (its compressed data "
                                        "cannot be inflated)")
                .arg(Quoted(name)));
    }
    if (done != declared) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive",
                                        "its entry %1 ends after %2 of the %3 bytes it declares",
                                        nullptr, PluralCount(declared))
                .arg(Quoted(name))
                .arg(done)
                .arg(declared));
    }
    if (closed == UNZ_CRCERROR) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive",
                                        "its entry %1 is corrupt (its checksum does not match)")
                .arg(Quoted(name)));
    }
    if (closed != UNZ_OK) {
        return Bytes::Failure(
            QCoreApplication::translate("Pk3Archive", "its entry %1 cannot be read")
                .arg(Quoted(name)));
    }
    return bytes;
}

}  // namespace glyphwick
