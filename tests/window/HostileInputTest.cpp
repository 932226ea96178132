/*
 * Gives the window input that could block or mislead it, and checks that it reports the trouble
 * and goes on working. Named pipes and truncated bitmaps take the place of charset files, and a
 * shell script that waits takes the place of wine. The charset tests run through the normal clicks
 * and the MOD file choice and then compare messages, mode and map. The wine test runs the registry
 * command on a worker and steers the script through marker files in a shared folder: the script
 * creates one when it has started and waits for another before it ends.
 */
#include <sys/stat.h>

#include <QAction>
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcessEnvironment>
#include <QTest>
#include <atomic>
#include <memory>

#include "WindowFixture.h"
#include "platform/WineRegistry.h"
#include "platform/qt/RegistryWorker.h"
#include "support/TestCharsets.h"

namespace glyphwick::testing {
namespace {

using HostileInputTest = WindowFixture;

// mkfifo fails on a path that exists, so a bitmap already there is removed first.
bool MakeFifo(const QString& path) {
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A FIFO opened for reading waits for a writer: the window would never come back.
TEST_F(HostileInputTest, AFifoAsCharsetIsReportedAndTheWindowGoesOn) {
    const QString red = data_dir_.filePath(QStringLiteral("q3a/q3-red.bmp"));
    ASSERT_TRUE(MakeFifo(red));
    auto* list = Find<QListWidget>(QStringLiteral("List1"));
    ClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());  // Red

    const QString mod = work_dir_.filePath(QStringLiteral("mod.bmp"));
    ASSERT_TRUE(MakeFifo(mod));
    // The MOD action asks for a bitmap, and this is the answer it gets.
    services_.QueueFile(mod);
    Action(QStringLiteral("QuakeWorldMOD"))->trigger();

    const std::vector<QString> messages = services_.MessageTexts();
    // The messages come in the order of the two attempts, which the loop relies on when it chooses
    // the path to expect.
    ASSERT_EQ(messages.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(messages[i].startsWith("ERROR - Could not load the charset bitmap \"" +
                                           (i == 0 ? red : mod) + "\""))
            << messages[i].toStdString();
        EXPECT_TRUE(messages[i].contains("not a regular file")) << messages[i].toStdString();
    }
    // Neither failure goes halfway: mode, map and colour stay as they were, so the click below
    // still places a white ^7A.
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake III: Arena");
    EXPECT_EQ(MapTag(), TagOfFile(QStringLiteral("q3a/q3-white.bmp")));
    ClickCell(65);
    EXPECT_EQ(editor_.Slot(1).text, "^7A");
}

// A charset cut short: the bottom rows of a 24-bit bitmap of MakeCharset(tag); the rest of
// the rows are missing.
bool WriteCutCharset(const QString& path, int tag, int rows) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converted to three bytes a pixel so that the saved rows have the size the cut below counts
    // with.
    if (!MakeCharset(tag).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
        return false;
    }
    QFile file(path);
    // A BMP file keeps its bottom row first, so cutting the end removes the top of the picture.
    // The header is 54 bytes and a row is 256 * 3 = 768, which needs no padding; 100 rows make 54
    // + 76800 = 76854 bytes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes.left(54 + rows * 768)) > 0;
}

// Loaded as far as it goes, and told once per file: a built-in colour bitmap clicked again
// and a MOD bitmap picked again say nothing new.
TEST_F(HostileInputTest, ADamagedCharsetIsShownAsFarAsItGoesAndToldOnce) {
    const QString red = data_dir_.filePath(QStringLiteral("q3a/q3-red.bmp"));
    ASSERT_TRUE(WriteCutCharset(red, 41, 100));
    const QString mod = work_dir_.filePath(QStringLiteral("mod.bmp"));
    ASSERT_TRUE(WriteCutCharset(mod, 42, 250));

    auto* list = Find<QListWidget>(QStringLiteral("List1"));
    // White in between makes the second click on Red a real change of colour, so the damaged file
    // is asked for again.
    for (const int row : {1, 7, 1}) {  // Red, White, Red
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    ASSERT_EQ(editor_.Mode().color_code, "^1");
    const QImage& map = editor_.Mode().charset.Surface();
    // With the bottom 100 of 256 rows kept, row 156 is the first with pixels and row 155 is the
    // last black one.
    EXPECT_EQ(TagOf(map, 1, 156), 41);
    EXPECT_EQ(map.pixel(1, 155), qRgb(0, 0, 0));
    for (int pick = 0; pick < 2; ++pick) {
        services_.QueueFile(mod);
        Action(QStringLiteral("QuakeWorldMOD"))->trigger();
    }
    // Unlike a file that cannot be read, a damaged one is put to use, so the mode does change.
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake (1)/QuakeWorld MOD");
    EXPECT_EQ(TagOf(editor_.Mode().charset.Surface(), 1, 6), 42);

    // Five choices, four of them of a damaged file, give two messages: one for each path. The
    // missing rows are 256 - 100 = 156 and 256 - 250 = 6.
    ASSERT_EQ(services_.messages.size(), 2U);
    EXPECT_EQ(services_.messages[0].text,
              "The charset bitmap \"" + red +
                  "\" is damaged: it lacks the top 156 of its 256 rows of pixels. The map "
                  "shows them black.");
    EXPECT_EQ(services_.messages[1].text,
              "The charset bitmap \"" + mod +
                  "\" is damaged: it lacks the top 6 of its 256 rows of pixels. The map shows "
                  "them black.");
    EXPECT_EQ(services_.messages[0].icon, MessageIcon::kWarning);
}

// A wine that hangs until the test lets it go; it notes that it started and its arguments.
constexpr char kHangingWine[] = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done > "$STUB_LOG/argv"
touch "$STUB_LOG/started"
while [ ! -e "$STUB_LOG/release" ]; do sleep 0.05; done
exit 0
)";

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    // Passes the event on after counting, so the watched widget still paints itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the GameSpy command against the waiting script. The folder of the script also serves as its
// log, so the test can see how far it got and let it go.
class GameSpyInBackgroundTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(wine_dir_.isValid());
        const QString wine = wine_dir_.filePath(QStringLiteral("wine"));
        QFile script(wine);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kHangingWine);
        // Closed before it is made executable, so the whole script is on disk by the time it is
        // run.
        script.close();
        ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ASSERT_TRUE(QDir().mkpath(wine_dir_.filePath(QStringLiteral("prefix"))));
        QFile hive(wine_dir_.filePath(QStringLiteral("prefix/user.reg")));
        ASSERT_TRUE(hive.open(QIODevice::WriteOnly));

        // The script's folder comes first so that its "wine" is the one found; /bin is there for
        // the shell's own commands, such as sleep and touch.
        environment_.insert(QStringLiteral("PATH"), wine_dir_.path() + QStringLiteral(":/bin"));
        environment_.insert(QStringLiteral("WINEPREFIX"), wine_dir_.filePath("prefix"));
        environment_.insert(QStringLiteral("STUB_LOG"), wine_dir_.path());
        // What the real services do, with this environment.
        services_.background_registry = [this](RegistryRoot root, const std::string& path,
                                               std::function<void(RegistryResult)> done) {
            // The job reads environment_ through this, so the worker has to end before the
            // fixture's members go.
            worker_->Start(
                [this, root, path](const std::atomic<bool>& cancel) {
                    return WineRegistry(environment_).CreateKey(root, path, &cancel);
                },
                std::move(done));
        };
    }

    void TearDown() override {
        // Comes before the base class takes the window down, so no result arrives for a window
        // that is gone.
        worker_.reset();  // kills a wine still waiting
        WindowFixture::TearDown();
    }

    bool StubHas(const char* file) const {
        return QFile::exists(wine_dir_.filePath(QString::fromLatin1(file)));
    }

    QTemporaryDir wine_dir_;
    QProcessEnvironment environment_;
    std::unique_ptr<RegistryWorker> worker_ = std::make_unique<RegistryWorker>();
};

