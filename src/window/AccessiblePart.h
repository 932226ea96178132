#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace glyphwick {

class PaintedParts;

// One painted part of a widget (a menu item, a map cell, a name slot) as assistive
// technology sees it: a child without an object of its own, with a name, a role, a place on
// the screen and the press action. It asks the widget each time, so it never shows an old
// name; once the widget is gone it is no longer valid.
class AccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    AccessiblePart(QWidget* widget, PaintedParts* parts, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action_name) override;
    QStringList keyBindingsForAction(const QString& action_name) const override;

    int Index() const { return index_; }

  private:
    QPointer<QWidget> widget_;
    PaintedParts* parts_;
    int index_;
};

}  // namespace glyphwick
