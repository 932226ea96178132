#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace glyphwick {

// The largest pixel size, from the original's 11 down to 8, at which every caption of the
// window fits its box: labels, buttons, frame captions, the menu strip's items, and the
// longest texts labels take later (extra).
QFont FitCaptions(const QWidget& window, QFont font,
                  const std::vector<std::pair<QString, QSize>>& extra);

}  // namespace glyphwick
