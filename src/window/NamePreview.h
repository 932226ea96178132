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
// cursor by keyboard. Glyphs are selected by Shift+click, a drag over the slots, Shift+Left
// and Shift+Right, Ctrl+A. Assistive technology sees a list of the 25 slots, the selected ones
// (or else the cursor's) selected.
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
    // The preview strip as shown, marks included; without the selection for the bitmap export.
    QImage Strip(bool with_selection = true) const;
    // The colour the selected slots' selectors are filled with.
    QColor SelectionColour() const;
    // Tells assistive technology that the selection changed.
    void NotifySelection();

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
    bool PartSelected(int index) const override;

  signals:
    void SlotClicked(int slot);
    // Slots from anchor to end selected (Shift+click, drag, Shift+arrows).
    void SelectionRequested(int anchor, int end);
    void SelectAllRequested();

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
    // The slot whose glyph box or selector (or the marker over it) is under a point, or 0.
    int SlotUnder(QPointF logical) const;
    // Where a Shift+click or Shift+arrow extends the selection from.
    int SelectionAnchor() const;

    const NameEditor& editor_;
    int pressed_slot_ = 0;
    int drag_anchor_ = 0;  // the slot a drag began on, while the button is down
    bool dragged_ = false;
    std::vector<Mark> marks_;
    std::optional<Slots> shown_;
};

}  // namespace glyphwick
