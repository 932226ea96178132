/*
 * Draws the name's slots as one strip and turns mouse and key input into signals. The editor is
 * held const, so a click or key only asks for a new cursor or selection, and the receiver of the
 * signal makes the change. Painting, tooltips and the accessible parts read the same editor slots,
 * marks and optional substitute slots. SetMarks and ShowSlots schedule a repaint; changes in the
 * editor are not observed here, so whoever makes them must call for one. Slots count from 1,
 * accessible parts from 0.
 */
#include "window/NamePreview.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "editor/NameEditor.h"
#include "editor/PreviewStrip.h"
#include "window/AccessiblePaintedWidget.h"
#include "window/PaintHelpers.h"
#include "window/PixelArt.h"
#include "window/VisibleText.h"

namespace glyphwick {

NamePreview::NamePreview(const NameEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    // Without tracking, moves arrive only while a button is down, and the pointer shape would not
    // follow the selectors.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor NamePreview::SelectorColour() const {
    return palette().color(QPalette::Base);
}

int NamePreview::SlotAt(QPointF logical) const {
    return PreviewStrip::SelectorAt(PixelAt(logical), editor_.MarkerLeftTwips());
}

void NamePreview::SetMarks(std::vector<Mark> marks) {
    // Equal marks cause no repaint. The comparison goes by position, so the same marks in another
    // order count as a change.
    if (marks.size() == marks_.size() &&
        std::equal(marks.begin(), marks.end(), marks_.begin(), [](const Mark& a, const Mark& b) {
            return a.glyphs == b.glyphs && a.error == b.error && a.text == b.text;
        })) {
        return;
    }
    marks_ = std::move(marks);
    update();
}

QColor NamePreview::SelectionColour() const {
    return palette().color(QPalette::Highlight);
}

void NamePreview::NotifySelection() {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}

void NamePreview::ShowSlots(std::optional<Slots> shown_slots) {
    // Going back to the editor's slots when they are already shown needs no repaint.
    if (!shown_slots && !shown_) {
        return;
    }
    shown_ = std::move(shown_slots);
    update();
}

QImage NamePreview::Strip(bool with_selection) const {
    const QColor selection_colour = with_selection ? SelectionColour() : QColor();
    QImage strip;
    // The substitute slots bring no cursor or selection of their own, so both are taken from the
    // editor.
    if (shown_) {
        SlotRange selection;
        if (editor_.HasSelection()) {
            selection = {editor_.SelectionFirst(), editor_.SelectionLast()};
        }
        strip = PreviewStrip::Render(*shown_, editor_.MarkerLeftTwips(), SelectorColour(),
                                     selection, selection_colour);
    } else {
        strip = PreviewStrip::Render(editor_, SelectorColour(), selection_colour);
    }
    QPainter painter(&strip);
    // A bar along the foot of the slot's selector, below the rows the bitmap export copies;
    // errors over warnings.
    for (const bool errors : {false, true}) {
        for (const Mark& mark : marks_) {
            if (mark.error != errors) {
                continue;
            }
            for (int slot = 1; slot <= NameEditor::kSlotCount; ++slot) {
                // Bit 0 belongs to no slot: glyphs = 10 (binary 1010) marks slots 1 and 3. Both
                // passes fill the same rectangle, so the red of the second covers the orange.
                if ((mark.glyphs >> slot & 1) != 0) {
                    const QRect selector = PreviewStrip::SelectorRect(slot);
                    // QRect::bottom() is the last row inside the rectangle, so a bar 3 high from
                    // bottom() - 2 ends exactly on it.
                    painter.fillRect(QRect(selector.left() + 2, selector.bottom() - 2, 13, 3),
                                     errors ? QColor(220, 0, 0) : QColor(255, 140, 0));
                }
            }
        }
    }
    return strip;
}

int NamePreview::PartCount() const {
    return NameEditor::kSlotCount;
}

QString NamePreview::PartName(int index) const {
    // The array counts from 0 and the editor from 1: part 2 is element 2 of the array but Slot(3).
    const NameSlot& slot =
        shown_ ? (*shown_)[static_cast<std::size_t>(index)] : editor_.Slot(index + 1);
    QString text;
    if (slot.glyph.isNull() && slot.text == NameSlot::kEmptyText) {
        text = QStringLiteral("empty");
    } else if (!slot.text.empty() && slot.text.find_first_not_of(' ') == std::string::npos) {
        text = QStringLiteral("space");
    } else {
        text = VisibleText(slot.text);
    }
    // The text goes in last, so a "%1" typed in the name is not taken for a place marker.
    return QCoreApplication::translate("NamePreview", "Slot %1: %2").arg(index + 1).arg(text);
}

QString NamePreview::PartDescription(int index) const {
    QStringList texts;
    for (const Mark& mark : marks_) {
        if ((mark.glyphs >> (index + 1) & 1) != 0) {
            texts << mark.text;
        }
    }
    return texts.join(QLatin1Char('\n'));
}

QRect NamePreview::PartRect(int index) const {
    const int slot = index + 1;
    return PreviewStrip::GlyphBoxRect(slot).united(PreviewStrip::SelectorRect(slot));
}

int NamePreview::PartAt(QPoint point) const {
    // Where the joined rectangles of two slots overlap, the higher slot wins. The tooltip search
    // in event() walks the same way, so both agree on the slot.
    for (int slot = NameEditor::kSlotCount; slot >= 1; --slot) {
        if (PreviewStrip::GlyphBoxRect(slot)
                .united(PreviewStrip::SelectorRect(slot))
                .contains(point)) {
            return slot - 1;
        }
    }
    return -1;
}

int NamePreview::CurrentPart() const {
    // Past the end the cursor stands behind slot 25: no slot is current.
    const int cursor = editor_.SlotCursor();
    return cursor <= NameEditor::kSlotCount ? cursor - 1 : -1;
}

void NamePreview::PressPart(int index) {
    emit SlotClicked(index + 1);
}

bool NamePreview::PartSelected(int index) const {
    // A selection replaces the cursor here: the cursor's slot counts as selected only while
    // nothing else is.
    return editor_.HasSelection() ? editor_.IsSelected(index + 1) : CurrentPart() == index;
}

int NamePreview::SlotUnder(QPointF logical) const {
    const QPoint point = PixelAt(logical);
    // The marker lies over the slots, so it is tested first. It counts as the cursor's slot, or as
    // the last one when the cursor is past the end.
    if (PreviewStrip::MarkerRect(editor_.MarkerLeftTwips()).contains(point)) {
        return std::min(editor_.SlotCursor(), static_cast<int>(NameEditor::kSlotCount));
    }
    // PartAt's -1 for no part becomes 0, which callers read as no slot.
    return PartAt(point) + 1;
}

int NamePreview::SelectionAnchor() const {
    return editor_.HasSelection()
               ? editor_.SelectionAnchor()
               : std::min(editor_.SlotCursor(), static_cast<int>(NameEditor::kSlotCount));
}

void NamePreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    PixelArt::Draw(painter, Strip(), 1, event->region());
}

