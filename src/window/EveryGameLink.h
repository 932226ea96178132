#pragma once

#include <QObject>
#include <vector>

#include "games/ModeCatalog.h"
#include "output/EveryGame.h"

class QWidget;

namespace glyphwick {

class EveryGameWindow;
class GameModes;
class NameEditor;
class NameInput;
class OutputCommands;

// Ties the Every game window to the name in force: fills it for the name, copies a row's
// line and enters a row's mode with the name as that mode writes it.
class EveryGameLink : public QObject {
    Q_OBJECT

  public:
    EveryGameLink(NameEditor& editor, GameModes& modes, OutputCommands& output, NameInput& input,
                  QWidget* window);

    // Opens the window, or brings it to the front.
    void Show();
    // Follows the name while the window is open.
    void Refresh();
    // nullptr until the window is first opened.
    EveryGameWindow* Window() const { return window_; }

  private:
    // "Use this mode": that mode, with the name as it writes it, as one undo step.
    void UseMode(ModeItem item);
    const GameRow* Row(ModeItem item) const;

    NameEditor& editor_;
    GameModes& modes_;
    OutputCommands& output_;
    NameInput& input_;
    QWidget* parent_window_;
    EveryGameWindow* window_ = nullptr;
    std::vector<GameRow> rows_;
};

}  // namespace glyphwick
