#pragma once

#include <QListWidget>

namespace glyphwick {

// The colour list. A click on an entry chooses it, even the entry already highlighted (after
// a mode switch reset the colour, clicking it again brings it back); so does moving to an
// entry with the keys, or Enter or Space on the current one. The program itself never
// highlights an entry.
class ColorList : public QListWidget {
    Q_OBJECT

  public:
    explicit ColorList(QWidget* parent = nullptr);

  signals:
    void ColorChosen(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace glyphwick