bool NamePreview::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint point = help->pos();
    int slot = 0;
    for (int n = NameEditor::kSlotCount; n >= 1 && slot == 0; --n) {
        if (PreviewStrip::GlyphBoxRect(n).united(PreviewStrip::SelectorRect(n)).contains(point)) {
            slot = n;
        }
    }
    QStringList texts;
    for (const Mark& mark : marks_) {
        // With no slot under the pointer, the shift would test bit 0, so slot is checked first.
        if (slot > 0 && (mark.glyphs >> slot & 1) != 0) {
            texts << mark.text;
        }
    }
    if (texts.isEmpty()) {
        // Moving from a marked slot to an unmarked one must take the old text away.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), texts.join(QLatin1Char('\n')), this);
    }
    return true;
}

void NamePreview::mouseMoveEvent(QMouseEvent* event) {
    if (drag_anchor_ > 0 && (event->buttons() & Qt::LeftButton) != 0) {
        const int slot = SlotUnder(event->position());
        // A drag starts when the pointer reaches another slot; after that the first slot counts
        // too. Pressed on 5, moved to 7 and back, it requests 5 to 7, then 5 to 5.
        if (slot > 0 && (slot != drag_anchor_ || dragged_)) {
            dragged_ = true;
            emit SelectionRequested(drag_anchor_, slot);
        }
    }
    // The selectors and the marker show the up-arrow pointer.
    const bool over_selector =
        SlotAt(event->position()) > 0 ||
        PreviewStrip::MarkerRect(editor_.MarkerLeftTwips()).contains(PixelAt(event->position()));
    setCursor(over_selector ? Qt::UpArrowCursor : Qt::ArrowCursor);
    event->accept();
}

