/*
 * Checks what ReadRegularFile answers for ordinary, empty, absent, oversized, special and
 * unreadable paths. The tests create their files in the fixture's temporary folder, read them back
 * with a byte limit, and compare the outcome together with the bytes or the error text where these
 * matter. Tests that need FIFOs, symbolic links or permission bits are compiled only outside
 * Windows.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/RegularFile.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glyphwick {
namespace {

using Outcome = RegularFileRead::Outcome;

class RegularFileTest : public ::testing::Test {
  protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A failed ASSERT returns from Write alone, so the calling test is marked failed but goes on.
    // Opening with WriteOnly truncates, which lets a test reuse a name, and the QFile destructor
    // closes the file before the caller reads it.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir_;
};

TEST_F(RegularFileTest, ReadsRegularFilesAndReportsWhatIsMissing) {
    // The explicit length keeps the byte after the NUL; without it the array would end at "ab".
    Write("plain", QByteArray("ab\0c", 4));
    Write("empty", {});
    const RegularFileRead plain = ReadRegularFile(Path("plain"), 100);
    EXPECT_EQ(plain.outcome, Outcome::kRead);
    EXPECT_EQ(plain.bytes, QByteArray("ab\0c", 4));
    const RegularFileRead empty = ReadRegularFile(Path("empty"), 100);
    EXPECT_EQ(empty.outcome, Outcome::kRead);
    EXPECT_TRUE(empty.bytes.isEmpty());
    EXPECT_EQ(ReadRegularFile(Path("nothing"), 100).outcome, Outcome::kMissing);
    // "plain" is a file, so nothing can exist below it; that counts as missing, not as a failed
    // read.
    EXPECT_EQ(ReadRegularFile(Path("plain/below"), 100).outcome, Outcome::kMissing);
    EXPECT_EQ(ReadRegularFile(QString(), 100).outcome, Outcome::kMissing);
}

// The refusal shows how far over the limit a file is: in units where they show the difference,
// in bytes where rounding would make the file look no larger than the limit.
TEST_F(RegularFileTest, RefusesAFileLargerThanTheLimitSayingByHowMuch) {
    // A default-constructed QLocale takes the current default, so this must come before
    // setDefault.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    constexpr qint64 kMiB = 1024 * 1024;
    // 50 KiB over 4 MiB is about 4.05 MiB, which would print as 4.0 like the limit, so bytes are
    // expected; 100 KiB over is about 4.098 and prints as 4.1, so units are.
    const struct {
        qint64 size;
        qint64 limit;
        const char* error;
    } cases[] = {
        {101, 100, "it is too large (101 bytes; at most 100 bytes are read)"},
        {4 * kMiB + 1, 4 * kMiB,
         "it is too large (4,194,305 bytes; at most 4,194,304 bytes are read)"},
        {4 * kMiB + 50 * 1024, 4 * kMiB,
         "it is too large (4,245,504 bytes; at most 4,194,304 bytes are read)"},
        {4 * kMiB + 100 * 1024, 4 * kMiB, "it is too large (4.1 MiB; at most 4.0 MiB are read)"},
        {5 * kMiB, 4 * kMiB, "it is too large (5.0 MiB; at most 4.0 MiB are read)"},
        // A limit the units would round: 976.6 KiB.
        {2 * kMiB, 1000000, "it is too large (2,097,152 bytes; at most 1,000,000 bytes are read)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Write("big", QByteArray(c.size, 'x'));
        const RegularFileRead big = ReadRegularFile(Path("big"), c.limit);
        EXPECT_EQ(big.outcome, Outcome::kFailed);
        EXPECT_EQ(big.error.toStdString(), c.error);
        // The limit is inclusive: a file of exactly that many bytes is read whole.
        Write("exact", QByteArray(c.limit, 'x'));
        EXPECT_EQ(ReadRegularFile(Path("exact"), c.limit).bytes.size(), c.limit);
    }
    // The default locale is shared by the whole process. The loop uses EXPECT, not ASSERT, so a
    // mismatch still reaches this restore.
    QLocale::setDefault(before);
}

#ifndef _WIN32
TEST_F(RegularFileTest, RefusesEverythingThatIsNotARegularFileWithoutBlocking) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    Write("target", "x");
    // Link targets are relative to the folder that holds the link.
    ASSERT_EQ(::symlink("fifo", QFile::encodeName(Path("link-to-fifo")).constData()), 0);
    ASSERT_EQ(::symlink("target", QFile::encodeName(Path("link-to-file")).constData()), 0);

    struct Case {
        const char* name;
        Outcome outcome;
        const char* error_part;
    };
    const Case cases[] = {
        {"folder", Outcome::kFailed, "folder"},
        {"fifo", Outcome::kFailed, "not a regular file"},
        {"link-to-fifo", Outcome::kFailed, "not a regular file"},
        {"link-to-file", Outcome::kRead, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegularFileRead read = ReadRegularFile(Path(QString::fromLatin1(c.name)), 100);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.error_part)))
            << read.error.toStdString();
    }
    // This device never reports an end, so a reader that waits for one would not return.
    EXPECT_EQ(ReadRegularFile(QStringLiteral("/dev/zero"), 100).outcome, Outcome::kFailed);
}

TEST_F(RegularFileTest, AnUnreadableFileIsNotReportedAsMissing) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads files of mode 000";
    }
    Write("locked", "x");
    // Clears every permission bit. The temporary folder can still be removed, since deleting a
    // file needs rights on its folder.
    ASSERT_TRUE(QFile::setPermissions(Path("locked"), {}));
    const RegularFileRead read = ReadRegularFile(Path("locked"), 100);
    EXPECT_EQ(read.outcome, Outcome::kFailed);
    EXPECT_EQ(read.error, QStringLiteral("permission denied"));
}
#endif

}  // namespace
}  // namespace glyphwick
