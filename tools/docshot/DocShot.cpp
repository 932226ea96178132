// Takes the README's picture of the main window: starts the program on the data folder
// beside this tool, composes a coloured name, points at a glyph, and saves the window as a
// PNG. docshot OUTPUT.png (QT_SCALE_FACTOR=2 for a high-density picture; LANGUAGE=de for
// the German window).
// docshot --modes DIR saves the window in every Game mode and every colour instead, to
// review the charset art where the user sees it, with each game's own font where this
// machine has the game (nothing is remembered), and the Game menu.

#include <QApplication>
#include <QMenu>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <utility>

#include "editor/NameEditor.h"
#include "fonts/GameFonts.h"
#include "games/ModeCatalog.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "platform/AppSettings.h"
#include "platform/DataDirectory.h"
#include "platform/qt/QtServices.h"
#include "window/MainWindow.h"
#include "window/PopupMenus.h"
#include "window/Translations.h"

int main(int argc, char** argv) {
    const bool all_modes = argc == 3 && std::string(argv[1]) == "--modes";
    if (argc != 2 && !all_modes) {
        std::fprintf(stderr, "usage: docshot OUTPUT.png | docshot --modes DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // In the system's language, as the program starts (LANGUAGE=de for the German picture).
    const glyphwick::Translations translations(QLocale::system());

    glyphwick::QtServices services;
    services.SetUnattended(true);
    glyphwick::NameEditor editor(services);
    glyphwick::GameModes modes(editor, services, glyphwick::DataDirectory());
    const QTemporaryDir settings_dir;
    glyphwick::AppSettings settings(settings_dir.filePath(QStringLiteral("glyphwick.ini")));
    glyphwick::GameFonts fonts(settings, glyphwick::GameDataPlaces::ForThisMachine());
    if (all_modes) {
        modes.SetGameFonts(&fonts);
    }
    glyphwick::OutputCommands output(editor, services);
    glyphwick::MainWindow window(editor, modes, output, services);
    window.StartUp();
    window.show();

    if (all_modes) {
        const QString dir = QString::fromLocal8Bit(argv[2]);
        auto save = [&](std::string_view name) {
            window.Refresh();
            QApplication::processEvents();
            const QString file =
                QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
            return window.grab().save(dir + '/' + file + ".png", "PNG");
        };
        bool ok = true;
        for (std::size_t i = 0; i < glyphwick::kColorList.size(); ++i) {
            modes.ChooseColor(static_cast<int>(i));
            ok = save("q3a-" + std::string(glyphwick::kColorList[i].name)) && ok;
        }
        for (const auto item : {glyphwick::ModeItem::kQuakeWorld, glyphwick::ModeItem::kQuake2,
                                glyphwick::ModeItem::kRivCtfVikingServerMod,
                                glyphwick::ModeItem::kHexen2, glyphwick::ModeItem::kStarCraft}) {
            modes.Choose(item);
            ok = save(glyphwick::InfoOf(item).object_name) && ok;
        }
        // A coloured name in the preview and a glyph in the glyph view.
        modes.Choose(glyphwick::ModeItem::kQuake3Arena);
        for (const auto& [row, letter] :
             {std::pair{1, 'G'}, {5, 'l'}, {4, 'y'}, {7, 'p'}, {6, 'h'}}) {
            modes.ChooseColor(row);
            editor.ClickCell(static_cast<unsigned char>(letter));
        }
        window.Refresh();
        window.HoverCell(0x47);
        ok = save("q3a-name") && ok;
        window.ClearHover();
        QMenu* game_menu = window.Menus().MenuOfItem(1);
        game_menu->adjustSize();
        ok = game_menu->grab().save(dir + QStringLiteral("/game-menu.png"), "PNG") && ok;
        return ok ? 0 : 1;
    }

    // "Glyph" in red, yellow, green, cyan and blue (list rows 1, 5, 4, 7, 6), then a star.
    const int colours[] = {1, 5, 4, 7, 6};
    const char letters[] = "Glyph";
    for (int i = 0; i < 5; ++i) {
        modes.ChooseColor(colours[i]);
        editor.ClickCell(static_cast<unsigned char>(letters[i]));
    }
    modes.ChooseColor(0);
    editor.ClickCell(0x2A);
    window.Refresh();
    window.HoverCell(0x47);
    QApplication::processEvents();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "docshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
