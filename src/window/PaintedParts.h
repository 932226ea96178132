#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>

namespace glyphwick {

// A widget that paints several things the user can point at or choose (menu items, map
// cells, name slots) without a widget for each. It tells assistive technology about them:
// AccessiblePaintedWidget turns these answers into one accessible child per part.
class PaintedParts {
  public:
    virtual ~PaintedParts() = default;

    // The widget's own role and its parts' role.
    virtual QAccessible::Role WholeRole() const = 0;
    virtual QAccessible::Role PartRole() const = 0;

    virtual int PartCount() const = 0;
    // What a screen reader says for part index (0 to PartCount() - 1).
    virtual QString PartName(int index) const = 0;
    virtual QString PartDescription(int) const { return {}; }
    // The key that runs the part from anywhere, e.g. "Alt+F"; empty for none.
    virtual QString PartShortcut(int) const { return {}; }
    // Where the part is shown, in the widget's logical coordinates.
    virtual QRect PartRect(int index) const = 0;
    // The part at a point of the widget, or -1.
    virtual int PartAt(QPoint point) const = 0;
    // The part the keys act on (the walked-to cell, the cursor's slot), or -1.
    virtual int CurrentPart() const = 0;
    // Whether assistive technology is told the part is selected: the current one, unless the
    // widget has a selection of its own.
    virtual bool PartSelected(int index) const { return CurrentPart() == index; }
    // Does what a click on the part does.
    virtual void PressPart(int index) = 0;
};

}  // namespace glyphwick
