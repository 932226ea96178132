#include "platform/Environment.h"

#include <QtGlobal>

namespace glyphwick {

QString InitialDialogFolder() {
    return qEnvironmentVariable("WinDir");
}

}  // namespace glyphwick
