#include <QApplication>
#include <QImageWriter>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "platform/DataDirectory.h"
#include "platform/qt/QtServices.h"
#include "window/MainWindow.h"

namespace {

// For PNG Qt turns quality into the deflate level; 80 gives level 1.
constexpr int kScreenshotQuality = 80;

constexpr char kUsage[] =
    "Usage: glyphwick [OPTION] [FILE]\n"
    "Compose a player name out of the special glyphs of a game's character set.\n"
    "FILE, a saved name (.gwk) or game config (.cfg), is opened to edit its name again.\n"
    "\n"
    "  --screenshot FILE  start as usual, save the window as a PNG picture in FILE, and end\n"
    "  --version          print the version and end\n"
    "  --help             print this help and end\n";

struct Options {
    bool help = false;
    bool version = false;
    QString screenshot;
    QString file;
    std::string error;
};

Options ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--screenshot" && i + 1 < argc) {
            options.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else if (argument.rfind("--screenshot=", 0) == 0 && argument.size() > 13) {
            options.screenshot = QString::fromLocal8Bit(argument.substr(13));
        } else if (argument == "--screenshot" || argument == "--screenshot=") {
            options.error = "--screenshot needs a file name";
        } else if (!argument.empty() && argument[0] != '-' && options.file.isEmpty()) {
            options.file = QString::fromLocal8Bit(argument);
        } else {
            options.error = "unknown argument '" + argument + "'";
        }
    }
    return options;
}

// On Linux and the BSDs the window needs an X or Wayland server, or a platform chosen by hand.
bool HasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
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

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "glyphwick: %s\n%s", options.error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Glyphwick G2 %s\n", GLYPHWICK_VERSION);
        return 0;
    }
    if (!HasDisplay()) {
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
    // One look on every system: the layout is measured in pixels and drawn for this style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    glyphwick::QtServices services;
    services.SetUnattended(!options.screenshot.isEmpty());
    glyphwick::NameEditor editor(services);
    glyphwick::GameModes modes(editor, services, glyphwick::DataDirectory());
    glyphwick::OutputCommands output(editor, services);
    glyphwick::MainWindow window(editor, modes, output, services);
    services.SetMainWindow(&window);
    QObject::connect(&window, &glyphwick::MainWindow::QuitRequested, &app,
                     [] { QCoreApplication::exit(0); });

    window.StartUp();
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
