#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QStyleFactory>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "editor/NameEditor.h"
#include "fonts/GameFontLoader.h"
#include "fonts/GameFonts.h"
#include "gamedata/GameFileSearch.h"
#include "games/GameFamily.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "platform/AppSettings.h"
#include "platform/DataDirectory.h"
#include "platform/DialogFolders.h"
#include "platform/qt/QtServices.h"
#include "window/MainWindow.h"
#include "window/Translations.h"

namespace {

using glyphwick::ModeItem;

// For PNG Qt turns quality into the deflate level; 80 gives level 1.
constexpr int kScreenshotQuality = 80;

constexpr char kUsage[] =
    "Usage: glyphwick [OPTION]... [FILE]\n"
    "Compose a player name out of the special glyphs of a game's character set.\n"
    "FILE, a saved name (.gwk) or game config (.cfg), is opened to edit its name again.\n"
    "\n"
    "  --game ID          start in that game's mode: q3a, quakeworld, quake2, rivctf, hexen2,\n"
    "                     icq, starcraft, unreal, openarena, ioquake3, darkplaces, etlegacy,\n"
    "                     urbanterror; quakeworld-mod and hexen2-mod need --charset\n"
    "  --charset FILE     the charset bitmap of a MOD mode\n"
    "  --game-data PATH   draw the glyphs with the font of the game at PATH (its folder or\n"
    "                     one of its archives), for this run\n"
    "  --screenshot FILE  start as usual, save the window as a PNG picture in FILE, and end\n"
    "  --version          print the version and end\n"
    "  --help             print this help and end\n"
    "\n"
    "Qt's own options, such as -platform NAME and -style NAME, work too.\n";

struct StartMode {
    std::string_view id;
    ModeItem item;
    // A MOD mode is entered from this mode, whose glyph table it keeps.
    std::optional<ModeItem> base;
};

constexpr std::array<StartMode, 15> kStartModes = {{
    {"q3a", ModeItem::kQuake3Arena, {}},
    {"quakeworld", ModeItem::kQuakeWorld, {}},
    {"quakeworld-mod", ModeItem::kQuakeWorldMod, ModeItem::kQuakeWorld},
    {"quake2", ModeItem::kQuake2, {}},
    {"rivctf", ModeItem::kRivCtfVikingServerMod, {}},
    {"hexen2", ModeItem::kHexen2, {}},
    {"hexen2-mod", ModeItem::kHexen2Mod, ModeItem::kHexen2},
    {"icq", ModeItem::kIcq, {}},
    {"starcraft", ModeItem::kStarCraft, {}},
    {"unreal", ModeItem::kUnrealTournament, {}},
    {"openarena", ModeItem::kOpenArena, {}},
    {"ioquake3", ModeItem::kIoquake3, {}},
    {"darkplaces", ModeItem::kDarkPlaces, {}},
    {"etlegacy", ModeItem::kEtLegacy, {}},
    {"urbanterror", ModeItem::kUrbanTerror, {}},
}};

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

struct Options {
    bool help = false;
    bool version = false;
    QString screenshot;
    const StartMode* game = nullptr;  // nullptr: the usual start mode
    QString charset;
    QString game_data;
    QString file;   // a saved name to open
    QString error;  // the first bad argument, for one line
};

const StartMode* FindStartMode(const QString& id) {
    for (const StartMode& mode : kStartModes) {
        if (id == Text(mode.id)) {
            return &mode;
        }
    }
    return nullptr;
}

QString StartModeIds() {
    QStringList ids;
    for (const StartMode& mode : kStartModes) {
        ids << Text(mode.id);
    }
    return ids.join(QStringLiteral(", "));
}

// arguments: the program's name first. Parsed again once the application object has taken
// Qt's own options out.
Options ParseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), {}, QStringLiteral("FILE"));
    const QCommandLineOption game(QStringLiteral("game"), {}, QStringLiteral("ID"));
    const QCommandLineOption charset(QStringLiteral("charset"), {}, QStringLiteral("FILE"));
    const QCommandLineOption game_data(QStringLiteral("game-data"), {}, QStringLiteral("PATH"));
    parser.addOptions({help, version, screenshot, game, charset, game_data});

    Options options;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        QString text = parser.errorText();
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
        options.error = unknown.isEmpty()
                            ? text
                            : QStringLiteral("unknown option '%1'")
                                  .arg((unknown.constFirst().size() == 1 ? QStringLiteral("-")
                                                                         : QStringLiteral("--")) +
                                       unknown.constFirst());
        return options;
    }
    // One file to open; a second one is named as the first bad argument.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        options.error = QStringLiteral("unexpected argument '%1'").arg(files.at(1));
        return options;
    }
    if (!files.isEmpty()) {
        options.file = files.first();
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.screenshot = parser.value(screenshot);
    options.charset = parser.value(charset);
    options.game_data = parser.value(game_data);
    if (parser.isSet(screenshot) && options.screenshot.isEmpty()) {
        options.error = QStringLiteral("--screenshot needs a file name");
        return options;
    }
    if (parser.isSet(game)) {
        options.game = FindStartMode(parser.value(game));
        if (options.game == nullptr) {
            options.error = QStringLiteral("unknown game '%1' for --game (one of: %2)")
                                .arg(parser.value(game), StartModeIds());
            return options;
        }
    }
    const bool mod = options.game != nullptr && options.game->base.has_value();
    if (mod && options.charset.isEmpty()) {
        options.error =
            QStringLiteral("--game %1 needs --charset FILE.bmp").arg(Text(options.game->id));
    } else if (!mod && parser.isSet(charset)) {
        options.error =
            QStringLiteral("--charset needs --game quakeworld-mod or --game hexen2-mod");
    } else if (parser.isSet(game_data)) {
        const ModeItem item = options.game != nullptr ? options.game->item : ModeItem::kQuake3Arena;
        if (options.game_data.isEmpty()) {
            options.error = QStringLiteral("--game-data needs a folder or an archive");
        } else if (!glyphwick::FamilyOfMode(item)) {
            options.error = QStringLiteral(
                                "--game-data does not apply to --game %1, which "
                                "draws no game's font")
                                .arg(Text(options.game->id));
        }
    }
    return options;
}

