#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <atomic>
#include <string>

#include "platform/Services.h"

namespace glyphwick {

// Where GameSpy 3D lives outside Windows: the registry of a Wine prefix, changed through
// Wine's own "reg" tool so that Wine keeps its hive files consistent.
class WineRegistry {
  public:
    // environment: PATH finds wine, WINEPREFIX (else HOME/.wine) names the prefix; it is
    // also the environment wine runs in.
    explicit WineRegistry(QProcessEnvironment environment, int timeout_ms = 120000);

    // Runs: wine reg add "HKEY_CURRENT_USER\<path>" /f, the key as one argument, no shell.
    // Only the end of what wine prints is kept. Blocks until wine ends, the timeout passes
    // or cancel becomes true (wine and the processes it started are then killed, and the
    // result is marked cancelled); run it off the GUI thread.
    RegistryResult CreateKey(RegistryRoot root, const std::string& path,
                             const std::atomic<bool>* cancel = nullptr) const;

    QString WineProgram() const;  // empty when no wine is on PATH
    QString Prefix() const;

  private:
    QProcessEnvironment environment_;
    int timeout_ms_;
};

}  // namespace glyphwick
