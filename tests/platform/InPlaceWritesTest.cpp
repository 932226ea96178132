#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "platform/InPlaceWrites.h"

namespace glyphwick {
namespace {

// The commands a game runs from a config's bytes: a line ends at LF, and for Quake III at CR
// too (elsewhere a CR is a blank); blank lines and "//" comments do nothing; OpenArena stops
// at a NUL.
QList<QByteArray> CommandsRead(const QByteArray& bytes, bool cr_ends_line) {
    const qsizetype nul = bytes.indexOf('\0');
    QByteArray text = nul < 0 ? bytes : bytes.left(nul);
    if (cr_ends_line) {
        text.replace('\r', '\n');
    }
    QList<QByteArray> commands;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray command = line.trimmed();
        if (!command.isEmpty() && !command.startsWith("//")) {
            commands.append(command);
        }
    }
    return commands;
}

bool StartsWith(const QList<QByteArray>& list, const QList<QByteArray>& start) {
    return list.size() >= start.size() && list.mid(0, start.size()) == start;
}

// The file after the writes before number `done` and the first `part` bytes of that one.
QByteArray Apply(QByteArray file, const InPlaceWrites& plan, std::size_t done, qsizetype part) {
    for (std::size_t i = 0; i <= done && i < plan.writes.size(); ++i) {
        const FileWrite& write = plan.writes[i];
        const qsizetype length = i < done ? write.bytes.size() : part;
        const qsizetype end = write.offset + length;
        if (file.size() < end) {
            file.resize(end);
        }
        file.replace(write.offset, length, write.bytes.left(length));
    }
    return file;
}

QByteArray Config(qsizetype size) {
    QByteArray bytes;
    while (bytes.size() < size) {
        bytes += "seta cl_maxpackets 30\r\n";
    }
    bytes.truncate(size - 2);
    return bytes + "\r\n";
}

const QByteArray kLine("\r\nname \"Ab\" //GWK G2 v4.26 // GWK G2 v4.26\r\n");

// Every state a kill can leave: after each write, and within one where the file offset
// crosses a block. Where the new content adds lines ended by LF or CR LF to the end of the old,
// the game reads in each the old commands and then the first few of the added ones; there is
// never a NUL.
TEST(InPlaceWritesTest, AKillAnywhereLeavesTheOldCommandsAndTheFirstFewAddedOnes) {
    struct Case {
        const char* what;
        QByteArray old;
        QByteArray added;
    };
    const Case cases[] = {
        {"a name line", Config(100), kLine},
        {"into an empty file", "", kLine},
        {"after a last line without a line break", "bind x \"say hi\"", kLine},
        {"across a block boundary", Config(4090), kLine},
        {"from the last byte of a block", Config(4093), kLine},
        {"from the first byte of a block", Config(4094), kLine},
        {"a name that holds a line break", Config(50), "\r\nname \"A\nquit\" // GWK\r\n"},
        {"lines of one byte and old comments", Config(50), "\r\nx\r\n// c\r\n\r\ny"},
        {"lines ended by LF alone, one from the last byte of a block", Config(4094),
         "\nname \"Ab\"\nx"},
        {"lines of their own across many blocks", Config(10), QByteArray(3 * 4096, 'x') + kLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = c.old + c.added;
        const InPlaceWrites plan = PlanInPlaceWrites(c.old, bytes);
        EXPECT_EQ(plan.first_changed, c.old.size()) << "the old bytes are never written";
        EXPECT_EQ(plan.size, bytes.size());
        for (std::size_t i = 0; i < plan.writes.size(); ++i) {
            const FileWrite& write = plan.writes[i];
            EXPECT_GE(write.offset, c.old.size());
            if (i > 0) {
                EXPECT_EQ(write.offset / kKillSafeBlock,
                          (write.offset + write.bytes.size() - 1) / kKillSafeBlock)
                    << "a write that turns a line live lies in one block";
            }
            for (qsizetype part = 0; part <= write.bytes.size(); ++part) {
                const bool cut = part > 0 && part < write.bytes.size() &&
                                 (write.offset + part) % kKillSafeBlock != 0;
                if (cut) {
                    continue;  // a kill cannot stop the write there
                }
                SCOPED_TRACE(::testing::Message() << "write " << i << ", " << part << " bytes");
                const QByteArray file = Apply(c.old, plan, i, part);
                EXPECT_FALSE(file.contains('\0'));
                for (const bool cr_ends_line : {true, false}) {
                    const QList<QByteArray> read = CommandsRead(file, cr_ends_line);
                    EXPECT_TRUE(StartsWith(read, CommandsRead(c.old, cr_ends_line)))
                        << file.right(80).toStdString();
                    EXPECT_TRUE(StartsWith(CommandsRead(bytes, cr_ends_line), read))
                        << file.right(80).toStdString();
                }
            }
        }
        EXPECT_EQ(Apply(c.old, plan, plan.writes.size(), 0), bytes);
    }
}

// A change inside the old content, as when the file changed after it was read: the writes
// and the size at the end make the new content exactly, the bytes before the change
// untouched.
TEST(InPlaceWritesTest, AChangeInsideTheOldContentEndsAsTheNewContent) {
    struct Case {
        const char* what;
        QByteArray old;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a line changed in the middle", "seta a 1\r\nseta b 2\r\nseta c 3\r\n",
         "seta a 1\r\nseta b 9\r\nseta c 3\r\n"},
        {"shorter", "seta a 1\r\nseta b 2\r\nseta c 3\r\n", "seta a 1\r\n"},
        {"cut inside a line", "seta a 1\r\nseta b 2\r\n", "seta a 1\r\nseta"},
        {"longer, from the first byte", "abc", "xyz\r\nmore\r\n"},
        {"binary", QByteArray("BM\0\0\x01\x02", 6), QByteArray("BM\0\0\x03\x02\0\0\n\n", 10)},
        {"the same", "seta a 1\r\n", "seta a 1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InPlaceWrites plan = PlanInPlaceWrites(c.old, c.bytes);
        QByteArray file = Apply(c.old, plan, plan.writes.size(), 0);
        file.resize(plan.size);
        EXPECT_EQ(file, c.bytes);
        for (const FileWrite& write : plan.writes) {
            EXPECT_GE(write.offset, plan.first_changed);
        }
        EXPECT_EQ(c.old.left(plan.first_changed), c.bytes.left(plan.first_changed));
    }
}

}  // namespace
}  // namespace glyphwick
