#include "gamedata/Pk3Archive.h"

#include <zip.h>

#include <algorithm>
#include <utility>

namespace glyphwick {

// The device behind libzip's source callbacks.
struct Pk3Archive::Source {
    std::unique_ptr<QIODevice> device;
    zip_error_t error{};
    qint64 size = 0;

    Source() { zip_error_init(&error); }
    ~Source() { zip_error_fini(&error); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    zip_int64_t Fail(int code) {
        zip_error_set(&error, code, 0);
        return -1;
    }

    zip_int64_t Run(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_OPEN:
                return device->seek(0) ? 0 : Fail(ZIP_ER_SEEK);
            case ZIP_SOURCE_READ: {
                const auto wanted = static_cast<qint64>(
                    std::min<zip_uint64_t>(length, static_cast<zip_uint64_t>(1) << 30));
                const qint64 got = device->read(static_cast<char*>(data), wanted);
                return got < 0 ? Fail(ZIP_ER_READ) : got;
            }
            case ZIP_SOURCE_CLOSE:
                return 0;
            case ZIP_SOURCE_STAT: {
                auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error);
                if (stat == nullptr) {
                    return -1;
                }
                zip_stat_init(stat);
                stat->size = static_cast<zip_uint64_t>(size);
                stat->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR:
                return zip_error_to_data(&error, data, length);
            case ZIP_SOURCE_FREE:
                return 0;
            case ZIP_SOURCE_SEEK: {
                const zip_int64_t target = zip_source_seek_compute_offset(
                    static_cast<zip_uint64_t>(device->pos()), static_cast<zip_uint64_t>(size), data,
                    length, &error);
                if (target < 0) {
                    return -1;
                }
                return device->seek(target) ? 0 : Fail(ZIP_ER_SEEK);
            }
            case ZIP_SOURCE_TELL:
                return device->pos();
            case ZIP_SOURCE_SUPPORTS:
                return ZIP_SOURCE_SUPPORTS_SEEKABLE |
                       ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_ACCEPT_EMPTY);
            case ZIP_SOURCE_ACCEPT_EMPTY:
                return 0;  // an empty file is no archive, as for the engine
            default:
                return Fail(ZIP_ER_OPNOTSUPP);
        }
    }

    static zip_int64_t Callback(void* state, void* data, zip_uint64_t length,
                                zip_source_cmd_t command) {
        return static_cast<Source*>(state)->Run(data, length, command);
    }
};

namespace {

using Result = DataResult<Pk3Archive>;

QString ZipErrorText(zip_error_t* error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString Quoted(std::string_view name) {
    return QLatin1Char('"') +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + QLatin1Char('"');
}

}  // namespace

Pk3Archive::Pk3Archive(Pk3Archive&& other) noexcept
    : source_(std::move(other.source_)), zip_(std::exchange(other.zip_, nullptr)) {}

Pk3Archive& Pk3Archive::operator=(Pk3Archive&& other) noexcept {
    if (this != &other) {
        if (zip_ != nullptr) {
            zip_discard(zip_);
        }
        zip_ = std::exchange(other.zip_, nullptr);
        source_ = std::move(other.source_);
    }
    return *this;
}

Pk3Archive::~Pk3Archive() {
    // The archive calls back into the source while it closes, so it goes first.
    if (zip_ != nullptr) {
        zip_discard(zip_);
    }
}

Result Pk3Archive::Open(std::unique_ptr<QIODevice> device) {
    if (device == nullptr || !device->isOpen() || device->isSequential()) {
        return Result::Failure(QStringLiteral("the archive cannot be read"));
    }
    Pk3Archive archive;
    archive.source_ = std::make_unique<Source>();
    archive.source_->size = device->size();
    archive.source_->device = std::move(device);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_function_create(&Source::Callback, archive.source_.get(), &error);
    if (source == nullptr) {
        const QString text = ZipErrorText(&error);
        zip_error_fini(&error);
        return Result::Failure(text);
    }
    archive.zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (archive.zip_ == nullptr) {
        const int code = zip_error_code_zip(&error);
        QString text =
            code == ZIP_ER_NOZIP
                ? QStringLiteral("it is not a zip archive")
                : QStringLiteral("it is not a readable zip archive (%1)").arg(ZipErrorText(&error));
        zip_error_fini(&error);
        zip_source_free(source);
        return Result::Failure(std::move(text));
    }
    zip_error_fini(&error);
    return archive;
}

bool Pk3Archive::Contains(std::string_view name) const {
    const std::string key(name);
    return zip_name_locate(zip_, key.c_str(), ZIP_FL_NOCASE) >= 0;
}

DataResult<QByteArray> Pk3Archive::Read(std::string_view name, qint64 max_bytes) const {
    using Bytes = DataResult<QByteArray>;
    const std::string key(name);
    const zip_int64_t index = zip_name_locate(zip_, key.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
        return Bytes::Failure(QStringLiteral("it holds no %1").arg(Quoted(name)));
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip_, entry, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return Bytes::Failure(QStringLiteral("its entry %1 cannot be read (%2)")
                                  .arg(Quoted(name), ZipErrorText(zip_get_error(zip_))));
    }
    if (stat.size > static_cast<zip_uint64_t>(max_bytes)) {
        return Bytes::Failure(QStringLiteral("its entry %1 declares %2 bytes (at most %3 are read)")
                                  .arg(Quoted(name))
                                  .arg(stat.size)
                                  .arg(max_bytes));
    }
    zip_file_t* file = zip_fopen_index(zip_, entry, 0);
    if (file == nullptr) {
        return Bytes::Failure(QStringLiteral("its entry %1 cannot be opened (%2)")
                                  .arg(Quoted(name), ZipErrorText(zip_get_error(zip_))));
    }
    const auto declared = static_cast<qint64>(stat.size);
    QByteArray bytes(static_cast<qsizetype>(declared), Qt::Uninitialized);
    qint64 done = 0;
    QString failure;
    // Read until libzip says the entry ended: only then has it checked the CRC and the size.
    for (;;) {
        char spare[1];
        char* target = done < declared ? bytes.data() + done : spare;
        const zip_uint64_t room = done < declared ? static_cast<zip_uint64_t>(declared - done) : 1;
        const zip_int64_t got = zip_fread(file, target, room);
        if (got < 0) {
            failure = QStringLiteral("its entry %1 is corrupt (%2)")
                          .arg(Quoted(name), ZipErrorText(zip_file_get_error(file)));
            break;
        }
        if (got == 0) {
            break;
        }
        if (done >= declared) {
            failure = QStringLiteral("its entry %1 inflates to more than the %2 bytes it declares")
                          .arg(Quoted(name))
                          .arg(declared);
            break;
        }
        done += got;
    }
    zip_fclose(file);
    if (!failure.isEmpty()) {
        return Bytes::Failure(failure);
    }
    if (done != declared) {
        return Bytes::Failure(
            QStringLiteral("its entry %1 ends after %2 of the %3 bytes it declares")
                .arg(Quoted(name))
                .arg(done)
                .arg(declared));
    }
    return bytes;
}

}  // namespace glyphwick
