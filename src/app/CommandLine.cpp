/*
 * Turns the program's arguments into a checked set of options and carries out those that need no
 * editing session. Parse settles what the arguments alone can show and leaves the first problem as
 * a text in error; CheckFiles then tries the font and charset files themselves and relies on Parse
 * having succeeded. Answer handles the options that print something and end, and SaveScreenshot
 * needs a window. The remaining functions look at the raw argument list, so they work without a
 * parsed result, including when Qt finds no platform to start on.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLibrary>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QWidget>
#include <array>
#include <cstdio>
#include <string_view>

#include "app/NameFileCheck.h"
#include "editor/CharsetBitmap.h"
#include "fonts/GameFontLoader.h"
#include "fonts/GameFonts.h"
#include "games/GameFamily.h"
#include "games/ModeIds.h"

namespace glyphwick {

namespace {

// For PNG Qt turns quality into the deflate level; 80 gives level 1.
constexpr int kScreenshotQuality = 80;

// The game ids here are written by hand, while the error for an unknown game lists them from
// kStartModes; a new mode has to be added in both places.
constexpr char kUsage[] =
    "Usage: glyphwick [OPTION]... [FILE]\n"
    "       glyphwick --check [--game ID] FILE\n"
    "Compose a player name out of the special glyphs of a game's character set.\n"
    "FILE, a saved name (.gwk) or game config (.cfg), is opened to edit its name again.\n"
    "\n"
    "  --check            print the name check of FILE's last name line, one finding a line,\n"
    "                     for the game whose mode reads it (or --game's), with no window;\n"
    "                     exit status 0 clean, 1 warnings, 2 the game breaks the line,\n"
    "                     3 an error (no such file, unreadable, no name line, no game reads\n"
    "                     it, a bad argument)\n"
    "  --game ID          start in that game's mode: q3a, quakeworld, quake2, rivctf, hexen2,\n"
    "                     icq, starcraft, unreal, openarena, ioquake3, darkplaces, etlegacy,\n"
    "                     urbanterror; quakeworld-mod and hexen2-mod need --charset\n"
    "  --charset FILE     the charset bitmap of a MOD mode\n"
    "  --game-data PATH   draw the glyphs with the font of the game at PATH (its folder or\n"
    "                     one of its archives), for this run\n"
    "  --screenshot FILE  start as usual, save the window as a PNG picture in FILE, and end\n"
    "  --version          print the version and end\n"
    "  -h, --help         print this help and end\n"
    "\n"
    "Qt's own options, such as -platform NAME and -style NAME, work too.\n"
    "The DarkPlaces mode writes for Xonotic's UTF-8 (utf8_enable 1) unless the Game menu's\n"
    "DarkPlaces text says Classic DarkPlaces.\n";

// In the order the errors list them.
constexpr std::array<StartMode, 15> kStartModes = {{
    {ModeItem::kQuake3Arena, {}},
    {ModeItem::kQuakeWorld, {}},
    {ModeItem::kQuakeWorldMod, ModeItem::kQuakeWorld},
    {ModeItem::kQuake2, {}},
    {ModeItem::kRivCtfVikingServerMod, {}},
    {ModeItem::kHexen2, {}},
    {ModeItem::kHexen2Mod, ModeItem::kHexen2},
    {ModeItem::kIcq, {}},
    {ModeItem::kStarCraft, {}},
    {ModeItem::kUnrealTournament, {}},
    {ModeItem::kOpenArena, {}},
    {ModeItem::kIoquake3, {}},
    {ModeItem::kDarkPlaces, {}},
    {ModeItem::kEtLegacy, {}},
    {ModeItem::kUrbanTerror, {}},
}};

// Passes the length along because a string_view need not end in a zero byte.
QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The id must match exactly, upper and lower case included. The pointer leads into the constant
// table, so it stays valid for the whole run; null means no such id.
const StartMode* FindStartMode(const QString& id) {
    for (const StartMode& mode : kStartModes) {
        if (id == CommandLine::IdOf(mode)) {
            return &mode;
        }
    }
    return nullptr;
}

QString StartModeIds() {
    QStringList ids;
    for (const StartMode& mode : kStartModes) {
        ids << CommandLine::IdOf(mode);
    }
    return ids.join(QStringLiteral(", "));
}

// The platform plugins Qt has, sorted: from the list in its fatal message when no platform
// could start, or else from the files in its plugin folder.
QStringList PlatformPlugins(const QString& qt_message) {
    // Captures up to the last full stop on the line: "Available platform plugins are: offscreen,
    // xcb." yields "offscreen, xcb".
    static const QRegularExpression kList(
        QStringLiteral("Available platform plugins are: ([^\n]*)\\."));
    QStringList names;
    if (const QRegularExpressionMatch match = kList.match(qt_message); match.hasMatch()) {
        names = match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    } else {
        const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platforms"));
        // Each name is a copy, because it is cut down to the plugin's name inside the loop.
        for (QString file : folder.entryList(QDir::Files)) {
            if (QLibrary::isLibrary(file)) {
                file = QFileInfo(file).baseName();
                // The file name carries a prefix that depends on the system: libqxcb.so gives
                // "xcb", qwindows.dll gives "windows".
                names << (file.startsWith(QStringLiteral("libq")) ? file.mid(4) : file.mid(1));
            }
        }
    }
    names.sort();
    return names;
}

}  // namespace

QString CommandLine::IdOf(const StartMode& mode) {
    return Text(ModeId(mode.item));
}

// Expects the program's name as the first argument, which the parser skips. Qt's own options are
// not declared here, so a list that still holds -platform or -style ends as an unknown option.
CommandLine CommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), {}, QStringLiteral("FILE"));
    const QCommandLineOption game(QStringLiteral("game"), {}, QStringLiteral("ID"));
    const QCommandLineOption charset(QStringLiteral("charset"), {}, QStringLiteral("FILE"));
    const QCommandLineOption game_data(QStringLiteral("game-data"), {}, QStringLiteral("PATH"));
    const QCommandLineOption check(QStringLiteral("check"), {});
    parser.addOptions({help, version, screenshot, game, charset, game_data, check});

    CommandLine options;
    // parse() reports a failure to its caller, where process() would print its own message and end
    // the program.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        QString text = parser.errorText();
        // Fail appends a hint in brackets to the text, so a closing full stop would end up in the
        // middle of the sentence.
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
        // An unknown option is named with the dashes that fit its length: "x" becomes '-x' and
        // "colour" becomes '--colour'. Only the first one is named.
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
    // Stored before the checks that follow, so a result can carry both help and an error, as with
    // --help --game nonsense.
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.check = parser.isSet(check);
    // value() gives an empty string for an option that was not given, so the checks below ask
    // isSet to tell a missing option from an empty value. For an option given twice the last value
    // counts.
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
            // Both values go in with one arg() call: a '%2' typed by the user as part of the id is
            // then not taken for a placeholder.
            options.error = QStringLiteral("unknown game '%1' for --game (one of: %2)")
                                .arg(parser.value(game), StartModeIds());
            return options;
        }
    }
    // Returns before the rules for MOD modes, so --check --game hexen2-mod FILE is accepted
    // without a charset.
    if (options.check) {
        // The check reads a name and draws nothing: no charset, font or picture.
        if (options.file.isEmpty()) {
            options.error = QStringLiteral("--check needs a FILE");
        } else if (parser.isSet(screenshot) || parser.isSet(charset) || parser.isSet(game_data)) {
            options.error = QStringLiteral(
                "--check takes only --game besides the FILE (no --screenshot, --charset or "
                "--game-data)");
        }
        return options;
    }
    // Only the two MOD modes in the table have a base mode, and for exactly these --charset is
    // required; with any other game, or none, it is refused.
    const bool mod = options.game != nullptr && options.game->base.has_value();
    if (mod && options.charset.isEmpty()) {
        options.error =
            QStringLiteral("--game %1 needs --charset FILE.bmp").arg(IdOf(*options.game));
    } else if (!mod && parser.isSet(charset)) {
        options.error =
            QStringLiteral("--charset needs --game quakeworld-mod or --game hexen2-mod");
    } else if (parser.isSet(game_data)) {
        // Without --game the path is taken as Quake III Arena's. CheckFiles repeats this default,
        // and the two have to agree, or the family tested here is not the one used there.
        const ModeItem item = options.game != nullptr ? options.game->item : ModeItem::kQuake3Arena;
        if (options.game_data.isEmpty()) {
            options.error = QStringLiteral("--game-data needs a folder or an archive");
        } else if (!FamilyOfMode(item)) {
            options.error = QStringLiteral(
                                "--game-data does not apply to --game %1, which "
                                "draws no game's font")
                                .arg(IdOf(*options.game));
        }
    }
    return options;
}

// Gives the exit status when the options are answered by printing alone, and no value when the
// program should go on to start. The order decides between several: --help --version prints only
// the help.
std::optional<int> CommandLine::Answer() const {
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (version) {
        std::printf("Glyphwick G2 %s\n", GLYPHWICK_VERSION);
        return 0;
    }
    if (check) {
        // With no --game the check gets no mode and has to find the game from the file.
        const NameFileCheck result = NameFileCheck::Run(
            file, game != nullptr ? std::optional<ModeItem>(game->item) : std::nullopt);
        std::fputs(result.out.toUtf8().constData(), stdout);
        std::fputs(result.err.toUtf8().constData(), stderr);
        return result.code;
    }
    return std::nullopt;
}

// Returns an empty string when the files can be used, otherwise the text of the error. The font is
// tried before the charset, so with both unusable only the font is reported.
QString CommandLine::CheckFiles(GameFonts& fonts) const {
    if (!game_data.isEmpty()) {
        const ModeItem item = game != nullptr ? game->item : ModeItem::kQuake3Arena;
        // Call this only on options that Parse returned without an error: for a mode that has no
        // family there would be no value to read.
        const GameFamily family = *FamilyOfMode(item);
        // Read here once; the window shows the font found now.
        fonts.UseForThisRun(family, game_data);
        const GameFontLoad& load = fonts.Find(family);
        if (load.outcome != GameFontLoad::Outcome::kLoaded) {
            // Nothing skipped means nothing unreadable was met and the font simply is not there,
            // so the message names the file looked for. Otherwise the first unreadable place
            // explains the failure better.
            if (load.skipped.empty()) {
                return QStringLiteral("--game-data %1: no %2 font there (%3)")
                    .arg(game_data, Text(InfoOf(family).name), GameFontLoader::FontFile(family));
            }
            // One arg() call for all three values, since a path may itself contain '%2' or the
            // like.
            QString message =
                QStringLiteral("--game-data %1: %2: %3")
                    .arg(game_data, load.skipped.front().where, load.skipped.front().error);
            // The first place is already named, so three skipped places give "and 2 more".
            if (load.skipped.size() > 1) {
                message += QStringLiteral(" (and %1 more places that cannot be read)")
                               .arg(load.skipped.size() - 1);
            }
            return message;
        }
    }
    if (!charset.isEmpty()) {
        // Loaded only to learn whether it can be read; the bitmap is dropped at the end of this
        // block.
        const CharsetLoadResult loaded = CharsetBitmap::Load(charset);
        if (!loaded.bitmap) {
            return QStringLiteral("--charset %1: %2").arg(charset, loaded.error);
        }
    }
    return {};
}

bool CommandLine::SaveScreenshot(QWidget& window) const {
    QImageWriter writer(screenshot, "png");
    // Fast deflate: the default level spends longer compressing the picture than the program
    // takes to start.
    writer.setQuality(kScreenshotQuality);
    // grab() has the widget draw itself into a picture, so it also works on a platform with no
    // real screen. The writer takes an image, hence the conversion.
    if (!writer.write(window.grab().toImage())) {
        std::fprintf(stderr, "glyphwick: cannot write the screenshot %s: %s\n",
                     qPrintable(screenshot), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// An error under --check needs a status of its own, because 2 already means there that the game
// breaks the line. In a normal start 2 stands for the bad argument.
int CommandLine::Fail(const QString& error, bool check) {
    std::fprintf(stderr, "glyphwick: %s (see glyphwick --help)\n", qPrintable(error));
    return check ? NameFileCheck::kError : 2;
}

// Searches the plain list, so the right exit status can be chosen even when parsing has failed.
bool CommandLine::AsksForCheck(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--check"));
}

bool CommandLine::HasDisplay(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A variable that is set but empty counts as missing. A platform named by hand is enough
    // without any display, since it may be one like offscreen that needs none.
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

// Explains a failed start only when the platform name is to blame. The error stays empty if no
// name was asked for or at least one of those asked for exists.
CommandLine::PlatformError CommandLine::UnknownPlatform(const QStringList& arguments,
                                                        const QString& environment,
                                                        const QString& qt_message) {
    PlatformError result;
    // As Qt reads it: the last -platform wins over the environment; either may hold a list of
    // names to try, separated by ';', each with options after a ':'.
    QString asked = environment;
    // Runs to the end so that the last -platform wins, and stops one short so that a -platform
    // with no value after it is passed over.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QStringLiteral("-platform") ||
            arguments.at(i) == QStringLiteral("--platform")) {
            asked = arguments.at(i + 1);
            result.from_arguments = true;
        }
    }
    const QStringList available = PlatformPlugins(qt_message);
    QStringList unknown;
    for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Drops the options after the colon: "xcb:name=value" is looked up as "xcb".
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (!available.contains(name, Qt::CaseInsensitive)) {
            unknown << name;
        } else {
            // One known name in the list means Qt had something to try, so the failure has another
            // cause. For "nonsense;xcb" with xcb present nothing is reported.
            return {};
        }
    }
    if (unknown.isEmpty()) {
        return {};
    }
    // The joining text closes and reopens the quotes: for "foo;bar" the message begins "unknown
    // platform 'foo' or 'bar'".
    result.error = QStringLiteral("unknown platform '%1' %2 (one of: %3)")
                       .arg(unknown.join(QStringLiteral("' or '")),
                            result.from_arguments ? QStringLiteral("for -platform")
                                                  : QStringLiteral("in QT_QPA_PLATFORM"),
                            available.isEmpty() ? QStringLiteral("none found")
                                                : available.join(QStringLiteral(", ")));
    return result;
}

// Recognises the value both as the next argument and after an equals sign.
bool CommandLine::AsksForStyle(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        for (const QString& option : {QStringLiteral("-style"), QStringLiteral("--style")}) {
            // Comparing the whole word, or the word with '=', keeps Qt's -stylesheet from being
            // taken for -style.
            if (argument == option || argument.startsWith(option + QLatin1Char('='))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace glyphwick
