/*
 * Connects five menu actions to model operations and copies the model's state back onto the same
 * actions. Each command goes through the run callback given to the constructor. The marks follow
 * the model only when Refresh is called.
 */
#include "window/GameFontMenu.h"

#include <QAction>
#include <utility>

#include "modes/GameModes.h"
#include "window/PopupMenus.h"

namespace glyphwick {

GameFontMenu::GameFontMenu(GameModes& modes, const PopupMenus& menus,
                           std::function<void(const std::function<void()>&)> run, QObject* parent)
    : QObject(parent), modes_(modes), menus_(menus) {
    const auto on = [&](const char* name, std::function<void()> command) {
        // run and command are captured by value, because the connection outlives the constructor's
        // arguments and locals.
        connect(menus_.Action(QString::fromLatin1(name)), &QAction::triggered, this,
                [run, command = std::move(command)] { run(command); });
    };
    on("GameFolder", [this] { modes_.ChooseGameFolder(); });
    on("GameFont", [this] { modes_.UseGameFont(true); });
    on("BuiltInArt", [this] { modes_.UseGameFont(false); });
    on("XonoticUtf8", [this] { modes_.SetDarkPlacesForm(GlyphForm::kPrivateUtf8); });
    on("ClassicDarkPlaces", [this] { modes_.SetDarkPlacesForm(GlyphForm::kBytes); });
}

void GameFontMenu::Refresh() {
    // The game's font can stand in only for the art of a game (not a MOD bitmap or the
    // generic art).
    const bool game_art = modes_.ArtFamily().has_value();
    for (const char* name : {"GameFolder", "GameFont", "BuiltInArt"}) {
        menus_.Action(QString::fromLatin1(name))->setEnabled(game_art);
    }
    // With game art exactly one of these two marks is on; without it both are off. setChecked does
    // not emit triggered, so updating the marks runs no command.
    menus_.Action(QStringLiteral("GameFont"))->setChecked(game_art && modes_.ShowsGameFont());
    menus_.Action(QStringLiteral("BuiltInArt"))->setChecked(game_art && !modes_.ShowsGameFont());
    const bool utf8 = modes_.DarkPlacesForm() == GlyphForm::kPrivateUtf8;
    menus_.Action(QStringLiteral("XonoticUtf8"))->setChecked(utf8);
    menus_.Action(QStringLiteral("ClassicDarkPlaces"))->setChecked(!utf8);
}

}  // namespace glyphwick
