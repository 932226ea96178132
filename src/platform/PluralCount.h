#pragma once

#include <QtGlobal>
#include <limits>

namespace glyphwick {

// The n by which a text with a count picks its plural form (QCoreApplication::translate takes
// an int): the count's size, clamped to an int. The text shows the number itself through %1,
// so a count read from a broken file may be negative or larger than an int.
constexpr int PluralCount(qint64 count) {
    constexpr qint64 kMax = std::numeric_limits<int>::max();
    if (count < 0) {
        count = count < -kMax ? kMax : -count;
    }
    return static_cast<int>(count > kMax ? kMax : count);
}

}  // namespace glyphwick
