#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace glyphwick::testing {

class FakeServices;

struct ChildOutcome {
    bool exited_normally = false;
    std::vector<QString> messages;  // texts shown through services in the child, in order
};

// Runs body in a forked child whose files may grow to at most max_bytes (as on a full disk:
// a write past it fails with EFBIG instead of raising SIGXFSZ), and returns the messages
// body showed through services. Root is bound by the limit too.
ChildOutcome RunWithFileSizeLimit(long max_bytes, FakeServices& services,
                                  const std::function<void()>& body);

}  // namespace glyphwick::testing
