#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/NameEditor.h"
#include "editor/NameSlot.h"
#include "window/PaintedParts.h"

namespace glyphwick {

// The black preview strip: shows the editor's slots as the preview strip renders them and
// turns clicks on the slot selectors into slot choices. Left and Right (Home, End) move the
// cursor by keyboard. Assistive technology sees a list of the 25 slots, the cursor's
// selected.
class NamePreview : public QWidget, public PaintedParts {
    Q_OBJECT

  public:
    explicit NamePreview(const NameEditor& editor, QWidget* parent = nullptr);

    // The system window colour of the selectors.
    QColor SelectorColour() const;

    // What the name check found about some glyphs: a red (error) or orange mark under them,
    // and the text in their tooltip.
    struct Mark {
        std::uint32_t glyphs = 0;  // bit n: glyph n
        bool error = false;
        QString text;
    };
    void SetMarks(std::vector<Mark> marks);
    using Slots = std::array<NameSlot, NameEditor::kSlotCount>;
    // Other slots to show in place of the editor's (the name as others see it); nullopt shows
    // the editor's again.
    void ShowSlots(std::optional<Slots> shown_slots);
    bool ShowsOtherSlots() const { return shown_.has_value(); }
    // The preview strip as shown, marks included.
    QImage Strip() const;

    QAccessible::Role WholeRole() const override { return QAccessible::List; }
    QAccessible::Role PartRole() const override { return QAccessible::ListItem; }
    int PartCount() const override;
    // "Slot 3: A", "Slot 4: empty"; the name check's findings about it as its description.
    QString PartName(int index) const override;
    QString PartDescription(int index) const override;
    QRect PartRect(int index) const override;
    int PartAt(QPoint point) const override;
    int CurrentPart() const override;
    void PressPart(int index) override;

  signals:
    void SlotClicked(int slot);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // The slot whose selector is under a point of the widget, or 0.
    int SlotAt(QPointF logical) const;

    const NameEditor& editor_;
    int pressed_slot_ = 0;
    std::vector<Mark> marks_;
    std::optional<Slots> shown_;
};

}  // namespace glyphwick
