#pragma once

#include <QObject>
#include <vector>

#include "modes/GameModes.h"

class QColor;
class QListWidgetItem;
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

    // Shows the mode's colours, enabled or dimmed as the mode has them, with the colour in
    // force highlighted. Rows are updated in place, so the list keeps its place.
    void Refresh();

  signals:
    void ColourChosen(int row);

  private:
    void RefreshRows();
    void ShowRow(QListWidgetItem* item, const GameModes::ColourRow& row, bool swatches,
                 const QColor& text) const;

    GameModes& modes_;
    ColorList* list_ = nullptr;
    std::vector<GameModes::ColourRow> rows_;  // what the list shows
    bool swatches_ = false;
};

}  // namespace glyphwick