void NamePreview::mousePressEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // A click counts only on a selector, while a drag may also begin on a glyph box or the marker,
    // hence two fields.
    pressed_slot_ = left ? SlotAt(event->position()) : 0;
    drag_anchor_ = left ? SlotUnder(event->position()) : 0;
    dragged_ = false;
    event->accept();
    if (left && drag_anchor_ > 0 && (event->modifiers() & Qt::ShiftModifier) != 0) {
        emit SelectionRequested(SelectionAnchor(), drag_anchor_);
        // The Shift+click is complete at the press; clearing both keeps the release from also
        // sending SlotClicked and later moves from starting a drag.
        pressed_slot_ = 0;
        drag_anchor_ = 0;
    }
}

void NamePreview::mouseReleaseEvent(QMouseEvent* event) {
    const int slot = SlotAt(event->position());
    // Press and release must meet on the same selector, with no drag between.
    const bool clicked =
        event->button() == Qt::LeftButton && slot > 0 && slot == pressed_slot_ && !dragged_;
    pressed_slot_ = 0;
    drag_anchor_ = 0;
    dragged_ = false;
    event->accept();
    if (clicked) {
        emit SlotClicked(slot);
    }
}

void NamePreview::keyPressEvent(QKeyEvent* event) {
    // Past the end the cursor stands behind slot 25.
    const int cursor = std::min(editor_.SlotCursor(), NameEditor::kCursorPastEnd);
    if (event->matches(QKeySequence::SelectAll)) {
        emit SelectAllRequested();
        event->accept();
        return;
    }
    if ((event->modifiers() & Qt::ShiftModifier) != 0 &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        const int last = NameEditor::kSlotCount;
        if (!editor_.HasSelection()) {
            // The cursor stands on the slot the next glyph fills: Shift+Left takes the glyph
            // before it, Shift+Right the one it stands on.
            const int slot = std::clamp(step < 0 ? cursor - 1 : cursor, 1, last);
            // With the cursor on 4, Shift+Left selects 3 and Shift+Right 4. Clamping keeps slot 1
            // for Shift+Left at the start and slot 25 for a cursor past the end.
            emit SelectionRequested(slot, slot);
        } else {
            // The anchor stays and the end moves, possibly across it: anchor 5 and end 5 become 5
            // to 4 with Shift+Left.
            emit SelectionRequested(editor_.SelectionAnchor(),
                                    std::clamp(editor_.SelectionEnd() + step, 1, last));
        }
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            emit SlotClicked(std::max(cursor - 1, 1));
            break;
        case Qt::Key_Right:
            // From past the end, Right goes back to the last slot.
            emit SlotClicked(std::min(cursor + 1, NameEditor::kSlotCount));
            break;
        case Qt::Key_Home:
            emit SlotClicked(1);
            break;
        case Qt::Key_End:
            emit SlotClicked(NameEditor::kSlotCount);
            break;
        default:
            // The base class ignores the key, which lets it travel on to the parent; accepting it
            // here would stop that.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    // CurrentPart is read after the signal, so a directly connected receiver has already moved the
    // cursor.
    AccessiblePaintedWidget::NotifyCurrentPart(this, CurrentPart());
}

void NamePreview::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    AccessiblePaintedWidget::NotifyCurrentPart(this, CurrentPart());
}

}  // namespace glyphwick
