#include "platform/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QtGlobal>

namespace glyphwick {

namespace {

QString Key(const QString& game, const char* name) {
    return QStringLiteral("games/") + game + QLatin1Char('/') + QLatin1String(name);
}

constexpr char kGameFont[] = "game";
constexpr char kBuiltInArt[] = "built-in";

}  // namespace

AppSettings::AppSettings()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Glyphwick"),
                                            QStringLiteral("glyphwick"))) {}

AppSettings::AppSettings(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

AppSettings::~AppSettings() = default;

bool AppSettings::UsesGameFont(const QString& game) const {
    return settings_->value(Key(game, "glyphs")).toString() != QLatin1String(kBuiltInArt);
}

void AppSettings::SetUsesGameFont(const QString& game, bool use) {
    settings_->setValue(Key(game, "glyphs"), QLatin1String(use ? kGameFont : kBuiltInArt));
}

QString AppSettings::GameFolder(const QString& game) const {
    return settings_->value(Key(game, "folder")).toString();
}

void AppSettings::SetGameFolder(const QString& game, const QString& folder) {
    settings_->setValue(Key(game, "folder"), folder);
}

QString AppSettings::LastMode() const {
    return settings_->value(QStringLiteral("last/mode")).toString();
}

void AppSettings::SetLastMode(const QString& mode) {
    settings_->setValue(QStringLiteral("last/mode"), mode);
}

QString AppSettings::LastColour() const {
    return settings_->value(QStringLiteral("last/colour")).toString();
}

void AppSettings::SetLastColour(const QString& code) {
    settings_->setValue(QStringLiteral("last/colour"), code);
}

QString AppSettings::ModCharset(const QString& mode) const {
    return settings_->value(QStringLiteral("modes/") + mode + QStringLiteral("/charset"))
        .toString();
}

void AppSettings::SetModCharset(const QString& mode, const QString& path) {
    settings_->setValue(QStringLiteral("modes/") + mode + QStringLiteral("/charset"), path);
}

QString AppSettings::LastFolder(const QString& dialog, const QString& mode) const {
    return settings_->value(QStringLiteral("folders/") + mode + QLatin1Char('/') + dialog)
        .toString();
}

void AppSettings::SetLastFolder(const QString& dialog, const QString& mode, const QString& folder) {
    settings_->setValue(QStringLiteral("folders/") + mode + QLatin1Char('/') + dialog, folder);
}

bool AppSettings::Save(QString* error) {
    settings_->sync();
    switch (settings_->status()) {
        case QSettings::NoError:
            return true;
        case QSettings::AccessError:
            *error = QCoreApplication::translate("AppSettings",
                                                 "the settings file \"%1\" cannot be written")
                         .arg(QDir::toNativeSeparators(FileName()));
            return false;
        case QSettings::FormatError:
            *error = QCoreApplication::translate("AppSettings",
                                                 "the settings file \"%1\" is not a settings file")
                         .arg(QDir::toNativeSeparators(FileName()));
            return false;
    }
    return false;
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
    return settings_->fileName();
}

QStringList AppSettings::RecentColourCodes() const {
    return settings_->value(QStringLiteral("colours/recent")).toStringList();
}

void AppSettings::SetRecentColourCodes(const QStringList& codes) {
    settings_->setValue(QStringLiteral("colours/recent"), codes);
}

}  // namespace glyphwick
