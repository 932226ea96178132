#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <vector>

#include "OutputWorld.h"

// Save Name killed at every system call that changes a file or a folder, one at a time, on
// each way the file can be written: whatever the moment, the game must read the file as it
// read the old one or as it reads the new one, and it never holds a NUL byte.
namespace glyphwick {
namespace {

using testing::EntriesOf;
using testing::ReadBytes;
using testing::WriteBytes;

// Every call by which a process changes a file's bytes, size, links, owner or attributes, or
// a folder's entries. A kill can leave only the states between two of them; "?" lets strace
// pass over a name this machine's kernel does not have.
const QString kChangingCalls = QStringLiteral(
    "write,pwrite64,writev,pwritev,?pwritev2,ftruncate,?truncate,fallocate,fsync,fdatasync,"
    "?sync_file_range,openat,?open,?creat,linkat,?link,renameat,renameat2,?rename,unlinkat,"
    "?unlink,fchmod,fchmodat,?chmod,fchown,fchownat,?chown,?lchown,fsetxattr,setxattr,"
    "lsetxattr,copy_file_range,sendfile");

const QByteArray kName("Ab");
const QByteArray kLine("name \"Ab\" //GWK G2 v4.26 // GWK G2 v4.26");

// The commands a game runs from a config's bytes: a line ends at LF, and for Quake III at CR
// too (elsewhere a CR is a blank); blank lines and "//" comments do nothing; OpenArena stops
// at a NUL.
QList<QByteArray> CommandsRead(const QByteArray& bytes, bool cr_ends_line) {
    QByteArray text = bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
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

bool ReadAlike(const QByteArray& a, const QByteArray& b) {
    return CommandsRead(a, true) == CommandsRead(b, true) &&
           CommandsRead(a, false) == CommandsRead(b, false);
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

bool SetMode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A 4093-byte config that ends in CR LF: the name line then begins on the last byte of the
// first 4 KiB.
QByteArray LongConfig() {
    QByteArray bytes;
    while (bytes.size() < 4093) {
        bytes += "seta cl_maxpackets 30\r\n";
    }
    bytes.truncate(4091);
    return bytes + "\r\n";
}

struct Case {
    const char* what;
    QByteArray old;
    bool folder_locked;  // the folder is not writable for the user, who may write the file
    bool hard_link;      // another name links to the file
};

// Each way the file is written, with the old contents that decide where the guards fall.
std::vector<Case> Cases() {
    return {
        {"a new file takes the old one's place", "seta cl_maxpackets 30\r\nbind x \"say hi\"\r\n",
         false, false},
        {"in place: the user may not write the folder", "seta cl_maxpackets 30\r\n", true, false},
        {"in place: another name links to the file", "seta cl_maxpackets 30\r\n", false, true},
        {"in place: the name line begins on the last byte of a 4 KiB block", LongConfig(), false,
         true},
        {"in place: the old last line has no line break", "bind x \"say hi\"", false, true},
        {"in place: an empty file", "", false, true},
    };
}

// A call of the save, by its name and its number among the calls of that name.
struct Call {
    QString name;
    int number;
};

class KilledSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The unprivileged user must reach the folders, and run the saving program wherever
        // the build lies.
        ASSERT_TRUE(SetMode(dir_.path(), 0755));
        ASSERT_TRUE(QFile::copy(QStringLiteral(GLYPHWICK_SAVE_NAME_CHILD), Child()));
        ASSERT_TRUE(SetMode(Child(), 0755));
        Run({"-o", "/dev/null", "true"});
        if (!finished_ || exit_code_ != 0) {
            GTEST_SKIP() << "strace is missing or may not trace here: " << output_;
        }
    }

    void Run(const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The leak checker stops the process's threads through ptrace, which a traced process
        // cannot take.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                               QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("strace"), arguments);
        finished_ = process.waitForStarted(10000) && process.waitForFinished(60000);
        if (!finished_) {
            output_ = process.errorString().toStdString();
            return;
        }
        // Killed, the child takes strace with it.
        exit_code_ = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        output_ = process.readAll().toStdString();
    }

    // The file of case c, holding its old content, in a folder of its own.
    void Prepare(const Case& c) {
        case_ = c;
        folder_ = dir_.filePath(QString::number(++cases_made_));
        ASSERT_TRUE(QDir().mkpath(folder_));
        ASSERT_TRUE(SetMode(folder_, 0755));
        path_ = folder_ + QStringLiteral("/name.cfg");
        other_ = folder_ + QStringLiteral("/other.cfg");
        expected_ = c.old + "\r\n" + kLine + "\r\n";
        entries_ = QStringList{QStringLiteral("name.cfg")};
        ASSERT_TRUE(WriteBytes(path_, c.old));
        ASSERT_TRUE(SetMode(path_, 0666));
        if (c.hard_link) {
            ASSERT_EQ(
                ::link(QFile::encodeName(path_).constData(), QFile::encodeName(other_).constData()),
                0);
            entries_.append(QStringLiteral("other.cfg"));
        }
        inode_ = InodeOf(path_);
    }

    bool InPlace() const { return case_.folder_locked || case_.hard_link; }

    // Back to the old content, in the same file where it is written in place; anything else
    // in the folder removed.
    void Restore() {
        ASSERT_TRUE(SetMode(folder_, 0755));
        for (const QString& entry : EntriesOf(folder_)) {
            if (!entries_.contains(entry)) {
                ASSERT_TRUE(QFile::remove(folder_ + QLatin1Char('/') + entry));
            }
        }
        ASSERT_TRUE(WriteBytes(path_, case_.old));
        if (case_.folder_locked) {
            ASSERT_TRUE(SetMode(folder_, 0555));
        }
    }

    // Saves kName into the file under strace with the extra arguments, as the user may write
    // it; the trace goes to Log().
    void Save(const QStringList& extra) {
        QStringList arguments = {"-f", "-qq", "-o", Log()};
        if (case_.folder_locked && ::geteuid() == 0) {
            arguments << "-u"
                      << "nobody";
        }
        arguments << extra << Child() << path_ << QString::fromLatin1(kName);
        Run(arguments);
        ASSERT_TRUE(finished_) << output_;
    }

    bool Killed() const { return ReadBytes(Log()).contains("+++ killed by SIGKILL +++"); }

    QString Log() const { return dir_.filePath(QStringLiteral("trace.log")); }
    QString Child() const { return dir_.filePath(QStringLiteral("save_name_child")); }

    // Saves once, traced, and gives every call that could change a file. Left out: an open
    // for reading only (the program's start among them), and a write to a pipe (the
    // messages, and the sanitizers' probes of memory), which change no file.
    std::vector<Call> ChangingCalls() {
        Restore();
        Save({"-y", "-e", "trace=" + kChangingCalls});
        EXPECT_FALSE(Killed());
        EXPECT_EQ(exit_code_, 0) << output_;
        EXPECT_EQ(ReadBytes(path_), expected_);
        std::vector<Call> changing;
        std::map<QString, int> numbers;
        const QRegularExpression call(QStringLiteral("^\\d+ +(\\w+)\\((.*)"));
        const QRegularExpression opens(QStringLiteral("^(openat|open)$"));
        const QRegularExpression for_writing(QStringLiteral("O_WRONLY|O_RDWR|O_CREAT|O_TMPFILE"));
        const QRegularExpression no_file(QStringLiteral("^\\d+<(pipe|socket|anon_inode):"));
        for (const QByteArray& line : ReadBytes(Log()).split('\n')) {
            const QRegularExpressionMatch match = call.match(QString::fromLatin1(line));
            if (!match.hasMatch()) {
                continue;
            }
            const QString name = match.captured(1);
            const int number = ++numbers[name];
            const QString arguments = match.captured(2);
            if (no_file.match(arguments).hasMatch() ||
                (opens.match(name).hasMatch() && !for_writing.match(arguments).hasMatch())) {
                continue;
            }
            changing.push_back({name, number});
        }
        EXPECT_GT(numbers[InPlace() ? QStringLiteral("pwrite64") : QStringLiteral("renameat")], 0);
        return changing;
    }

    // The file is still the one it was, with its other name, and nothing else is in the
    // folder but a new file that a kill left before it took the old one's place.
    void ExpectSameFileAndNoStrayFiles(bool stray_allowed) {
        const QByteArray bytes = ReadBytes(path_);
        if (InPlace()) {
            EXPECT_EQ(InodeOf(path_), inode_);
        }
        if (case_.hard_link) {
            EXPECT_EQ(ReadBytes(other_), bytes);
        }
        for (const QString& entry : EntriesOf(folder_)) {
            if (!entries_.contains(entry)) {
                EXPECT_TRUE(stray_allowed && !InPlace()) << entry.toStdString();
                EXPECT_TRUE(entry.startsWith(QStringLiteral("name.cfg.glyphwick-temp-")))
                    << entry.toStdString();
                EXPECT_EQ(ReadBytes(folder_ + QLatin1Char('/') + entry), expected_);
            }
        }
    }

    QTemporaryDir dir_;
    bool finished_ = false;
    int exit_code_ = 0;
    std::string output_;

    Case case_;
    int cases_made_ = 0;
    QString folder_;
    QString path_;
    QString other_;
    QByteArray expected_;
    QStringList entries_;
    ino_t inode_ = 0;
};

TEST_F(KilledSaveTest, EveryKillLeavesAFileTheGameReadsAsTheOldOrTheNewOne) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Prepare(c));
        int kills = 0;
        int between = 0;  // kills that left neither the old nor the new bytes
        for (const Call& call : ChangingCalls()) {
            SCOPED_TRACE(QStringLiteral("killed at %1 number %2")
                             .arg(call.name)
                             .arg(call.number)
                             .toStdString());
            ASSERT_NO_FATAL_FAILURE(Restore());
            ASSERT_NO_FATAL_FAILURE(Save(
                {"-e", "trace=" + call.name, "-e",
                 QStringLiteral("inject=%1:signal=KILL:when=%2").arg(call.name).arg(call.number)}));
            ASSERT_TRUE(Killed()) << "the call was not reached: " << output_;
            ++kills;
            const QByteArray bytes = ReadBytes(path_);
            EXPECT_FALSE(bytes.contains('\0'));
            const bool old_or_new = bytes == c.old || bytes == expected_;
            between += old_or_new ? 0 : 1;
            EXPECT_TRUE(old_or_new || ReadAlike(bytes, c.old) || ReadAlike(bytes, expected_))
                << bytes.right(120).toStdString();
            // Only a kill between naming the new file and renaming it over the old one
            // leaves it behind, whole.
            ExpectSameFileAndNoStrayFiles(true);
        }
        ASSERT_TRUE(SetMode(folder_, 0755));
        std::printf("[ note     ] %s: %d kills, %d left a state in between\n", c.what, kills,
                    between);
    }
}

// The same calls failing instead (an I/O error): the save says so and leaves the old bytes,
// or it did not need that call and saved.
TEST_F(KilledSaveTest, EveryFailingCallLeavesTheOldFileAndIsReported) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Prepare(c));
        int failures = 0;
        for (const Call& call : ChangingCalls()) {
            SCOPED_TRACE(QStringLiteral("%1 number %2 failed")
                             .arg(call.name)
                             .arg(call.number)
                             .toStdString());
            ASSERT_NO_FATAL_FAILURE(Restore());
            ASSERT_NO_FATAL_FAILURE(Save(
                {"-e", "trace=" + call.name, "-e",
                 QStringLiteral("inject=%1:error=EIO:when=%2").arg(call.name).arg(call.number)}));
            ASSERT_FALSE(Killed());
            const QByteArray bytes = ReadBytes(path_);
            if (exit_code_ == 0) {
                EXPECT_EQ(bytes, expected_);
            } else {
                ++failures;
                EXPECT_EQ(bytes, c.old);
            }
            ExpectSameFileAndNoStrayFiles(false);
        }
        EXPECT_GT(failures, 0);
        ASSERT_TRUE(SetMode(folder_, 0755));
    }
}

}  // namespace
}  // namespace glyphwick
