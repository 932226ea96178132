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

    // The game mode of the last run (a --game id such as "quake2"); empty before the first.
    QString LastMode() const;
    void SetLastMode(const QString& mode);
    // The colour code last chosen ("^1", "^x8F0"); empty before the first.
    QString LastColour() const;
    void SetLastColour(const QString& code);
    // The charset bitmap a MOD mode (by its id) showed last; empty before the first.
    QString ModCharset(const QString& mode) const;
    void SetModCharset(const QString& mode, const QString& path);
    // The folder a file dialog (by a short id such as "save-name") last took a file from in
    // a mode; empty before the first.
    QString LastFolder(const QString& dialog, const QString& mode) const;
    void SetLastFolder(const QString& dialog, const QString& mode, const QString& folder);
    // The ^xRGB codes last chosen with the colour picker, the newest first.
    QStringList RecentColourCodes() const;
    void SetRecentColourCodes(const QStringList& codes);

    // Writes what was set; false, with the reason in error, when the file cannot be written.
    bool Save(QString* error);
    // The same for what is remembered in passing (mode, colour, folders): a file that cannot
    // be written never fails a command; it is told once per run on standard error.
    bool SaveQuietly();
    QString FileName() const;

  private:
    std::unique_ptr<QSettings> settings_;
    bool told_failure_ = false;
};

}  // namespace glyphwick
