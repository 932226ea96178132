#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/AppSettings.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glyphwick {
namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifndef _WIN32
// While it lives, a reader that waits for a writer on the FIFO for longer than a few seconds
// gets one, and the wait is noted: a test that opened the FIFO fails instead of hanging.
class FifoWatch {
  public:
    explicit FifoWatch(const QString& fifo)
        : fifo_(QFile::encodeName(fifo)), thread_([this] { Watch(); }) {}
    ~FifoWatch() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool ReaderWaited() const { return reader_waited_; }

  private:
    void Watch() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) {
            return;
        }
        // Opening the writing end without blocking succeeds only when a reader waits.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; })) {
            const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                reader_waited_ = true;
                ::close(fd);
            }
        }
    }

    QByteArray fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> reader_waited_ = false;
    std::thread thread_;
};

// A settings file that is not a regular file of sane size, or not in the INI format, is not
// read: the defaults hold, what is set lasts for this run, and the file is never replaced.
TEST(AppSettingsTest, AFileItRefusesIsNeitherReadNorReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray remembered = "[last]\r\nmode=quake2\r\ncolour=^1\r\n";
    const QByteArray huge = remembered + QByteArray(AppSettings::kMaxFileBytes, ';');
    static constexpr char kBinary[] = "\x00\x01\xff\xfe[last\nmode=quake2\n";
    const QByteArray binary(kBinary, sizeof kBinary - 1);

    struct Case {
        const char* name;
        const char* error_part;
    };
    const Case cases[] = {
        {"fifo", "not a regular file"},
        {"link-to-fifo", "not a regular file"},
        {"folder", "folder"},
        {"huge", "too large"},
        {"binary", "not a settings file"},
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    ASSERT_EQ(::symlink("fifo", QFile::encodeName(dir.filePath("link-to-fifo")).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(WriteBytes(dir.filePath("huge"), huge));
    ASSERT_TRUE(WriteBytes(dir.filePath("binary"), binary));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        const QFileInfo before(path);
        const QByteArray bytes_before = before.isFile() ? ReadBytes(path) : QByteArray();
        {
            const FifoWatch watch(dir.filePath("fifo"));
            {
                AppSettings settings(path);
                EXPECT_TRUE(settings.ReadError().contains(QLatin1String(c.error_part)))
                    << settings.ReadError().toStdString();
                EXPECT_EQ(settings.LastMode(), QString());
                EXPECT_TRUE(settings.UsesGameFont("q3a"));

                settings.SetLastMode("hexen2");
                settings.SetUsesGameFont("q3a", false);
                QString error;
                EXPECT_TRUE(settings.Save(&error)) << error.toStdString();
                EXPECT_TRUE(error.isEmpty());
                EXPECT_TRUE(settings.SaveQuietly());
                // Kept for the run.
                EXPECT_EQ(settings.LastMode(), "hexen2");
                EXPECT_FALSE(settings.UsesGameFont("q3a"));
            }
            EXPECT_FALSE(watch.ReaderWaited()) << "the FIFO was opened";
        }
        const QFileInfo after(path);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile());
        if (before.isFile()) {
            EXPECT_EQ(ReadBytes(path), bytes_before);
        }
    }
    struct stat fifo {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("fifo")).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    // No stray file beside them (a temporary, a lock).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList({"binary", "fifo", "folder", "huge", "link-to-fifo"}));
}

// Read at the start, then swapped for a FIFO: the save says so instead of waiting on it.
TEST(AppSettingsTest, AFileSwappedForAFifoLaterIsNotOpenedBySaving) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("glyphwick.ini");
    ASSERT_TRUE(WriteBytes(path, "[last]\nmode=quake2\n"));
    {
        AppSettings settings(path);
        EXPECT_EQ(settings.ReadError(), QString());
        EXPECT_EQ(settings.LastMode(), "quake2");
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const FifoWatch on_path(path);
        settings.SetLastMode("hexen2");
        QString error;
        EXPECT_FALSE(settings.Save(&error));
        EXPECT_TRUE(error.contains("cannot be written: it is not a regular file"))
            << error.toStdString();
        EXPECT_FALSE(on_path.ReaderWaited()) << "the FIFO was opened";
    }
}
#endif

// Two windows on one file: each save writes its own changes over what the file holds by
// then, so neither loses what the other saved.
TEST(AppSettingsTest, ASaveKeepsWhatAnotherWindowSavedMeanwhile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("settings/glyphwick.ini");
    AppSettings first(path);
    AppSettings second(path);
    first.SetLastColour("^4");
    first.SetRecentColourCodes({"^x123", "^xABC"});
    second.SetLastMode("quake2");
    second.SetGameFolder("q3a", "/games/quake3");
    QString error;
    ASSERT_TRUE(first.Save(&error)) << error.toStdString();
    ASSERT_TRUE(second.Save(&error)) << error.toStdString();
    // The second also sees what the first saved.
    EXPECT_EQ(second.LastColour(), "^4");

    const AppSettings again(path);
    EXPECT_EQ(again.ReadError(), QString());
    EXPECT_EQ(again.LastColour(), "^4");
    EXPECT_EQ(again.RecentColourCodes(), QStringList({"^x123", "^xABC"}));
    EXPECT_EQ(again.LastMode(), "quake2");
    EXPECT_EQ(again.GameFolder("q3a"), "/games/quake3");
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"glyphwick.ini"}));
}

}  // namespace
}  // namespace glyphwick
