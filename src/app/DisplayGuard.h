#pragma once

#include <QStringList>

namespace glyphwick {

// While the application object connects to the display, Qt's own complaints are replaced by
// one line of ours, and its abort by a plain exit: a platform Qt does not have is named with
// the ones it has (a bad -platform is a bad command line), else the display is unreachable.
// Made before QApplication and told Opened() after it; one at a time.
class DisplayGuard {
  public:
    explicit DisplayGuard(const QStringList& arguments);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The display is open: Qt's messages pass as before.
    void Opened();
};

}  // namespace glyphwick
