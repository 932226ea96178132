#include "platform/Registry.h"

namespace glyphwick {

RegistryResult CreateSystemRegistryKey(RegistryRoot, const std::string&) {
    return {false, QStringLiteral("the registry is not available yet")};
}

}  // namespace glyphwick
