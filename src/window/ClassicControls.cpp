/*
 * Creates the window's labels, buttons and output boxes. Each maker gives the new control a
 * parent, which then owns and deletes it, has Place() set its name and geometry, and colours it
 * through SetColours().
 */
#include "window/ClassicControls.h"

#include <QLabel>
#include <QPushButton>

#include "window/OutputBox.h"

namespace glyphwick {

void SetColours(QWidget* widget, QPalette::ColorRole background_role, const QColor& background,
                QPalette::ColorRole text_role, const QColor& text) {
    // Works on a copy of the palette, so roles not named here keep their colours. Setting a role
    // without a group covers the disabled state too.
    QPalette colours = widget->palette();
    colours.setColor(background_role, background);
    colours.setColor(text_role, text);
    widget->setPalette(colours);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const QRect& geometry, const QColor& text) {
    auto* label = Place(new QLabel(caption, parent), name, geometry);
    // By default QLabel guesses the format, and a caption that looks like HTML would be rendered
    // as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(label, QPalette::Window, Qt::transparent, QPalette::WindowText, text);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QColor& face) {
    auto* button = Place(new QPushButton(caption, parent), name, geometry);
    SetColours(button, QPalette::Button, face, QPalette::ButtonText, kBlack);
    // In a dialog, push buttons are auto-default, and Enter would press the focused one.
    button->setAutoDefault(false);
    return button;
}

OutputBox* MakeOutputBox(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* box = Place(new OutputBox(parent), name, geometry);
    SetColours(box, QPalette::Base, kLightGrey, QPalette::Text, kBlack);
    return box;
}

}  // namespace glyphwick
