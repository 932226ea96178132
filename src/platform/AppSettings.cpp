#include "platform/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtGlobal>
#include <optional>

#include "platform/RegularFile.h"
#include "platform/WholeFile.h"

namespace glyphwick {

namespace {

QString Key(const QString& game, const char* name) {
    return QStringLiteral("games/") + game + QLatin1Char('/') + QLatin1String(name);
}

constexpr char kGameFont[] = "game";
constexpr char kBuiltInArt[] = "built-in";
constexpr char kUtf8Text[] = "utf-8";
constexpr char kOneByteText[] = "bytes";

// Where QSettings keeps a user's INI file, worked out without letting QSettings open it (and
// the organisation-wide and system-wide files it would read besides).
QString UserFile() {
#if defined(Q_OS_WIN)
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty()) {
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
#elif defined(Q_OS_DARWIN)
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base =
        QDir::isAbsolutePath(config) ? config : QDir::homePath() + QStringLiteral("/.config");
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return base + QStringLiteral("/Glyphwick/glyphwick.ini");
}

QString NotASettingsFile(const QString& file) {
    return QCoreApplication::translate("AppSettings",
                                       "the settings file \"%1\" is not a settings file")
        .arg(QDir::toNativeSeparators(file));
}

QString CannotWrite(const QString& file, const QString& reason) {
    return QCoreApplication::translate("AppSettings",
                                       "the settings file \"%1\" cannot be written: %2")
        .arg(QDir::toNativeSeparators(file), reason);
}

// QSettings reads and writes the INI format only through a file it opens itself, and it opens
// a FIFO as readily as a file. So it only ever sees a copy of this process's own: the user's
// file is read and written by RegularFile and WholeFile, which refuse anything but a regular
// file. A copy that is written back (Save) lies in a folder of its own, where QSettings puts
// its lock file and temporary file beside it. One that is only read is a temporary file: it
// needs no folder, and removing a folder can cost a synchronous discard of its block on the
// disk (ext4 mounted with discard: milliseconds at every start).
class IniCopy {
  public:
    enum class Use { kRead, kWriteBack };

    IniCopy(const QByteArray& bytes, Use use) {
        if (use == Use::kWriteBack) {
            dir_.emplace();
            if (!dir_->isValid()) {
                error_ = NoTemporaryFolder(dir_->errorString());
                return;
            }
            path_ = dir_->filePath(QStringLiteral("glyphwick.ini"));
            QFile file(path_);
            if (!Write(file, bytes)) {
                return;
            }
        } else {
            file_.emplace(QDir::tempPath() + QStringLiteral("/Glyphwick-XXXXXX.ini"));
            if (!file_->open()) {
                error_ = NoTemporaryFolder(file_->errorString());
                return;
            }
            path_ = file_->fileName();
            if (!Write(*file_, bytes)) {
                return;
            }
        }
        settings_.emplace(path_, QSettings::IniFormat);
        // QSettings reads the file on first use, and only then knows whether it can.
        settings_->allKeys();
        if (settings_->status() != QSettings::NoError) {
            unreadable_ = true;
            error_ = QCoreApplication::translate("AppSettings", "it is not a settings file");
        }
    }

    // Empty when the copy holds the file's settings.
    QString Error() const { return error_; }
    // The bytes are not in the INI format.
    bool Unreadable() const { return unreadable_; }

    QVariantMap Values() const {
        QVariantMap values;
        for (const QString& key : settings_->allKeys()) {
            values.insert(key, settings_->value(key));
        }
        return values;
    }

    // The copy's bytes with the changes written into it; nullopt, with error set, on failure.
    // Only for a copy made to be written back.
    std::optional<QByteArray> With(const QVariantMap& changes) {
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            settings_->setValue(it.key(), it.value());
        }
        settings_->sync();
        if (settings_->status() != QSettings::NoError) {
            error_ = QCoreApplication::translate("AppSettings", "the settings cannot be written");
            return std::nullopt;
        }
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            error_ = file.errorString();
            return std::nullopt;
        }
        return file.readAll();
    }

  private:
    static QString NoTemporaryFolder(const QString& reason) {
        return QCoreApplication::translate("AppSettings", "no temporary folder (%1)").arg(reason);
    }

    // Writes the bytes and closes the file (opening it first if it is not open).
    bool Write(QFile& file, const QByteArray& bytes) {
        if ((!file.isOpen() && !file.open(QIODevice::WriteOnly)) ||
            file.write(bytes) != bytes.size() || !file.flush()) {
            error_ = file.errorString();
            return false;
        }
        file.close();
        return true;
    }

    std::optional<QTemporaryDir> dir_;
    std::optional<QTemporaryFile> file_;
    QString path_;
    std::optional<QSettings> settings_;
    QString error_;
    bool unreadable_ = false;
};

}  // namespace

AppSettings::AppSettings() : AppSettings(UserFile()) {}

