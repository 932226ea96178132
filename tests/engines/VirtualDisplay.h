#pragma once

#include <string>

#include "engines/EngineProcess.h"

namespace glyphwick::engines {

// An Xvfb server for a client engine; Mesa draws in software there. Xvfb picks a free display
// number itself, so runs side by side do not collide.
class VirtualDisplay {
  public:
    // False with error() set when Xvfb is missing or did not come up.
    bool Start(const std::string& work_dir);
    const std::string& error() const { return error_; }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

  private:
    EngineProcess xvfb_;
    std::string error_;
    std::string name_;
};

}  // namespace glyphwick::engines