TEST_F(GameSpyInBackgroundTest, AHangingWineLeavesTheWindowWorkingUntilTheResultComes) {
    ClickCell(65);
    Action(QStringLiteral("saveingamespy"))->trigger();
    EXPECT_TRUE(services_.messages.empty());
    // Waits for the script's own mark, so that what follows really happens while the command is
    // hanging.
    ASSERT_TRUE(QTest::qWaitFor([&] { return StubHas("started"); }, 20000));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // While wine hangs, a click places its glyph and the preview paints it.
    PaintCounter counter;
    QWidget* preview = Find(QStringLiteral("Picture3"));
    preview->installEventFilter(&counter);
    ClickCell(66);
    EXPECT_EQ(CellShownIn(2), 66);
    // A paint comes through the event loop, not with the click, so the test has to let the loop
    // run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 5000));
    preview->removeEventFilter(&counter);

    // A second save meanwhile is turned away.
    Action(QStringLiteral("saveingamespy"))->trigger();
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<QString>({"The last name is still being saved to GameSpy\u00AE; try "
                                    "again when that is done."}));

    QFile release(wine_dir_.filePath(QStringLiteral("release")));
    // Creating the file is the signal; the script looks for it every 0.05 seconds and then exits
    // with success.
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    // The refusal above was the first message, so the result of the save is the second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return services_.messages.size() == 2; }, 20000));
    EXPECT_EQ(services_.MessageTexts().back(), QStringLiteral("Name saved to GameSpy\u00AE!"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The key of the name as it was when the command was chosen.
    QFile argv(wine_dir_.filePath(QStringLiteral("argv")));
    ASSERT_TRUE(argv.open(QIODevice::ReadOnly));
    // The script writes one argument per line. The glyph of cell 66 was placed after the command
    // started, so the key ends in ^7A and not in ^7A^7B.
    EXPECT_EQ(argv.readAll(),
              "reg\nadd\nHKEY_CURRENT_USER\\Software\\GameSpy\\GameSpy 3D\\Profiles\\^7A\n/f\n");
}

}  // namespace
}  // namespace glyphwick::testing
