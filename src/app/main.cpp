#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/DisplayGuard.h"
#include "editor/NameEditor.h"
#include "fonts/GameDataPlaces.h"
#include "fonts/GameFonts.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "platform/AppSettings.h"
#include "platform/DataDirectory.h"
#include "platform/DialogFolders.h"
#include "platform/qt/QtServices.h"
#include "window/MainWindow.h"
#include "window/Translations.h"

using glyphwick::CommandLine;

int main(int argc, char** argv) {
    QStringList raw_arguments;
    for (int i = 0; i < argc; ++i) {
        raw_arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Help, version and bad arguments need no display; Qt's own options are still in this
    // list, so a failure here is final only when no window can open anyway.
    const CommandLine early = CommandLine::Parse(raw_arguments);
    if (early.error.isEmpty()) {
        if (const std::optional<int> answered = early.Answer()) {
            return *answered;
        }
    } else if (CommandLine::AsksForCheck(raw_arguments)) {
        // --check never opens a window: its bad arguments are final here.
        return CommandLine::Fail(early.error, true);
    }
    if (!CommandLine::HasDisplay(raw_arguments)) {
        if (!early.error.isEmpty()) {
            return CommandLine::Fail(early.error);
        }
        std::fprintf(stderr,
                     "glyphwick: no display to show the window on: set DISPLAY or "
                     "WAYLAND_DISPLAY (or QT_QPA_PLATFORM=offscreen for --screenshot).\n");
        return 1;
    }

    glyphwick::DisplayGuard guard(raw_arguments);
    QApplication app(argc, argv);
    guard.Opened();
    QApplication::setApplicationName(QStringLiteral("Glyphwick"));
    QApplication::setApplicationVersion(QStringLiteral(GLYPHWICK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLYPHWICK_APP_ID));

    const CommandLine options = CommandLine::Parse(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        return CommandLine::Fail(options.error);
    }
    if (const std::optional<int> answered = options.Answer()) {
        return *answered;
    }
    // One look on every system, unless -style asks for another: the layout is measured in
    // pixels and drawn for this style.
    if (!CommandLine::AsksForStyle(raw_arguments)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    glyphwick::AppSettings settings;
    if (const QString error = settings.ReadError(); !error.isEmpty()) {
        std::fprintf(stderr,
                     "glyphwick: not reading the settings file \"%s\": %s; starting with the "
                     "defaults, and nothing is saved to that file in this run.\n",
                     qPrintable(QDir::toNativeSeparators(settings.FileName())), qPrintable(error));
    }
    glyphwick::GameFonts fonts(settings, glyphwick::GameDataPlaces::ForThisMachine());
    if (const QString error = options.CheckFiles(fonts); !error.isEmpty()) {
        return CommandLine::Fail(error);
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
        QTimer::singleShot(0, &window,
                           [&] { QCoreApplication::exit(options.SaveScreenshot(window) ? 0 : 1); });
    }
    return QApplication::exec();
}
