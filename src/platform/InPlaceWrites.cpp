#include "platform/InPlaceWrites.h"

#include <algorithm>

namespace glyphwick {

namespace {

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

InPlaceWrites PlanInPlaceWrites(const QByteArray& old, const QByteArray& bytes) {
    InPlaceWrites plan;
    plan.size = bytes.size();
    const qsizetype same =
        std::mismatch(old.cbegin(), old.cend(), bytes.cbegin(), bytes.cend()).first - old.cbegin();
    plan.first_changed = same;
    if (same == old.size() && same == bytes.size()) {
        return plan;
    }
    QByteArray inert = bytes.mid(same);
    std::vector<FileWrite> live;
    const qsizetype size = bytes.size();
    for (qsizetype p = same; p < size; ++p) {
        if (IsLineBreak(bytes[p]) || (p > 0 && !IsLineBreak(bytes[p - 1]))) {
            continue;  // not the first byte of a line
        }
        if (p + 1 == size || IsLineBreak(bytes[p + 1])) {
            inert[p - same] = ' ';
            live.push_back({p, bytes.mid(p, 1)});
            continue;
        }
        if (bytes[p] == '/' && bytes[p + 1] == '/') {
            continue;  // a comment already
        }
        // Two bytes that would straddle two blocks could turn live one at a time. After two
        // line breaks (CR LF) the guard takes the second one's place instead: the first still
        // ends the line before.
        qsizetype at = p;
        if ((p + 1) % kKillSafeBlock == 0 && p - 1 >= same && p >= 2 && IsLineBreak(bytes[p - 2])) {
            at = p - 1;
        }
        inert[at - same] = '/';
        inert[at + 1 - same] = '/';
        live.push_back({at, bytes.mid(at, 2)});
    }
    if (!inert.isEmpty()) {
        plan.writes.push_back({same, std::move(inert)});
    }
    plan.writes.insert(plan.writes.end(), live.begin(), live.end());
    return plan;
}

}  // namespace glyphwick
