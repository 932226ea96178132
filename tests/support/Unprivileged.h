#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace glyphwick::testing {

// Runs body as a user without privileges and returns what it returned. Root reads files of
// mode 000, so when the tests run as root (as in CI) body runs in a forked child that has
// become "nobody" first; folders it must reach need to be open to others. nullopt when the
// child could not be made or did not end normally.
std::optional<QString> RunUnprivileged(const std::function<QString()>& body);

}  // namespace glyphwick::testing
