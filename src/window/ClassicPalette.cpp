/*
 * Builds the palette from one table of roles. The table is applied to all three colour groups, and
 * then a few disabled roles are greyed.
 */
#include "window/ClassicPalette.h"

namespace glyphwick {

QPalette ClassicPalette() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey_text(128, 128, 128);
    struct Role {
        QPalette::ColorRole role;
        QColor colour;
    };
    const Role roles[] = {
        {QPalette::Window, kClassicButtonFace},
        {QPalette::WindowText, black},
        {QPalette::Base, white},  // the system window colour
        {QPalette::AlternateBase, QColor(224, 224, 224)},
        {QPalette::ToolTipBase, QColor(255, 255, 225)},
        {QPalette::ToolTipText, black},
        {QPalette::PlaceholderText, grey_text},
        {QPalette::Text, black},
        {QPalette::Button, kClassicButtonFace},
        {QPalette::ButtonText, black},
        {QPalette::BrightText, white},
        {QPalette::Light, white},
        {QPalette::Midlight, QColor(223, 223, 223)},
        {QPalette::Dark, QColor(128, 128, 128)},
        {QPalette::Mid, QColor(160, 160, 160)},
        {QPalette::Shadow, black},
        {QPalette::Highlight, QColor(0, 0, 128)},
        {QPalette::HighlightedText, white},
        {QPalette::Link, QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(128, 0, 128)},
    };
    QPalette palette;
    // Active and inactive get equal colours, so the window looks the same when it loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const Role& role : roles) {
            palette.setColor(group, role.role, role.colour);
        }
    }
    for (const Role& role : roles) {
        palette.setColor(QPalette::Disabled, role.role, role.colour);
    }
    // Has to follow the loop above, which would otherwise put the normal colours back. Highlight
    // is among the greyed roles, so a selected entry in a disabled list turns from navy (0, 0,
    // 128) to grey, while its text stays white because HighlightedText is not listed.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Highlight}) {
        palette.setColor(QPalette::Disabled, role, grey_text);
    }
    return palette;
}

}  // namespace glyphwick
