/*
 * Saves a name into existing config files in a real folder and judges the result by bytes, inode,
 * owner, mode, links and extended attributes. The inode tells the two ways of writing apart: it
 * stays when the file is written in place and changes when a new file is renamed over it. Except
 * where the save must be refused, a test gets the wanted bytes from a reference save first, then
 * prepares its own file, takes a stat, saves and compares.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <optional>

#include "ChildProcess.h"
#include "OutputWorld.h"
#include "platform/WholeFile.h"
#include "support/Unprivileged.h"

// Save Name into a file the user may write but whose folder, links, owner or attributes a new
// file could not take over: the file is written where it is, keeping all of them.
namespace glyphwick {
namespace {

using testing::EntriesOf;
using testing::OutputWorld;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr uid_t kNobody = 65534;

// Uses lstat, so a symbolic link in the file's place would show as itself. A failure is recorded
// but gives a zeroed struct, since gtest's ASSERT macros cannot be used in a function that returns
// a value.
struct stat StatOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

bool SetMode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

const QByteArray kOld("seta cl_maxpackets 30\r\nbind x \"say hi\"\r\n");

class InPlaceSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(w.Ready());
        // The unprivileged child must reach the folders.
        ASSERT_TRUE(SetMode(w.Dir(), 0755));
        w.Place({65, 66});
    }

    // Save Name into path as the user does it; the messages shown.
    QString Save(const QString& path) {
        w.services.messages.clear();
        // SaveName takes no path; it gets the queued one from the fake services, so the queueing
        // has to come first.
        w.services.QueueFile(path);
        w.commands->SaveName();
        QStringList texts;
        for (const QString& text : w.services.MessageTexts()) {
            texts << text;
        }
        return texts.join(QLatin1Char('\n'));
    }

    // What Save Name writes into a file that held old, saved the ordinary way.
    QByteArray Expected(const QByteArray& old) {
        const QString reference = w.PathOf(QStringLiteral("reference.cfg"));
        EXPECT_TRUE(WriteBytes(reference, old));
        Save(reference);
        const QByteArray bytes = ReadBytes(reference);
        QFile::remove(reference);
        return bytes;
    }

    // A folder of its own with name.cfg holding kOld.
    QString MakeFile(const QString& folder_name, mode_t file_mode) {
        const QString folder = w.PathOf(folder_name);
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/name.cfg");
        EXPECT_TRUE(WriteBytes(path, kOld));
        // Set separately from the writing: with a umask of 022, a file created as 0666 would end
        // up as 0644, and the unprivileged user could not write it.
        EXPECT_TRUE(SetMode(path, file_mode));
        return path;
    }

    OutputWorld w;
};

TEST_F(InPlaceSaveTest, AWritableFileIsSavedWhereItIsWhenANewFileCouldNotReplaceIt) {
    struct Case {
        const char* what;
        mode_t folder_mode;
        bool file_of_root;  // owned by root, which an unprivileged user cannot give a file to
    };
    // The rows rule out a replacement for different reasons: in the first no entry can be added to
    // the folder; in the second one can, but the new file would belong to the saving user.
    const Case cases[] = {
        {"a folder the user may not write", 0555, false},
        {"another user's file, writable by all, in a folder anyone may write", 0777, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file_of_root && ::geteuid() != 0) {
            // Without root no test file can belong to someone else.
            continue;
        }
        const QByteArray expected = Expected(kOld);
        // The first 12 characters name the folder: "a folder the" and "another user". A new row
        // needs a different start, or it would share a folder with an earlier one.
        const QString path = MakeFile(QString::fromLatin1(c.what).left(12), 0666);
        const QString folder = QFileInfo(path).path();
        const struct stat before = StatOf(path);
        ASSERT_TRUE(SetMode(folder, c.folder_mode));

        const std::optional<QString> shown = testing::RunUnprivileged([&] { return Save(path); });
        // Unlocked before the checks that may end the test early, so that no folder stays behind
        // whose entries its owner cannot delete.
        ASSERT_TRUE(SetMode(folder, 0755));
        ASSERT_TRUE(shown.has_value());
        EXPECT_FALSE(shown->contains(QStringLiteral("ERROR"))) << shown->toStdString();
        EXPECT_TRUE(shown->contains(QStringLiteral("exec name.cfg"))) << shown->toStdString();
        EXPECT_EQ(ReadBytes(path), expected);
        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written in place";
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(EntriesOf(folder), QStringList({"name.cfg"}));
    }
}

// Failures after the first byte is written are in KilledSaveTest.
TEST_F(InPlaceSaveTest, AFileTheSizeLimitCannotHoldIsRefusedInPlaceWithItsOldBytes) {
    const QString path = MakeFile(QStringLiteral("locked"), 0666);
    const QString folder = QFileInfo(path).path();
    ASSERT_TRUE(SetMode(folder, 0555));
    // Room for the old bytes and a few more only, as on a full disk.
    const testing::ChildOutcome outcome =
        testing::RunWithFileSizeLimit(kOld.size() + 10, w.services, [&] {
            const std::optional<QString> shown =
                testing::RunUnprivileged([&] { return Save(path); });
            // The text returned by Save becomes a single message, which is what outcome.messages
            // then holds. If the unprivileged run gave no result, "no child" makes the ERROR check
            // below fail.
            w.services.messages.clear();
            w.services.ShowText(shown.value_or(QStringLiteral("no child")));
        });
    ASSERT_TRUE(SetMode(folder, 0755));
    ASSERT_TRUE(outcome.exited_normally);
    ASSERT_EQ(outcome.messages.size(), 1U);
    // After the question about the existing file.
    const QString error = outcome.messages[0].section(QLatin1Char('\n'), -1);
    EXPECT_TRUE(error.startsWith(QStringLiteral("ERROR - "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << error.toStdString();
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(EntriesOf(folder), QStringList({"name.cfg"}));
}

// The second link calls for writing in place: renaming a new file over name.cfg would leave
// other-name.cfg with the old inode and content.
TEST_F(InPlaceSaveTest, HardLinksModeAndAttributesOfTheFileAreKept) {
    const QByteArray expected = Expected(kOld);
    const QString path = MakeFile(QStringLiteral("linked"), 0640);
    const QString other = QFileInfo(path).path() + QStringLiteral("/other-name.cfg");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const QByteArray attribute_value("kept");
    // Where the file system refuses user attributes, links and mode are still tested and just the
    // attribute check is left out.
    const bool attributes =
        ::setxattr(QFile::encodeName(path).constData(), "user.glyphwick", attribute_value.data(),
                   static_cast<std::size_t>(attribute_value.size()), 0) == 0;
    const struct stat before = StatOf(path);

    const QString shown = Save(path);
    EXPECT_FALSE(shown.contains(QStringLiteral("ERROR"))) << shown.toStdString();
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_EQ(ReadBytes(other), expected) << "the other name shows the new content too";
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2U);
    // The mask drops the file type bits: 0100640 & 07777 is 0640.
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    if (attributes) {
        // The attribute is stored as 4 bytes with no terminator; the zeroed buffer supplies one,
        // so QByteArray(value) stops after "kept".
        char value[16] = {};
        EXPECT_EQ(
            ::getxattr(QFile::encodeName(path).constData(), "user.glyphwick", value, sizeof value),
            attribute_value.size());
        EXPECT_EQ(QByteArray(value), attribute_value);
    }
}

// With one link and a writable folder a new file can take over, so owner, mode and attributes have
// to be carried across to it. 0604 is a mode that a usual umask would not produce by chance.
TEST_F(InPlaceSaveTest, ASingleFileIsReplacedWholeWithItsOwnerModeAndAttributes) {
    const QByteArray expected = Expected(kOld);
    const QString path = MakeFile(QStringLiteral("owned"), 0604);
    const QByteArray attribute_value("kept");
    if (::setxattr(QFile::encodeName(path).constData(), "user.glyphwick", attribute_value.data(),
                   static_cast<std::size_t>(attribute_value.size()), 0) != 0) {
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    }
    // Root saves a file of another user's: it stays theirs.
    const bool given_away =
        ::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
    const struct stat before = StatOf(path);

    const QString shown = Save(path);
    EXPECT_FALSE(shown.contains(QStringLiteral("ERROR"))) << shown.toStdString();
    EXPECT_EQ(ReadBytes(path), expected);
    const struct stat after = StatOf(path);
    // The old file still exists while its replacement is being made, so the two cannot have the
    // same inode number.
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the old one's place";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (given_away) {
        EXPECT_EQ(after.st_uid, kNobody);
    }
    char value[16] = {};
    EXPECT_EQ(
        ::getxattr(QFile::encodeName(path).constData(), "user.glyphwick", value, sizeof value),
        attribute_value.size());
    EXPECT_EQ(QByteArray(value), attribute_value);
}

}  // namespace
}  // namespace glyphwick
