#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace glyphwick {

// What the program remembers between runs, in one INI file: per game, whether the map shows
// the game's own font or the built-in art, and the game folder the user picked.
class AppSettings {
  public:
    // The user's settings file (Glyphwick/glyphwick.ini in the user's configuration folder).
    AppSettings();
    // A file of its own: tests, portable copies.
    explicit AppSettings(const QString& file);
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // game: a short id such as "q3a". Unset: the game's font where it is found.
    bool UsesGameFont(const QString& game) const;
    void SetUsesGameFont(const QString& game, bool use);
    // Empty when none was picked.
    QString GameFolder(const QString& game) const;
    void SetGameFolder(const QString& game, const QString& folder);

    // The ^xRGB codes last chosen with the colour picker, the newest first.
    QStringList RecentColourCodes() const;
    void SetRecentColourCodes(const QStringList& codes);

    // Writes what was set; false, with the reason in error, when the file cannot be written.
    bool Save(QString* error);
    QString FileName() const;

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace glyphwick
