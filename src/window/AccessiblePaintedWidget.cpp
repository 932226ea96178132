/*
 * Presents the parts a widget paints itself as accessible children of that widget. The installed
 * factory picks widgets that are also PaintedParts, and child() creates the interface of a part on
 * first request and keeps its id in part_ids_. The lookups by position and by focus go through
 * child() too, so a part keeps one interface.
 */
#include "window/AccessiblePaintedWidget.h"

#include "window/AccessiblePart.h"
#include "window/PaintedParts.h"

namespace glyphwick {

namespace {

QAccessibleInterface* PaintedWidgetFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (auto* parts = dynamic_cast<PaintedParts*>(widget)) {
        return new AccessiblePaintedWidget(widget, parts);
    }
    // A null answer leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

AccessiblePaintedWidget::AccessiblePaintedWidget(QWidget* widget, PaintedParts* parts)
    : QAccessibleWidget(widget, parts->WholeRole()), parts_(parts) {}

AccessiblePaintedWidget::~AccessiblePaintedWidget() {
    for (const QAccessible::Id id : part_ids_) {
        // Qt owns the registered interfaces, so they are released by id; 0 marks a part that was
        // never asked for.
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

int AccessiblePaintedWidget::childCount() const {
    return parts_->PartCount();
}

QAccessibleInterface* AccessiblePaintedWidget::child(int index) const {
    if (index < 0 || index >= parts_->PartCount()) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(index);
    // The list grows to the present part count with zeros and never shrinks, so ids already given
    // out stay on record for the destructor.
    if (part_ids_.size() <= slot) {
        part_ids_.resize(static_cast<std::size_t>(parts_->PartCount()), 0);
    }
    if (part_ids_[slot] == 0) {
        part_ids_[slot] =
            QAccessible::registerAccessibleInterface(new AccessiblePart(widget(), parts_, index));
    }
    return QAccessible::accessibleInterface(part_ids_[slot]);
}

int AccessiblePaintedWidget::indexOfChild(const QAccessibleInterface* child) const {
    const auto* part = dynamic_cast<const AccessiblePart*>(child);
    // A part of another widget is no child of this one, even if its index would fit.
    if (part == nullptr || part->parent() != this) {
        return -1;
    }
    return part->Index();
}

QAccessibleInterface* AccessiblePaintedWidget::childAt(int x, int y) const {
    const int index = parts_->PartAt(widget()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* AccessiblePaintedWidget::focusChild() const {
    const int index = parts_->CurrentPart();
    if (!widget()->hasFocus() || index < 0) {
        return nullptr;
    }
    return child(index);
}

void AccessiblePaintedWidget::InstallFactory() {
    // The static initialiser runs once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(PaintedWidgetFactory);
        return true;
    }();
    (void)installed;
}

void AccessiblePaintedWidget::NotifyCurrentPart(QWidget* widget, int index) {
    // Without the focus test, a change of part in a widget that lacks the keyboard would be
    // announced as a focus move.
    if (!QAccessible::isActive() || !widget->hasFocus() || index < 0) {
        return;
    }
    QAccessibleEvent focus(widget, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace glyphwick
