#pragma once

#include <QListWidget>

namespace glyphwick {

// The colour list. The highlighted entry is the colour in force, which the window sets after
// every change (ShowChosen); clicks and keys only ask for a choice. A click on an entry
// chooses it, even the entry already highlighted; so does moving to an entry with the keys,
// or Enter or Space on the current one. An entry that opens a dialog (marked with
// kOpensDialogRole) is chosen only by a click, Enter or Space: the keys pass over it. Other
// typed characters go on to the window.
class ColorList : public QListWidget {
    Q_OBJECT

  public:
    // Item data: true on an entry that opens a dialog rather than naming a colour.
    static constexpr int kOpensDialogRole = Qt::UserRole + 1;

    explicit ColorList(QWidget* parent = nullptr);

    // Highlights row as the colour in force and makes it the current entry, the one the keys
    // move from; -1 highlights none.
    void ShowChosen(int row);

  signals:
    void ColorChosen(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool OpensDialog(int row) const;
    // The highlight back on the chosen row; the current entry stays where it is.
    void HighlightChosen();

    int chosen_ = -1;
};

}  // namespace glyphwick
