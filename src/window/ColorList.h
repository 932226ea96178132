#pragma once

#include <QListWidget>

namespace glyphwick {

// The colour list. A click on an entry chooses it, even the entry already highlighted (after
// a mode switch reset the colour, clicking it again brings it back); so does moving to an
// entry with the keys, or Enter or Space on the current one. Other typed characters go on to
// the window. The program highlights an entry only for a colour code typed or pasted.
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
