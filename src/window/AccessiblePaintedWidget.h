#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace glyphwick {

class AccessiblePart;
class PaintedParts;

// A widget that paints its parts, as assistive technology sees it: the widget with one
// child per part (AccessiblePart). Created for every widget that is PaintedParts by the
// factory that InstallFactory() registers.
class AccessiblePaintedWidget : public QAccessibleWidget {
  public:
    AccessiblePaintedWidget(QWidget* widget, PaintedParts* parts);
    ~AccessiblePaintedWidget() override;
    AccessiblePaintedWidget(const AccessiblePaintedWidget&) = delete;
    AccessiblePaintedWidget& operator=(const AccessiblePaintedWidget&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Registers the factory once; later calls do nothing.
    static void InstallFactory();
    // Tells assistive technology that the keys moved to part index of widget (when it has
    // the focus) so the part is read out.
    static void NotifyCurrentPart(QWidget* widget, int index);

  private:
    PaintedParts* parts_;
    // Made on first use, kept until the widget goes; registered with QAccessible by id.
    mutable std::vector<QAccessible::Id> part_ids_;
};

}  // namespace glyphwick