AppSettings::AppSettings(const QString& file) : file_(file) {
    const RegularFileRead read = ReadRegularFile(file_, kMaxFileBytes);
    switch (read.outcome) {
        case RegularFileRead::Outcome::kMissing:
            return;
        case RegularFileRead::Outcome::kFailed:
            read_error_ = read.error;
            return;
        case RegularFileRead::Outcome::kRead:
            break;
    }
    const IniCopy copy(read.bytes, IniCopy::Use::kRead);
    if (!copy.Error().isEmpty()) {
        read_error_ = copy.Error();
        return;
    }
    values_ = copy.Values();
}

QVariant AppSettings::Value(const QString& key) const {
    return values_.value(key);
}

void AppSettings::SetValue(const QString& key, const QVariant& value) {
    values_.insert(key, value);
    changed_.insert(key, value);
}

bool AppSettings::UsesGameFont(const QString& game) const {
    return Value(Key(game, "glyphs")).toString() != QLatin1String(kBuiltInArt);
}

void AppSettings::SetUsesGameFont(const QString& game, bool use) {
    SetValue(Key(game, "glyphs"), QLatin1String(use ? kGameFont : kBuiltInArt));
}

QString AppSettings::GameFolder(const QString& game) const {
    return Value(Key(game, "folder")).toString();
}

void AppSettings::SetGameFolder(const QString& game, const QString& folder) {
    SetValue(Key(game, "folder"), folder);
}

bool AppSettings::WritesUtf8(const QString& game) const {
    return Value(Key(game, "text")).toString() != QLatin1String(kOneByteText);
}

void AppSettings::SetWritesUtf8(const QString& game, bool utf8) {
    SetValue(Key(game, "text"), QLatin1String(utf8 ? kUtf8Text : kOneByteText));
}

QString AppSettings::LastMode() const {
    return Value(QStringLiteral("last/mode")).toString();
}

void AppSettings::SetLastMode(const QString& mode) {
    SetValue(QStringLiteral("last/mode"), mode);
}

QString AppSettings::LastColour() const {
    return Value(QStringLiteral("last/colour")).toString();
}

void AppSettings::SetLastColour(const QString& code) {
    SetValue(QStringLiteral("last/colour"), code);
}

QString AppSettings::ModCharset(const QString& mode) const {
    return Value(QStringLiteral("modes/") + mode + QStringLiteral("/charset")).toString();
}

void AppSettings::SetModCharset(const QString& mode, const QString& path) {
    SetValue(QStringLiteral("modes/") + mode + QStringLiteral("/charset"), path);
}

QString AppSettings::LastFolder(const QString& dialog, const QString& mode) const {
    return Value(QStringLiteral("folders/") + mode + QLatin1Char('/') + dialog).toString();
}

void AppSettings::SetLastFolder(const QString& dialog, const QString& mode, const QString& folder) {
    SetValue(QStringLiteral("folders/") + mode + QLatin1Char('/') + dialog, folder);
}

QStringList AppSettings::RecentColourCodes() const {
    return Value(QStringLiteral("colours/recent")).toStringList();
}

void AppSettings::SetRecentColourCodes(const QStringList& codes) {
    SetValue(QStringLiteral("colours/recent"), codes);
}

QStringList AppSettings::RecentGradients() const {
    return Value(QStringLiteral("colours/gradients")).toStringList();
}

void AppSettings::SetRecentGradients(const QStringList& gradients) {
    SetValue(QStringLiteral("colours/gradients"), gradients);
}

bool AppSettings::Save(QString* error) {
    // A refused file is left as it is: what was set lives as long as this run.
    if (!read_error_.isEmpty() || changed_.isEmpty()) {
        return true;
    }
    const RegularFileRead now = ReadRegularFile(file_, kMaxFileBytes);
    if (now.outcome == RegularFileRead::Outcome::kFailed) {
        *error = CannotWrite(file_, now.error);
        return false;
    }
    IniCopy copy(now.bytes, IniCopy::Use::kWriteBack);
    if (!copy.Error().isEmpty()) {
        *error = copy.Unreadable() ? NotASettingsFile(file_) : CannotWrite(file_, copy.Error());
        return false;
    }
    const std::optional<QByteArray> bytes = copy.With(changed_);
    if (!bytes) {
        *error = CannotWrite(file_, copy.Error());
        return false;
    }
    const QString folder = QFileInfo(file_).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = CannotWrite(
            file_, QCoreApplication::translate("AppSettings", "the folder \"%1\" cannot be made")
                       .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    if (const QString failure = WriteWholeFile(file_, *bytes); !failure.isEmpty()) {
        *error = CannotWrite(file_, failure);
        return false;
    }
    values_ = copy.Values();
    changed_.clear();
    return true;
}

bool AppSettings::SaveQuietly() {
    QString error;
    if (Save(&error)) {
        return true;
    }
    if (!told_failure_) {
        told_failure_ = true;
        qWarning("glyphwick: %s; the last mode, colour and folders will not be remembered.",
                 qUtf8Printable(error));
    }
    return false;
}

QString AppSettings::FileName() const {
    return file_;
}

}  // namespace glyphwick