// On Linux and the BSDs the window needs an X or Wayland server, or a platform chosen by hand.
bool HasDisplay(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
#else
    Q_UNUSED(arguments);
    return true;
#endif
}

// Qt's -style NAME or -style=NAME (one dash or two).
bool AsksForStyle(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        for (const QString& option : {QStringLiteral("-style"), QStringLiteral("--style")}) {
            if (argument == option || argument.startsWith(option + QLatin1Char('='))) {
                return true;
            }
        }
    }
    return false;
}

int Fail(const QString& error) {
    std::fprintf(stderr, "glyphwick: %s (see glyphwick --help)\n", qPrintable(error));
    return 2;
}

// --help and --version; nullopt when the program goes on.
std::optional<int> Answer(const Options& options) {
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Glyphwick G2 %s\n", GLYPHWICK_VERSION);
        return 0;
    }
    return std::nullopt;
}

// While the application object connects to the display, Qt's own complaints about a display
// that cannot be reached are replaced by one line of ours, and its abort by a plain exit.
QtMessageHandler qt_handler = nullptr;
bool opening_display = false;

void DisplayGuard(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (opening_display) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr,
                         "glyphwick: cannot open a window on the display (DISPLAY=%s, "
                         "WAYLAND_DISPLAY=%s); start it on a desktop or under Xvfb.\n",
                         qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
            std::_Exit(1);
        }
        if (context.category != nullptr && std::string(context.category).rfind("qt.qpa", 0) == 0) {
            return;
        }
    }
    if (qt_handler != nullptr) {
        qt_handler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

bool SaveScreenshot(glyphwick::MainWindow& window, const QString& path) {
    QImageWriter writer(path, "png");
    // Fast deflate: the default level spends longer compressing the picture than the program
    // takes to start.
    writer.setQuality(kScreenshotQuality);
    if (!writer.write(window.grab().toImage())) {
        std::fprintf(stderr, "glyphwick: cannot write the screenshot %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// What the command line asks of the game data and the MOD bitmap, checked before the window
// opens; an error names the argument.
QString CheckFiles(const Options& options, glyphwick::GameFonts& fonts) {
    using glyphwick::GameFontLoad;
    if (!options.game_data.isEmpty()) {
        const ModeItem item = options.game != nullptr ? options.game->item : ModeItem::kQuake3Arena;
        const glyphwick::GameFamily family = *glyphwick::FamilyOfMode(item);
        const GameFontLoad load = glyphwick::GameFontLoader::Load(family, options.game_data);
        if (load.outcome == GameFontLoad::Outcome::kNotFound) {
            return QStringLiteral("--game-data %1: no %2 font there (%3)")
                .arg(options.game_data, Text(glyphwick::InfoOf(family).name),
                     glyphwick::GameFontLoader::FontFile(family));
        }
        if (load.outcome == GameFontLoad::Outcome::kFailed) {
            return QStringLiteral("--game-data %1: %2: %3")
                .arg(options.game_data, load.source, load.error);
        }
        fonts.UseForThisRun(family, options.game_data);
    }
    if (!options.charset.isEmpty()) {
        const glyphwick::CharsetLoadResult loaded = glyphwick::CharsetBitmap::Load(options.charset);
        if (!loaded.bitmap) {
            return QStringLiteral("--charset %1: %2").arg(options.charset, loaded.error);
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    QStringList raw_arguments;
    for (int i = 0; i < argc; ++i) {
        raw_arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Help, version and bad arguments need no display; Qt's own options are still in this
    // list, so a failure here is final only when no window can open anyway.
    const Options early = ParseArguments(raw_arguments);
    if (early.error.isEmpty()) {
        if (const std::optional<int> answered = Answer(early)) {
            return *answered;
        }
    }
    if (!HasDisplay(raw_arguments)) {
        if (!early.error.isEmpty()) {
            return Fail(early.error);
        }
        std::fprintf(stderr,
                     "glyphwick: no display to show the window on: set DISPLAY or "
                     "WAYLAND_DISPLAY (or QT_QPA_PLATFORM=offscreen for --screenshot).\n");
        return 1;
    }

    qt_handler = qInstallMessageHandler(DisplayGuard);
    opening_display = true;
    QApplication app(argc, argv);
    opening_display = false;
    QApplication::setApplicationName(QStringLiteral("Glyphwick"));
    QApplication::setApplicationVersion(QStringLiteral(GLYPHWICK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLYPHWICK_APP_ID));

    const Options options = ParseArguments(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        return Fail(options.error);
    }
    if (const std::optional<int> answered = Answer(options)) {
        return *answered;
    }
    // One look on every system, unless -style asks for another: the layout is measured in
    // pixels and drawn for this style.
    if (!AsksForStyle(raw_arguments)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    glyphwick::AppSettings settings;
    glyphwick::GameFonts fonts(settings, glyphwick::GameDataPlaces::ForThisMachine());
    if (const QString error = CheckFiles(options, fonts); !error.isEmpty()) {
        return Fail(error);
    }
    // The window speaks the user's language; the command line above stays English.
    const glyphwick::Translations translations(QLocale::system());

    glyphwick::QtServices services;
    services.SetUnattended(!options.screenshot.isEmpty());
    glyphwick::NameEditor editor(services);
    glyphwick::GameModes modes(editor, services, glyphwick::DataDirectory());
    modes.SetGameFonts(&fonts);
    glyphwick::OutputCommands output(editor, services);
    // An unattended run shows the defaults and leaves the remembered mode and folders alone.
    const bool remember = options.screenshot.isEmpty();
    glyphwick::DialogFolders folders(
        remember ? &settings : nullptr, QDir::homePath(),
        [&modes] { return modes.CurrentModeId(); },
        &glyphwick::OutputSettings::ConfigFoldersOfMode);
    if (remember) {
        modes.SetSettings(&settings);
    }
    modes.SetDialogFolders(&folders);
    output.SetDialogFolders(&folders);
    glyphwick::MainWindow window(editor, modes, output, services);
    services.SetMainWindow(&window);
    QObject::connect(&window, &glyphwick::MainWindow::QuitRequested, &app,
                     [] { QCoreApplication::exit(0); });

    // A mode asked for on the command line wins over the one of the last run.
    window.StartUp(options.game == nullptr);
    if (options.game != nullptr) {
        if (options.game->base) {
            if (modes.Choose(*options.game->base)) {
                modes.ChooseModFile(options.game->item, options.charset);
            }
        } else {
            modes.Choose(options.game->item);
        }
        window.Refresh();
    }
    window.show();
    if (!options.file.isEmpty()) {
        window.OpenNameFile(options.file);
    }
    if (!options.screenshot.isEmpty()) {
        QTimer::singleShot(0, &window, [&] {
            QCoreApplication::exit(SaveScreenshot(window, options.screenshot) ? 0 : 1);
        });
    }
    return QApplication::exec();
}
