#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "modes/GameModes.h"

class QWidget;

namespace glyphwick {

class ColorList;

// The colour frame of the tool bar: the list of the mode's colours (with swatches and the
// "Other colour…" row where the game has them) and which of them is highlighted. A choice in
// the list is handed on as ColourChosen; the window runs it on the model.
class ColourPanel : public QObject {
    Q_OBJECT

  public:
    // Builds the frame (Frame5) and its list (List1) inside parent.
    ColourPanel(GameModes& modes, QWidget* parent);

    ColorList* List() const { return list_; }

    // Shows the mode's colours, enabled or dimmed as the mode has them; the rows are rebuilt
    // only when they change.
    void Refresh();
    // Highlights a row the model chose (a typed or pasted colour code); nothing for nullopt.
    void Select(std::optional<int> row);

  signals:
    void ColourChosen(int row);

  private:
    void RefreshRows();

    GameModes& modes_;
    ColorList* list_ = nullptr;
    std::vector<GameModes::ColourRow> rows_;  // what the list shows
    bool swatches_ = false;
};

}  // namespace glyphwick
