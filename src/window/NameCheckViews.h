#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace glyphwick {

class GameModes;
class NameCheckLine;
class NameEditor;
class NameInput;
class NamePreview;
class Services;

// The name check on the window: its line with the note of the font search, its marks in the
// preview, the box with every finding, and "As others see it", which shows the preview as
// the game's server passes the name on to the other players.
class NameCheckViews : public QObject {
    Q_OBJECT

  public:
    // Adds "As others see it" to the window and to the preview's menu.
    NameCheckViews(NameEditor& editor, GameModes& modes, Services& services, NameCheckLine& line,
                   NamePreview& preview, NameInput& input, QWidget* window);

    // Runs the check on the name in force and shows it.
    void Refresh();
    // Shows every finding in a message box; the font note, once seen, is dismissed.
    void ShowDetails();

  private:
    void RefreshCheck();
    void RefreshOthersSee();

    NameEditor& editor_;
    GameModes& modes_;
    Services& services_;
    NameCheckLine& line_;
    NamePreview& preview_;
    QAction* others_see_ = nullptr;
};

}  // namespace glyphwick
