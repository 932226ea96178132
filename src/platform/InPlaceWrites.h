#pragma once

#include <QByteArray>
#include <vector>

namespace glyphwick {

// Linux copies a write into a file page by page and, when the process is killed, stops
// between two pages; no page is smaller than this. So a kill can cut a write only where the
// file offset is a multiple of it, and a write within one such block lands whole or not at all.
inline constexpr qint64 kKillSafeBlock = 4096;

// One write of bytes at an offset of a file.
struct FileWrite {
    qint64 offset = 0;
    QByteArray bytes;
};

// The writes that turn a file's content into another where the file is, ordered so that a
// kill at any moment leaves something a game reads sensibly. A config line is read up to LF
// or CR; a blank line or one that starts with "//" does nothing, and a NUL byte ends the file
// for some engines. So:
// - the file grows only by bytes of the new content, never by zeros;
// - every line that starts in the changed part goes in inert first (its first byte a space,
//   or its first two "//") and is made live by a write of one or two bytes within one block,
//   once all of it is there, in file order.
// Where the new content is the old one with more after it (Save Name), the game reads at any
// moment the old lines and, of the added ones, none, the first few, or all. A change inside
// the old content cannot be made that safe in place; it is written in the same order, and a
// file that gets shorter is cut last.
struct InPlaceWrites {
    qint64 first_changed = 0;  // the first byte that differs; none before it is written
    // writes[0] puts in all the changed bytes with their lines inert, the others make the
    // lines live, in this order.
    std::vector<FileWrite> writes;
    qint64 size = 0;  // the file's size at the end
};

InPlaceWrites PlanInPlaceWrites(const QByteArray& old, const QByteArray& bytes);

}  // namespace glyphwick
