/*
 * Tests the registry writer against a shell script named wine that stands first on the PATH, so no
 * real Wine is needed. The fixture builds a temporary folder with the script, a log folder and a
 * prefix, and an environment object that is handed to WineRegistry; the test process keeps its own
 * environment. A test changes that object, calls CreateKey, then reads the result and the files
 * the script left in the log folder. Those files outlast a call, so loops that depend on a fresh
 * one remove it first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>

#include "platform/WineRegistry.h"

namespace glyphwick {
namespace {

// Ends in a backslash so that a name can be appended directly; an empty name leaves the path
// ending in it.
const std::string kProfiles = "Software\\GameSpy\\GameSpy 3D\\Profiles\\";

// A stand-in for wine that records its arguments (each ended by NUL, so any byte shows) and
// the environment settings that matter. With STUB_FLOOD it first prints that many bytes in
// one line, with STUB_HANG it waits until the file "release" appears in the log folder, and
// with STUB_FAIL it fails.
constexpr char kStubScript[] = R"(#!/bin/sh
for a in "$@"; do printf '%s\000' "$a"; done > "$STUB_LOG/argv"
printf '%s\n' "WINEPREFIX=$WINEPREFIX" "LC_ALL=${LC_ALL-unset}" "LC_CTYPE=${LC_CTYPE-unset}" \
  > "$STUB_LOG/env"
if [ -n "$STUB_FLOOD" ]; then head -c "$STUB_FLOOD" /dev/zero | tr '\000' x; echo; fi
if [ -n "$STUB_HANG" ]; then
  sleep 1000 &
  echo $! > "$STUB_LOG/child"
  touch "$STUB_LOG/started"
  while [ ! -e "$STUB_LOG/release" ]; do sleep 0.05; done
fi
if [ -n "$STUB_FAIL" ]; then echo "some wine noise"; echo "reg: $STUB_FAIL" >&2; exit 1; fi
exit 0
)";

class WineRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(Bin()));
        ASSERT_TRUE(QDir().mkpath(Log()));
        ASSERT_TRUE(QDir().mkpath(Prefix()));
        QFile stub(Bin() + "/wine");
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write(kStubScript);
        // Closed before any test runs it: the content must be on disk, and Linux refuses to
        // execute a file that is still open for writing.
        stub.close();
        ASSERT_TRUE(stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner));
        // This file is what makes the folder count as a prefix; an existing folder without it is
        // refused, as a later test checks.
        ASSERT_TRUE(Touch(Prefix() + "/user.reg"));

        // The script's folder comes first so that it hides an installed Wine. The other two are
        // there for the tools the script calls, such as head, tr and sleep.
        environment.insert("PATH", Bin() + ":/usr/bin:/bin");
        // Keeps the fallback to the home folder's prefix inside the temporary folder, away from
        // the user's own.
        environment.insert("HOME", root.filePath("home"));
        environment.insert("WINEPREFIX", Prefix());
        environment.insert("LANG", "C.UTF-8");
        environment.insert("STUB_LOG", Log());
    }

    // Creates an empty file, or empties an existing one; it is closed when the object goes out of
    // scope.
    static bool Touch(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }

    QString Bin() const { return root.filePath("bin"); }
    QString Log() const { return root.filePath("log"); }
    QString Prefix() const { return root.filePath("prefix"); }
    // The script writes argv before anything else, so the file shows that it was started, even if
    // it failed or hung afterwards.
    bool StubRan() const { return QFile::exists(Log() + "/argv"); }

    std::vector<QByteArray> RecordedArguments() const {
        QFile file(Log() + "/argv");
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        // Each argument ends in NUL, so "reg" and "add" give three parts, the last one empty; that
        // one is dropped. An argument that is itself empty stays in the list.
        QList<QByteArray> parts = file.readAll().split('\0');
        parts.removeLast();  // after the last terminator
        return {parts.begin(), parts.end()};
    }

    QStringList RecordedEnvironment() const {
        QFile file(Log() + "/env");
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Builds a new WineRegistry on each call, so changes a test makes to the environment take
    // effect at the next one. The timeout is in milliseconds, two minutes by default, and a null
    // cancel means the call cannot be cancelled.
    RegistryResult CreateKey(const std::string& path, int timeout_ms = 120000,
                             const std::atomic<bool>* cancel = nullptr) const {
        return WineRegistry(environment, timeout_ms)
            .CreateKey(RegistryRoot::kCurrentUser, path, cancel);
    }

    QTemporaryDir root;
    QProcessEnvironment environment;
};

TEST_F(WineRegistryTest, PassesTheKeyAsOneArgumentByteForByte) {
    struct Case {
        std::string name;     // Windows-1252 bytes
        QByteArray argument;  // what wine receives after the profiles key, UTF-8
    };
    // The names are Windows-1252 and reach Wine as UTF-8: 0x80 is the euro sign, U+20AC, and
    // becomes E2 82 AC. The unassigned 0x81 is passed as U+0081, C2 81, instead of being dropped
    // or replaced.
    const Case cases[] = {
        {"Abc", "Abc"},
        {"", ""},                                        // the path ends in the backslash
        {"Clan\\Player", "Clan\\Player"},                // nested keys
        {"say \"hi\" ; rm -rf", "say \"hi\" ; rm -rf"},  // quotes and shell syntax
        {"  two  spaces  ", "  two  spaces  "},
        {"\xC8\x80\xAE\x81", "\xC3\x88\xE2\x82\xAC\xC2\xAE\xC2\x81"},  // È € ® unassigned
        {"\x01\x09\x0A\x0D", "\x01\x09\x0A\x0D"},                      // control bytes
        {"/f -h $HOME `id`", "/f -h $HOME `id`"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.name));
        // Otherwise a case in which the script did not run would be checked against the arguments
        // of the case before.
        QFile::remove(Log() + "/argv");
        const RegistryResult result = CreateKey(kProfiles + c.name);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        const QByteArray key =
            "HKEY_CURRENT_USER\\" + QByteArray::fromStdString(kProfiles) + c.argument;
        // The whole list is compared: a name with spaces, quotes or shell syntax must stay inside
        // the third argument, and one that starts with /f must not become an option.
        EXPECT_EQ(RecordedArguments(), std::vector<QByteArray>({"reg", "add", key, "/f"}));
    }
    EXPECT_TRUE(RecordedEnvironment().contains("WINEPREFIX=" + Prefix()));
}

TEST_F(WineRegistryTest, UsesTheHomeFoldersPrefixWhenNoneIsSet) {
    const QString home_prefix = root.filePath("home/.wine");
    ASSERT_TRUE(QDir().mkpath(home_prefix));
    ASSERT_TRUE(Touch(home_prefix + "/user.reg"));
    // With the variable gone the prefix is sought in .wine under HOME, and Wine is still told the
    // folder it found through WINEPREFIX.
    environment.remove("WINEPREFIX");
    EXPECT_TRUE(CreateKey(kProfiles + "x").ok);
    EXPECT_TRUE(RecordedEnvironment().contains("WINEPREFIX=" + home_prefix));
}

TEST_F(WineRegistryTest, MakesWineReadTheArgumentsAsUtf8) {
    struct Case {
        QString lang;
        QString lc_all;
        QStringList expected;
    };
    // LC_ALL outranks LC_CTYPE, which outranks LANG. In the second case POSIX therefore hides a
    // UTF-8 LANG, and LC_ALL has to be removed before LC_CTYPE can work. The third is UTF-8
    // already, spelled without the hyphen, and is left alone.
    const Case cases[] = {
        {"C", "", {"LC_ALL=unset", "LC_CTYPE=C.UTF-8"}},
        {"en_US.UTF-8", "POSIX", {"LC_ALL=unset", "LC_CTYPE=C.UTF-8"}},
        {"de_DE.utf8", "", {"LC_ALL=unset", "LC_CTYPE=unset"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang.toStdString());
        environment.insert("LANG", c.lang);
        if (c.lc_all.isEmpty()) {
            // Removed, not set to an empty text: the environment is shared by all cases, and the
            // script prints "unset" only for a variable that does not exist.
            environment.remove("LC_ALL");
        } else {
            environment.insert("LC_ALL", c.lc_all);
        }
        ASSERT_TRUE(CreateKey(kProfiles + "x").ok);
        const QStringList recorded = RecordedEnvironment();
        for (const QString& line : c.expected) {
            EXPECT_TRUE(recorded.contains(line)) << line.toStdString();
        }
    }
}

TEST_F(WineRegistryTest, SaysWhatIsMissingAndRunsNothing) {
    struct Case {
        const char* what;
        QString path;
        QString prefix;
        QString says;
    };
    const Case cases[] = {
        {"no wine", "/nonexistent", Prefix(), "Wine was not found on the PATH"},
        {"no prefix", Bin() + ":/bin", root.filePath("missing"),
         "no Wine prefix was found at \"" + root.filePath("missing") + "\""},
        {"a folder that is not a prefix", Bin() + ":/bin", Bin(),
         "no Wine prefix was found at \"" + Bin() + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        environment.insert("PATH", c.path);
        environment.insert("WINEPREFIX", c.prefix);
        const RegistryResult result = CreateKey(kProfiles + "x");
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(c.says)) << result.error.toStdString();
        // Nothing is removed between the cases, since the script must not run in any of them.
        EXPECT_FALSE(StubRan());
    }
}

TEST_F(WineRegistryTest, AFailingRegToolIsAFailureWithItsMessage) {
    // The script prints noise to its standard output, this text to its error output, and exits
    // with 1. The error has to carry both the status and the text.
    environment.insert("STUB_FAIL", "Invalid key name");
    const RegistryResult result = CreateKey(kProfiles + "x");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("exit status 1")) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains("reg: Invalid key name")) << result.error.toStdString();
}

// Wine may print without end; all of it used to be held until it ended.
TEST_F(WineRegistryTest, KeepsOnlyTheEndOfWhatWinePrints) {
    // 16 MiB without a line break, so dropping whole old lines would not be enough to keep the
    // output small.
    environment.insert("STUB_FLOOD", QString::number(16 * 1024 * 1024));
    environment.insert("STUB_FAIL", "the last words");
    const RegistryResult result = CreateKey(kProfiles + "x");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.endsWith("reg: the last words"))
        << result.error.left(400).toStdString();
    EXPECT_LT(result.error.size(), 400);
}

// Wine and what it started (here a sleep of its own) are stopped; a cancel says how far the
// change may have got.
TEST_F(WineRegistryTest, AHangingWineIsKilledWithWhatItStartedAtTheTimeoutOrWhenCancelled) {
    struct Case {
        const char* what;
        int timeout_ms;
        bool cancel;
        QString error;
    };
    // The cancelled case has a timeout of two minutes, so it is the cancel that ends it and not
    // the clock.
    const Case cases[] = {
        {"timed out", 300, false, "Wine's reg tool did not finish."},
        {"cancelled", 120000, true,
         "Wine was stopped before it had finished: the profile is there only if Wine had made "
         "it already."},
    };
    environment.insert("STUB_HANG", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A file left by the first case would make the canceller fire before the script of the
        // second one is waiting.
        QFile::remove(Log() + "/started");
        std::atomic<bool> cancel{false};
        // Cancels once the stub is seen waiting.
        const std::unique_ptr<QThread> canceller(QThread::create([&] {
            while (c.cancel && !QFile::exists(Log() + "/started")) {
                QThread::msleep(10);
            }
            // In the timeout case the loop above is skipped and this stores false, so the flag
            // stays down.
            cancel = c.cancel;
        }));
        // Started before CreateKey, which blocks this thread until Wine has ended or been stopped.
        canceller->start();
        const RegistryResult result = CreateKey(kProfiles + "x", c.timeout_ms, &cancel);
        // The thread uses variables of this loop pass and must have ended before they go;
        // destroying a QThread that still runs aborts the program.
        canceller->wait();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.cancelled, c.cancel);
        EXPECT_EQ(result.error, c.error);

        QFile pid_file(Log() + "/child");
        ASSERT_TRUE(pid_file.open(QIODevice::ReadOnly));
        const QString child = QString::fromLatin1(pid_file.readAll().trimmed());
        // Gone, or a zombie waiting for init to collect it.
        const auto gone = [&] {
            // On Linux this file gives the process name in parentheses and then the state letter,
            // Z for a zombie. If it cannot be opened, the process is gone.
            QFile stat("/proc/" + child + "/stat");
            return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
        };
        bool stopped = gone();
        // A killed process may take a moment to disappear, so this looks again for up to 100 times
        // 20 ms, about two seconds.
        for (int i = 0; i < 100 && !stopped; ++i) {
            QThread::msleep(20);
            stopped = gone();
        }
        EXPECT_TRUE(stopped) << "process " << child.toStdString() << " still runs";
    }
}

TEST_F(WineRegistryTest, ANameWithANulByteIsRefusedRatherThanCut) {
    // The explicit length of 5 keeps the NUL and the two letters after it; built from the literal
    // alone, the string would end at "ab".
    const RegistryResult result = CreateKey(kProfiles + std::string("ab\0cd", 5));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("NUL"));
    // Program arguments end at the first NUL, so the name has to be refused before Wine is
    // started; otherwise a key with the shorter name would be made.
    EXPECT_FALSE(StubRan());
}

}  // namespace
}  // namespace glyphwick
