#pragma once

#include <QColor>
#include <QWidget>

namespace glyphwick {

class NameEditor;

// The black preview strip: shows the editor's slots as the preview strip renders them and
// turns clicks on the slot selectors into slot choices. Left and Right (Home, End) move the
// cursor by keyboard.
class NamePreview : public QWidget {
    Q_OBJECT

  public:
    explicit NamePreview(const NameEditor& editor, QWidget* parent = nullptr);

    // The system window colour of the selectors.
    QColor SelectorColour() const;

  signals:
    void SlotClicked(int slot);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int SlotAt(QPoint point) const;

    const NameEditor& editor_;
    int pressed_slot_ = 0;
};

}  // namespace glyphwick
