#pragma once

#include <QColor>
#include <QPalette>

namespace glyphwick {

// The button face of the classic Windows scheme the layout was drawn in, which is also the
// window's own light grey: the background of the exported bitmap.
inline const QColor kClassicButtonFace(192, 192, 192);

// The window's colours, the same under every desktop theme (light, dark, high contrast):
// the classic Windows scheme, with every role of every group set so that nothing of the
// desktop's palette shows through. The pop-up menus, tooltips and dialogs are windows of
// their own and keep the desktop's colours.
QPalette ClassicPalette();

}  // namespace glyphwick
