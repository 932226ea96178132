#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "games/ModeCatalog.h"

class QLabel;
class QPushButton;

namespace glyphwick {

class OutputBox;
struct GameRow;

// "Every game…": the current name as each game's mode would write it, one row a game: its
// Command Line, its byte count against the game's limit, the name check for that game, a Copy
// button and "Use this mode". It only shows rows and forwards the buttons; the main window
// fills it again whenever the name changes.
class EveryGameWindow : public QDialog {
    Q_OBJECT

  public:
    explicit EveryGameWindow(QWidget* parent = nullptr);

    // rows in EveryGameItems() order; current: the mode in force, whose row cannot be used.
    void Show(const std::vector<GameRow>& rows, ModeItem current);

    // The texts a row shows, for tests and screen readers alike.
    QString BytesText(std::size_t row) const;
    QString CheckText(std::size_t row) const;

  protected:
    void showEvent(QShowEvent* event) override;

  signals:
    void CopyRequested(ModeItem item);
    void UseRequested(ModeItem item);

  private:
    struct Row {
        ModeItem item;
        OutputBox* line;
        QLabel* bytes;
        QLabel* check;
        QPushButton* copy;
        QPushButton* use;
        int shown_state = -1;  // the colour the check shows: 0 clean, 1 warnings, 2 errors
        int shown_long = -1;   // whether the byte count shows as over the limit
    };
    std::vector<Row> rows_;
    bool fitted_ = false;
};

}  // namespace glyphwick
