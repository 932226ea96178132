// What one run of the program leaves for the next: the mode, the colour and the folder of each
// file dialog, kept in a settings file of the test's own and read back by a second window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "platform/AppSettings.h"
#include "platform/DialogFolders.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"
#include "window/MainWindow.h"
#include "window/OutputBox.h"
#include "window/PopupMenus.h"

namespace glyphwick::testing {
namespace {

// One run of the program: everything main() builds, on the given settings file.
struct ProgramRun {
    ProgramRun(const QString& data_dir, const QString& settings_file, const QString& home,
               const QString& q3_config, bool restore_last = true)
        : settings(settings_file),
          modes(editor, services, data_dir),
          output(editor, services, OutputSettings()),
          folders(
              &settings, home, [this] { return modes.CurrentModeId(); },
              [q3_config](const QString& mode) {
                  return mode == QLatin1String("q3a") ? QStringList{q3_config} : QStringList();
              }) {
        modes.SetSettings(&settings);
        modes.SetDialogFolders(&folders);
        output.SetDialogFolders(&folders);
        window = std::make_unique<MainWindow>(editor, modes, output, services);
        window->StartUp(restore_last);
        window->show();
    }

    void Trigger(const char* item) const {
        QAction* action = window->Menus().Action(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    void ClickColour(int row) const {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("List1"));
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    }
    // The folder the next dialog of this command starts in (the dialog is cancelled).
    QString StartFolderOf(const char* item) {
        services.QueueFileChoice(std::nullopt);
        Trigger(item);
        return services.file_requests.empty() ? QString()
                                              : services.file_requests.back().initial_dir;
    }
    std::string ModeLine() const {
        return window->findChild<OutputBox*>(QStringLiteral("Text4"))->Bytes();
    }
    int SelectedColourRow() const {
        return window->findChild<QListWidget*>(QStringLiteral("List1"))->currentRow();
    }

    FakeServices services;
    AppSettings settings;
    NameEditor editor{services};
    GameModes modes;
    OutputCommands output;
    DialogFolders folders;
    std::unique_ptr<MainWindow> window;
};

class RememberedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        for (const char* dir : {"data", "home", "q3config", "names", "pictures", "mods"}) {
            ASSERT_TRUE(QDir(temp_.path()).mkpath(QLatin1String(dir)));
        }
        ASSERT_TRUE(WriteDataFolder(Path("data"), 16));
    }

    QString Path(const char* relative) const { return temp_.filePath(QLatin1String(relative)); }
    std::unique_ptr<ProgramRun> Start(bool restore_last = true) const {
        return std::make_unique<ProgramRun>(Path("data"), Path("glyphwick.ini"), Path("home"),
                                            Path("q3config"), restore_last);
    }

