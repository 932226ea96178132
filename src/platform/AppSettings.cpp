#include "platform/AppSettings.h"

#include <QDir>
#include <QSettings>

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

bool AppSettings::Save(QString* error) {
    settings_->sync();
    switch (settings_->status()) {
        case QSettings::NoError:
            return true;
        case QSettings::AccessError:
            *error = QStringLiteral("the settings file \"%1\" cannot be written")
                         .arg(QDir::toNativeSeparators(FileName()));
            return false;
        case QSettings::FormatError:
            *error = QStringLiteral("the settings file \"%1\" is not a settings file")
                         .arg(QDir::toNativeSeparators(FileName()));
            return false;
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
