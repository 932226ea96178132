#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace glyphwick {

// What the program remembers between runs, in one INI file: per game, whether the map shows
// the game's own font or the built-in art, and the game folder the user picked.
//
// The file is read once, when the object is made, and only when it is a regular file of at
// most kMaxFileBytes; a FIFO, a device, a folder or a huge file in its place is never opened
// or read. Then the program runs on the defaults: ReadError() says why, and what is set is
// kept for this run only, so the file that was refused is never replaced by the defaults.
class AppSettings {
  public:
    // The settings are a few KiB; a megabyte leaves room for long folder names many times
    // over and still reads in a moment.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // The user's settings file (Glyphwick/glyphwick.ini in the user's configuration folder).
    AppSettings();
    // A file of its own: tests, portable copies.
    explicit AppSettings(const QString& file);
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // Why the file was not read, for the user; empty when it was read or does not exist yet.
    QString ReadError() const { return read_error_; }

    // game: a short id such as "q3a". Unset: the game's font where it is found.
    bool UsesGameFont(const QString& game) const;
    void SetUsesGameFont(const QString& game, bool use);
    // Empty when none was picked.
    QString GameFolder(const QString& game) const;
    void SetGameFolder(const QString& game, const QString& folder);

    // Whether the game's text is written in UTF-8 (DarkPlaces' utf8_enable). Unset: it is.
    bool WritesUtf8(const QString& game) const;
    void SetWritesUtf8(const QString& game, bool utf8);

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
    // The gradients used lately, newest first, each as its text.
    QStringList RecentGradients() const;
    void SetRecentGradients(const QStringList& gradients);

    // Writes what was set, over what the file holds by now (another window may have saved
    // meanwhile); false, with the reason in error, when the file cannot be written. True
    // without writing when the file was refused at the start.
    bool Save(QString* error);
    // The same for what is remembered in passing (mode, colour, folders): a file that cannot
    // be written never fails a command; it is told once per run on standard error.
    bool SaveQuietly();
    QString FileName() const;

  private:
    QVariant Value(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);

    QString file_;
    QString read_error_;
    QVariantMap values_;   // by QSettings key ("games/q3a/glyphs")
    QVariantMap changed_;  // set since the last save
    bool told_failure_ = false;
};

}  // namespace glyphwick