    QTemporaryDir temp_;
};

TEST_F(RememberedTest, ASecondWindowComesBackInTheLastModeColourAndFolders) {
    {
        auto first = Start();
        // Nothing remembered yet: the Save dialog starts in the game's config folder, the
        // bitmap export (no game file) in the home folder.
        EXPECT_EQ(first->StartFolderOf("SaveName"), Path("q3config"));
        EXPECT_EQ(first->StartFolderOf("exportasbitmap"), Path("home"));

        first->ClickColour(1);  // Red
        ASSERT_EQ(first->editor.Mode().color_code, "^1");
        first->services.QueueFile(Path("names") + QStringLiteral("/mine.gwk"));
        first->Trigger("SaveName");
        ASSERT_TRUE(QFile::exists(Path("names") + QStringLiteral("/mine.gwk")));
        first->services.QueueFile(Path("pictures") + QStringLiteral("/mine.bmp"));
        first->Trigger("exportasbitmap");
        ASSERT_TRUE(QFile::exists(Path("pictures") + QStringLiteral("/mine.bmp")));
    }
    {
        auto second = Start();
        EXPECT_EQ(second->ModeLine(), "Mode: Quake III: Arena");
        EXPECT_EQ(second->editor.Mode().color_code, "^1");
        EXPECT_EQ(second->SelectedColourRow(), 1);
        EXPECT_EQ(second->StartFolderOf("SaveName"), Path("names"));
        EXPECT_EQ(second->StartFolderOf("exportasbitmap"), Path("pictures"));
        EXPECT_TRUE(second->services.messages.empty());

        // Folders are kept per mode: Quake II has no folder of its own yet.
        second->Trigger("Quake2");
        EXPECT_EQ(second->StartFolderOf("SaveName"), Path("home"));
        second->services.QueueFile(Path("names") + QStringLiteral("/q2.cfg"), 2);
        second->Trigger("SaveName");
        EXPECT_EQ(second->StartFolderOf("SaveName"), Path("names"));
    }
    auto third = Start();
    EXPECT_EQ(third->ModeLine(), "Mode: Quake2 (ASCII Standard)");
    EXPECT_EQ(third->StartFolderOf("SaveName"), Path("names"));
    // The colour is Quake III Arena's: entering that mode starts it in white, as it always did.
    third->Trigger("Q3A");
    EXPECT_EQ(third->editor.Mode().color_code, "^7");
    EXPECT_TRUE(third->services.messages.empty());
}

// As main() runs a --game mode: start without the last mode, then enter the one asked for.
TEST_F(RememberedTest, ModeAskedForAtStartWinsAndLeavesTheRememberedColourAlone) {
    {
        auto first = Start();
        first->ClickColour(3);  // Magenta
        first->Trigger("Hexen2");
    }
    {
        auto asked = Start(/*restore_last=*/false);
        EXPECT_EQ(asked->ModeLine(), "Mode: Quake III: Arena");
        asked->modes.Choose(ModeItem::kQuake2);
        asked->window->Refresh();
    }
    EXPECT_EQ(Start()->ModeLine(), "Mode: Quake2 (ASCII Standard)");
    EXPECT_EQ(AppSettings(Path("glyphwick.ini")).LastColour(), "^6");
}

TEST_F(RememberedTest, RememberedFolderThatIsGoneFallsBackToTheConfigFolder) {
    const QString gone = Path("names") + QStringLiteral("/gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    {
        auto first = Start();
        first->services.QueueFile(gone + QStringLiteral("/mine.gwk"));
        first->Trigger("SaveName");
        ASSERT_EQ(first->StartFolderOf("SaveName"), gone);
    }
    ASSERT_TRUE(QDir(gone).removeRecursively());
    auto second = Start();
    EXPECT_EQ(second->StartFolderOf("SaveName"), Path("q3config"));
    ASSERT_TRUE(QDir(Path("q3config")).removeRecursively());
    EXPECT_EQ(second->StartFolderOf("SaveName"), Path("home"));
}

TEST_F(RememberedTest, ModModeComesBackWithItsBitmapOrAsItsBaseModeWhenTheBitmapIsGone) {
    const QString bitmap = Path("mods") + QStringLiteral("/mod.bmp");
    constexpr int kModTag = 200;
    ASSERT_TRUE(MakeCharset(kModTag, 16, 16).save(bitmap, "BMP"));
    {
        auto first = Start();
        first->services.QueueFile(bitmap);
        first->Trigger("QuakeWorldMOD");
        ASSERT_EQ(first->ModeLine(), "Mode: Quake (1)/QuakeWorld MOD");
        // The bitmap dialog keeps its folder for that MOD mode only.
        EXPECT_EQ(first->StartFolderOf("QuakeWorldMOD"), Path("mods"));
        EXPECT_EQ(first->StartFolderOf("Hexen2MOD"), Path("home"));
    }
    {
        auto second = Start();
        EXPECT_EQ(second->ModeLine(), "Mode: Quake (1)/QuakeWorld MOD");
        EXPECT_EQ(TagOf(second->editor.Mode().charset.Surface()), kModTag);
        EXPECT_TRUE(second->services.messages.empty());
    }
    ASSERT_TRUE(QFile::remove(bitmap));
    auto third = Start();
    EXPECT_EQ(third->ModeLine(), "Mode: Quake (1)/QuakeWorld");
    EXPECT_TRUE(third->services.messages.empty());
}

// A settings file that cannot be written: every command works as before, the user is not
// interrupted, and standard error says once that nothing is remembered.
TEST_F(RememberedTest, SettingsFileThatCannotBeWrittenDoesNotStopSavingAName) {
    QFile plain(Path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.append(text); });
    {
        ProgramRun run(Path("data"), Path("plain") + QStringLiteral("/glyphwick.ini"), Path("home"),
                       Path("q3config"));
        run.ClickColour(1);
        const QString saved = Path("names") + QStringLiteral("/mine.gwk");
        run.services.QueueFile(saved);
        run.Trigger("SaveName");
        run.Trigger("Quake2");
        ASSERT_EQ(run.services.MessageTexts().size(), 1u);
        EXPECT_TRUE(run.services.MessageTexts()[0].startsWith(QStringLiteral("File Saved!\r")));
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("\r\nname \"\" //GWK G2 v4.26 // GWK G2 v4.26\r\n"));
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("cannot be written")));
}

}  // namespace
}  // namespace glyphwick::testing
