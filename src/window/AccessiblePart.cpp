/*
 * Answers what assistive technology asks about one painted part by passing its index to the
 * PaintedParts interface of the widget. Nearly every answer depends on isValid(), and an empty,
 * null or invalid value is returned when it fails, since a part can outlast its widget. Actions go
 * the other way: doAction() ends in PressPart() on the same interface.
 */
#include "window/AccessiblePart.h"

#include "window/PaintedParts.h"

namespace glyphwick {

AccessiblePart::AccessiblePart(QWidget* widget, PaintedParts* parts, int index)
    : widget_(widget), parts_(parts), index_(index) {}

bool AccessiblePart::isValid() const {
    // parts_ is a plain pointer that nothing clears, so widget_ is tested first and && keeps
    // PartCount() from being called once the widget is gone.
    return !widget_.isNull() && index_ < parts_->PartCount();
}

QWindow* AccessiblePart::window() const {
    const QWidget* widget = widget_.data();
    return widget != nullptr ? widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePart::parent() const {
    return isValid() ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
}

QString AccessiblePart::text(QAccessible::Text type) const {
    if (!isValid()) {
        return {};
    }
    switch (type) {
        case QAccessible::Name:
            return parts_->PartName(index_);
        case QAccessible::Description:
            return parts_->PartDescription(index_);
        case QAccessible::Accelerator:
            return parts_->PartShortcut(index_);
        default:
            return {};
    }
}

QRect AccessiblePart::rect() const {
    const QWidget* widget = widget_.data();
    if (widget == nullptr || !isValid()) {
        return {};
    }
    const QRect box = parts_->PartRect(index_);
    // Only the corner is converted to screen coordinates: a box at (16, 0) in a widget whose
    // corner is at (100, 200) is reported at (116, 200), its size unchanged.
    return {widget->mapToGlobal(box.topLeft()), box.size()};
}

QAccessible::Role AccessiblePart::role() const {
    return isValid() ? parts_->PartRole() : QAccessible::NoRole;
}

QAccessible::State AccessiblePart::state() const {
    QAccessible::State state;
    const QWidget* widget = widget_.data();
    if (widget == nullptr || !isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !widget->isVisible();
    state.disabled = !widget->isEnabled();
    // Menu items stop here, so they never report being focusable, selected or focused.
    if (parts_->PartRole() == QAccessible::MenuItem) {
        state.hasPopup = true;
        return state;
    }
    state.focusable = widget->focusPolicy() != Qt::NoFocus;
    state.selectable = true;
    const bool current = parts_->CurrentPart() == index_;
    state.selected = parts_->PartSelected(index_);
    state.focused = current && widget->hasFocus();
    return state;
}

void* AccessiblePart::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        // The cast picks the address of the second base class, which differs from this; returning
        // this unconverted would give the caller a wrong pointer, as void* loses the type.
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList AccessiblePart::actionNames() const {
    return {pressAction()};
}

void AccessiblePart::doAction(const QString& action_name) {
    const QWidget* widget = widget_.data();
    if (widget != nullptr && isValid() && widget->isEnabled() && action_name == pressAction()) {
        parts_->PressPart(index_);
    }
}

QStringList AccessiblePart::keyBindingsForAction(const QString& action_name) const {
    // text() gives an empty string for an invalid part, so that case needs no test of its own.
    const QString shortcut = text(QAccessible::Accelerator);
    if (action_name != pressAction() || shortcut.isEmpty()) {
        return {};
    }
    return {shortcut};
}

}  // namespace glyphwick
