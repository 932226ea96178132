#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

#include "games/ModeCatalog.h"

namespace glyphwick {

class GameFonts;

// A mode --game can start in.
struct StartMode {
    ModeItem item;
    // A MOD mode is entered from this mode, whose glyph table it keeps.
    std::optional<ModeItem> base;
};

// What the command line asks for.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool check = false;  // --check: the name check of `file`, without a window
    QString screenshot;
    const StartMode* game = nullptr;  // nullptr: the usual start mode
    QString charset;
    QString game_data;
    QString file;   // a saved name to open
    QString error;  // the first bad argument, for one line

    // arguments: the program's name first. Parsed again once the application object has
    // taken Qt's own options out.
    static CommandLine Parse(const QStringList& arguments);

    // The --game ID of a start mode, as the user types it.
    static QString IdOf(const StartMode& mode);

    // Prints --help or --version, or the check of --check (its findings on stdout, what went
    // wrong on stderr); nullopt when the program goes on to the window.
    std::optional<int> Answer() const;

    // What the command line asks of the game data and the MOD bitmap, checked before the
    // window opens; an error names the argument. A good --game-data is handed to fonts.
    QString CheckFiles(GameFonts& fonts) const;

    // --screenshot: saves a picture of the window as a PNG file; false (after saying why on
    // stderr) when it cannot be written.
    bool SaveScreenshot(QWidget& window) const;

    // Prints the one line of a bad command line; returns the exit code for it (that of
    // --check's errors when the arguments hold --check).
    static int Fail(const QString& error, bool check = false);
    // Whether the arguments ask for --check, even when they cannot be parsed.
    static bool AsksForCheck(const QStringList& arguments);

    // On Linux and the BSDs the window needs an X or Wayland server, or a platform chosen by
    // hand.
    static bool HasDisplay(const QStringList& arguments);

    // Qt's -style NAME or -style=NAME (one dash or two).
    static bool AsksForStyle(const QStringList& arguments);

    // Why no window could open when the platform asked for (-platform NAME, or else
    // QT_QPA_PLATFORM) is none of the platform plugins Qt has: Qt's fatal message lists
    // those it has. Empty error: the platform exists and could not start.
    struct PlatformError {
        QString error;
        bool from_arguments = false;  // -platform, a bad command line; else the environment
    };
    static PlatformError UnknownPlatform(const QStringList& arguments, const QString& environment,
                                         const QString& qt_message);
};

}  // namespace glyphwick
