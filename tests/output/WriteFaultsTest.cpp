/*
 * Runs each command that writes a user's file against targets that cannot or must not be written,
 * and checks that an error names the target and that what was on disk is still there. The fixture
 * queues a path as the user's pick, runs the command, and the test then reads the messages
 * collected by the services object in its OutputWorld. The size-limit test runs the command
 * through a child process instead and takes the messages from the outcome.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <functional>

#include "ChildProcess.h"
#include "OutputWorld.h"
#include "platform/WholeFile.h"

namespace glyphwick {
namespace {

using testing::EntriesOf;
using testing::OutputWorld;
using testing::ReadBytes;
using testing::WriteBytes;

// The commands that write a file the user picked.
struct Command {
    const char* name;
    std::function<void(OutputWorld&)> run;
};

const Command kCommands[] = {
    {"SaveName", [](OutputWorld& w) { w.commands->SaveName(); }},
    {"ExportBitmap",
     [](OutputWorld& w) {
         QImage strip(600, 20, QImage::Format_RGB32);
         strip.fill(Qt::red);
         w.commands->ExportBitmap(strip, QColor(212, 208, 200));
     }},
};

void PrintTo(const Command& command, std::ostream* os) {
    *os << command.name;
}

bool IsFifo(const QString& path) {
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Repeats a 16-byte config line and may stop inside it: 20 bytes give one whole line and then
// "seta", while 64 * 1024 bytes give 4096 whole lines.
QByteArray OldBytes(int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>("seta cl_name x\r\n"[i % 16]));
    }
    return bytes;
}

// One message, an error that names the file; no success message. Save Name asks about an
// existing file first.
void ExpectOneErrorNaming(std::vector<QString> messages, const QString& path) {
    // Any other pair of messages stays at two and fails the count below. The list is passed by
    // value, so the caller's copy keeps the question.
    if (messages.size() == 2 && messages[0].endsWith("get the name line at the end.")) {
        messages.erase(messages.begin());
    }
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].startsWith("ERROR - ")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(ShownPath(path))) << messages[0].toStdString();
}

class WriteFaultsTest : public ::testing::TestWithParam<Command> {
  protected:
    void SetUp() override { ASSERT_TRUE(w.Ready()); }

    // The path has to be queued before the command runs, since the command itself is given none.
    // Messages add up over runs, so a test that calls this twice clears them in between.
    void Run(const QString& path) {
        w.services.QueueFile(path);
        GetParam().run(w);
    }

    OutputWorld w;
};

TEST_P(WriteFaultsTest, AFifoPickedAsTargetIsRefusedWithoutBlocking) {
    const QString path = w.PathOf("pipe.gwk");
    ASSERT_TRUE(testing::MakeFifo(path));
    const QStringList before = EntriesOf(w.Dir());
    Run(path);  // opening the FIFO would wait here for a writer forever
    ExpectOneErrorNaming(w.services.MessageTexts(), path);
    EXPECT_TRUE(IsFifo(path));
    EXPECT_EQ(EntriesOf(w.Dir()), before);
}

TEST_P(WriteFaultsTest, AFolderPickedAsTargetIsRefusedAndKeepsItsContent) {
    const QString path = w.PathOf("folder.gwk");
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_TRUE(WriteBytes(path + "/inside.cfg", "bind x y\r\n"));
    Run(path);
    ExpectOneErrorNaming(w.services.MessageTexts(), path);
    EXPECT_EQ(EntriesOf(path), QStringList({"inside.cfg"}));
    EXPECT_EQ(ReadBytes(path + "/inside.cfg"), "bind x y\r\n");
}

TEST_P(WriteFaultsTest, ADeviceOrALinkLoopIsRefusedAndLeftAlone) {
    // Even root cannot read through a link that leads to itself.
    const QString loop = w.PathOf("loop.cfg");
    // The link names itself as its target, so following it ends in ELOOP. The target check below
    // would fail if the command had put a regular file in its place.
    ASSERT_TRUE(QFile::link(loop, loop));
    Run(loop);
    ExpectOneErrorNaming(w.services.MessageTexts(), loop);
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);

    // A device, reached through a link whose name has the extension.
    const QString device = w.PathOf("device.gwk");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    w.services.messages.clear();
    Run(device);
    ExpectOneErrorNaming(w.services.MessageTexts(), device);
    EXPECT_EQ(QFileInfo(device).symLinkTarget(), "/dev/null");
}

TEST_P(WriteFaultsTest, AFolderThatIsAFileInThePathFailsAndLeavesTheFile) {
    const QString file = w.PathOf("notes.txt");
    ASSERT_TRUE(WriteBytes(file, "old notes\r\n"));
    const QString path = file + "/name.gwk";
    Run(path);
    ExpectOneErrorNaming(w.services.MessageTexts(), path);
    EXPECT_EQ(ReadBytes(file), "old notes\r\n");
}

TEST_P(WriteFaultsTest, AFullDiskLeavesTheOldFileWhole) {
    struct Case {
        int old_size;
        long limit;  // bytes a file may grow to
    };
    // Written in pieces while the data goes out, and written at once at the end (the case
    // where a buffered write would show its error only at the very end).
    const Case cases[] = {{64 * 1024, 16 * 1024}, {20, 30}};
    w.Place({65});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old_size);
        const QString path = w.PathOf(QStringLiteral("old%1.gwk").arg(c.old_size));
        const QByteArray old = OldBytes(c.old_size);
        // Written with no limit in force: 64 KiB could not be stored under the 16 KiB limit.
        ASSERT_TRUE(WriteBytes(path, old));
        const QStringList before = EntriesOf(w.Dir());
        const testing::ChildOutcome outcome =
            testing::RunWithFileSizeLimit(c.limit, w.services, [this, &path] {
                w.services.QueueFile(path);
                GetParam().run(w);
            });
        // Exceeding the limit raises SIGXFSZ, which by default kills the process, so a normal exit
        // shows that the command lived to report the error.
        ASSERT_TRUE(outcome.exited_normally);
        ExpectOneErrorNaming(outcome.messages, path);
        // EFBIG is what a write reports past the size limit, so the message must pass on the
        // system's own reason. The error is the last entry, since Save Name's question may come
        // first.
        EXPECT_TRUE(outcome.messages.back().contains(QString::fromLocal8Bit(strerror(EFBIG))))
            << outcome.messages.back().toStdString();
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(EntriesOf(w.Dir()), before) << "no temporary file is left behind";
    }
}

TEST_P(WriteFaultsTest, AWildcardNameIsRefusedAndNothingIsWritten) {
    // Enter on a dialog that shows a pattern as its name, "dir/*" typed (the extension is
    // added to it), and a question mark.
    for (const QString& name :
         {QStringLiteral("*.gwk"), QStringLiteral("*"), QStringLiteral("name?.cfg")}) {
        SCOPED_TRACE(name.toStdString());
        w.services.messages.clear();
        const QStringList before = EntriesOf(w.Dir());
        Run(w.PathOf(name));
        // No allowance for Save Name's question here: the refusal has to be the sole message, so
        // it must come before anything is asked.
        ASSERT_EQ(w.services.messages.size(), 1U);
        const QString text = w.services.messages[0].text;
        // The closing quote is not checked, because an extension may follow the name: a typed *
        // can be shown as *.gwk.
        EXPECT_TRUE(text.startsWith("ERROR - \"" + name)) << text.toStdString();
        EXPECT_TRUE(text.contains("may not hold the wildcard characters * or ?"))
            << text.toStdString();
        EXPECT_EQ(EntriesOf(w.Dir()), before);
    }
}

TEST_P(WriteFaultsTest, AnUnreadableFileIsRefusedForUsersOtherThanRoot) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads files whatever their permission bits; the FIFO, folder "
                        "and link-loop cases cover reads that fail for root";
    }
    const QString path = w.PathOf("locked.cfg");
    ASSERT_TRUE(WriteBytes(path, "seta a 1\r\n"));
    // An empty set clears all the permission bits, so even the owner cannot open the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    Run(path);
    // Given back before ReadBytes below, which would otherwise fail to open the file as well.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ExpectOneErrorNaming(w.services.MessageTexts(), path);
    EXPECT_EQ(ReadBytes(path), "seta a 1\r\n");
}

// Each instance is named after its command, with SaveName or ExportBitmap as the last part.
// GoogleTest wants these names unique and made of letters, digits and underscores, which binds the
// names in kCommands.
INSTANTIATE_TEST_SUITE_P(UserFiles, WriteFaultsTest, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace glyphwick
