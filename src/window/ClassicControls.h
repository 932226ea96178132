#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace glyphwick {

class OutputBox;

// The colours of the window's controls, as the original drew them.
inline const QColor kLightGrey(192, 192, 192);
inline const QColor kBlack(0, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kDimmedYellow(110, 110, 60);

// A control at its place in the layout, under its control name.
template <typename W>
W* Place(W* widget, const QString& name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

void SetColours(QWidget* widget, QPalette::ColorRole background_role, const QColor& background,
                QPalette::ColorRole text_role, const QColor& text);

// A plain-text label, transparent, its text at the top left.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const QRect& geometry, const QColor& text);

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QColor& face);

OutputBox* MakeOutputBox(QWidget* parent, const QString& name, const QRect& geometry);

}  // namespace glyphwick
