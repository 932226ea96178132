#pragma once

#include <QObject>
#include <functional>

namespace glyphwick {

class GameModes;
class PopupMenus;

// The Game menu's last blocks: "Game folder…", "The game's font" and "Built-in art", which
// apply to the game whose art the map shows (the checked item tells which the map shows);
// and "DarkPlaces text", the form the DarkPlaces mode writes its glyphs in.
class GameFontMenu : public QObject {
    Q_OBJECT

  public:
    // run: runs a model operation and shows the model afterwards.
    GameFontMenu(GameModes& modes, const PopupMenus& menus,
                 std::function<void(const std::function<void()>&)> run, QObject* parent);

    // The items' enabled and checked state from the model.
    void Refresh();

  private:
    GameModes& modes_;
    const PopupMenus& menus_;
};

}  // namespace glyphwick
