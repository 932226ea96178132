/*
 * Runs the commands that write config.dat and name.dat into a work folder and open them in a text
 * editor, with fake services that record the dialogs, messages and opened paths. A typical test
 * queues a chosen file or places cells, runs a command, then compares the written bytes and the
 * recorded calls. Further tests cover what happens when a folder cannot be written, a config
 * cannot be read or the editor does not start. The last one checks how the list of work folders is
 * put together from the program's folder and the app data folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>

#ifndef _WIN32
#include <unistd.h>

#include "ChildProcess.h"
#endif
#include "OutputWorld.h"
#include "platform/WholeFile.h"

namespace glyphwick {
namespace {

using testing::Bytes;
using testing::EntriesOf;
using testing::FakeServices;
using testing::OutputWorld;
using testing::ReadBytes;
using testing::WriteBytes;

// Starts with the quote that closes the name, so an expected line is the command, the glyphs and
// this. The hexadecimal mode has a "u" between the quote and the comment, so its lines are spelled
// out in full.
const std::string kSuffix = "\" //GWK G2 v4.26";

// Services whose text editor cannot be started.
class NoEditorServices : public FakeServices {
  public:
    // The base call still records the path, which lets a test see that the editor was tried before
    // the failure was reported.
    bool OpenInTextEditor(const QString& path) override {
        FakeServices::OpenInTextEditor(path);
        return false;
    }
};

class NotepadViewsTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running over folders that do not exist.
    void SetUp() override { ASSERT_TRUE(w.Ready()); }

    // The world does not make this folder; the command has to, unless a test makes it first.
    QString ConfigDat() const { return w.FirstWorkDir() + "/config.dat"; }
    QString NameDat() const { return w.FirstWorkDir() + "/name.dat"; }

    // The file must be queued before the command runs, because the command asks for it through the
    // dialog; with nothing queued the dialog counts as cancelled.
    void OpenConfig(const QString& path) {
        w.services.QueueFile(path);
        w.commands->OpenConfigInNotepad();
    }

    OutputWorld w;
};

TEST_F(NotepadViewsTest, AsksForAConfigWithTheOpenDialogOfTheOriginal) {
    w.commands->OpenConfigInNotepad();
    ASSERT_EQ(w.services.file_requests.size(), 1U);
    const FileDialogRequest& r = w.services.file_requests[0];
    EXPECT_EQ(r.kind, FileDialogKind::kOpen);
    EXPECT_EQ(r.title, "Open");
    ASSERT_EQ(r.filters.size(), 1U);
    EXPECT_EQ(r.filters[0].description, "Config Files");
    EXPECT_EQ(r.filters[0].pattern, "*.cfg");
    EXPECT_EQ(r.filter_index, 1);
    EXPECT_EQ(r.start_name, "*.cfg");
    EXPECT_EQ(r.default_suffix, "");
    EXPECT_TRUE(r.file_must_exist);
    EXPECT_TRUE(r.path_must_exist);
    EXPECT_FALSE(r.confirm_overwrite);
    // Cancelled: nothing written, run or shown.
    EXPECT_FALSE(QFileInfo::exists(w.FirstWorkDir()));
    EXPECT_TRUE(w.services.edited_files.empty());
    EXPECT_TRUE(w.services.messages.empty());
}

TEST_F(NotepadViewsTest, ConfigViewIsTheChosenFileAndThePreviewLine) {
    struct Case {
        const char* file;
        QByteArray content;
    };
    // The binary content is given its length because its first byte is zero: measured as a C
    // string it would be empty.
    const Case cases[] = {
        {"crlf.cfg", QByteArray("seta r_mode 4\r\n")},  // shows an empty line before the name
        {"bare.cfg", QByteArray("seta r_mode 4")},
        {"empty.cfg", QByteArray()},
        {"binary.cfg", QByteArray("\x00\xFF\r\x80", 4)},
    };
    w.Place({65, 200});
    // In config.dat the line carries a second comment, " // GWK G2", which name.dat does not have.
    const QByteArray line = Bytes("name \"^7A^7\xC8" + kSuffix + " // GWK G2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString chosen = w.PathOf(c.file);
        ASSERT_TRUE(WriteBytes(chosen, c.content));
        // The fake keeps adding to this list, and the check below expects just the path from this
        // round.
        w.services.edited_files.clear();
        OpenConfig(chosen);
        // One line break always goes between content and name line, even if the content ends with
        // its own. The same config.dat is used in each round, so equality also shows that the
        // earlier content was replaced, not appended to.
        EXPECT_EQ(ReadBytes(ConfigDat()), c.content + "\r\n" + line + "\r\n");
        EXPECT_EQ(ReadBytes(chosen), c.content) << "the chosen file is never written";
        EXPECT_EQ(w.services.edited_files, std::vector<QString>({ConfigDat()}));
    }
    EXPECT_TRUE(w.services.messages.empty());
}

TEST_F(NotepadViewsTest, NameViewIsTheCommandLineInEachMode) {
    struct Case {
        ModeItem item;
        std::string line;        // after placing cells 65 and 200
        std::string blank_line;  // with all slots blank
    };
    // Cells 65 and 200 show how the modes differ: Quake III Arena puts "^7" before each glyph,
    // Quake2 writes the bare bytes, the hexadecimal mode writes the digits 41 and C8, and Unreal
    // Tournament writes bytes one higher, 66 and 201, with no command around them.
    const Case cases[] = {
        {ModeItem::kQuake3Arena, "name \"^7A^7\xC8" + kSuffix, "name \"" + kSuffix},
        {ModeItem::kQuake2, "name \"A\xC8" + kSuffix, "name \"" + kSuffix},
        {ModeItem::kRivCtfVikingServerMod, "name \"41C8\"u //GWK G2 v4.26",
         "name \"\"u //GWK G2 v4.26"},
        {ModeItem::kUnrealTournament, "B\xC9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.item).object_name));
        // A fresh world for each mode, so that no slots, work files or recorded paths carry over
        // from the one before.
        OutputWorld world;
        ASSERT_TRUE(world.Ready());
        world.Enter(c.item);
        world.editor.NewName();
        world.commands->OpenNameInNotepad();
        const QString name_dat = world.FirstWorkDir() + "/name.dat";
        EXPECT_EQ(ReadBytes(name_dat), Bytes(c.blank_line) + "\r\n");
        world.Place({65, 200});
        world.commands->OpenNameInNotepad();
        EXPECT_EQ(ReadBytes(name_dat), Bytes(c.line) + "\r\n") << "only the last run is kept";
        // Two copies of the same path, one for each run of the command.
        EXPECT_EQ(world.services.edited_files, std::vector<QString>(2, name_dat));
    }
}

TEST_F(NotepadViewsTest, BothViewsFollowTheSlotsNotTheBoxesAfterADelete) {
    const QString chosen = w.PathOf("game.cfg");
    ASSERT_TRUE(WriteBytes(chosen, "bind x y\r\n"));
    w.Place({65, 66});
    w.editor.SelectSlot(2);
    w.editor.DeleteCharacter();
    // The command line box must still show the deleted B here; otherwise the files could not tell
    // whether the views read the slots or the box.
    ASSERT_EQ(w.editor.CommandLineText(), "name \"^7A^7B" + kSuffix);
    OpenConfig(chosen);
    w.commands->OpenNameInNotepad();
    EXPECT_EQ(ReadBytes(ConfigDat()),
              Bytes("bind x y\r\n\r\nname \"^7A" + kSuffix + " // GWK G2\r\n"));
    EXPECT_EQ(ReadBytes(NameDat()), Bytes("name \"^7A" + kSuffix + "\r\n"));
}

TEST_F(NotepadViewsTest, WorkFilesGoToTheAppDataFolderWhenBesideTheProgramFails) {
    // A folder path through a regular file cannot be written, not even by root.
    const QString blocked = w.PathOf("program-file");
    ASSERT_TRUE(WriteBytes(blocked, "a program"));
    OutputSettings settings;
    // The first folder would lie inside a regular file, so making it fails and the second one has
    // its turn.
    settings.work_dirs = {blocked + "/bin", w.SecondWorkDir()};
    w.Configure(settings);
    w.commands->OpenNameInNotepad();
    const QString fallback = w.SecondWorkDir() + "/name.dat";
    EXPECT_EQ(ReadBytes(fallback), "name \"\" //GWK G2 v4.26\r\n");
    EXPECT_EQ(w.services.edited_files, std::vector<QString>({fallback}));
    // Falling back to the second folder is silent; a message comes only when no folder works.
    EXPECT_TRUE(w.services.messages.empty());
    EXPECT_EQ(ReadBytes(blocked), "a program");
}

TEST_F(NotepadViewsTest, NoWritableWorkFolderIsReportedAndNothingIsOpened) {
    const QString blocked = w.PathOf("program-file");
    ASSERT_TRUE(WriteBytes(blocked, "a program"));
    OutputSettings settings;
    settings.work_dirs = {blocked + "/bin", blocked + "/data"};
    w.Configure(settings);
    w.commands->OpenNameInNotepad();
    // One message for the whole failure, naming the path tried in each folder, not one message per
    // folder.
    ASSERT_EQ(w.services.messages.size(), 1U);
    const QString text = w.services.messages[0].text;
    EXPECT_TRUE(text.startsWith("ERROR - ")) << text.toStdString();
    EXPECT_TRUE(text.contains(ShownPath(blocked + "/bin/name.dat"))) << text.toStdString();
    EXPECT_TRUE(text.contains(ShownPath(blocked + "/data/name.dat"))) << text.toStdString();
    EXPECT_TRUE(w.services.edited_files.empty());
}

#ifndef _WIN32
// A file small enough to be written in one piece at the end: the case where a write error
// only shows when the last bytes go out.
TEST_F(NotepadViewsTest, AFullDiskKeepsTheOldWorkFiles) {
    // WriteBytes does not make folders, and no command has run yet that would have.
    ASSERT_TRUE(QDir().mkpath(w.FirstWorkDir()));
    ASSERT_TRUE(WriteBytes(NameDat(), "old name line\r\n"));
    // Four glyphs make a line of 36 bytes with its line break, well over the limit of 8 below.
    w.Place({65, 66, 67, 68});
    const testing::ChildOutcome outcome =
        testing::RunWithFileSizeLimit(8, w.services, [this] { w.commands->OpenNameInNotepad(); });
    ASSERT_TRUE(outcome.exited_normally);
    ASSERT_EQ(outcome.messages.size(), 1U);
    EXPECT_TRUE(outcome.messages[0].startsWith("ERROR - "));
    EXPECT_TRUE(outcome.messages[0].contains(ShownPath(NameDat())));
    EXPECT_EQ(ReadBytes(NameDat()), "old name line\r\n");
    // Hidden entries are listed too, so a partly written temporary file left behind would show up
    // here.
    EXPECT_EQ(EntriesOf(w.FirstWorkDir()), QStringList({"name.dat"}));
}
#endif

// Someone who can write beside the program plants name.dat -> a file of the user's.
TEST_F(NotepadViewsTest, ALinkPlantedInPlaceOfAWorkFileIsReplacedNotFollowed) {
    ASSERT_TRUE(QDir().mkpath(w.FirstWorkDir()));
    const QString victim = w.PathOf("victim.txt");
    ASSERT_TRUE(WriteBytes(victim, "precious\r\n"));
    const QString config = w.PathOf("game.cfg");
    ASSERT_TRUE(WriteBytes(config, "seta a 1"));
    w.Place({65});
    struct Case {
        QString work_file;
        QString target;  // of the planted link
        std::function<void()> run;
        QByteArray expected;
    };
    const Case cases[] = {
        {NameDat(), victim, [this] { w.commands->OpenNameInNotepad(); },
         "name \"^7A" + Bytes(kSuffix) + "\r\n"},
        {ConfigDat(), victim, [&] { OpenConfig(config); },
         "seta a 1\r\nname \"^7A" + Bytes(kSuffix) + " // GWK G2\r\n"},
        // A dangling link would otherwise create its target.
        {NameDat(), w.PathOf("created.txt"), [this] { w.commands->OpenNameInNotepad(); },
         "name \"^7A" + Bytes(kSuffix) + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work_file.toStdString() + " -> " + c.target.toStdString());
        // QFile::link does not overwrite, and the third case finds the name.dat that the first one
        // wrote. When there is nothing to remove, the false result does not matter.
        QFile::remove(c.work_file);
        ASSERT_TRUE(QFile::link(c.target, c.work_file));
        w.services.edited_files.clear();
        c.run();
        EXPECT_TRUE(w.services.messages.empty());
        // The command must leave a regular file under the work file's name; reading the right
        // bytes alone would also succeed through a link.
        EXPECT_FALSE(QFileInfo(c.work_file).isSymLink());
        EXPECT_EQ(ReadBytes(c.work_file), c.expected);
        EXPECT_EQ(w.services.edited_files, std::vector<QString>({c.work_file}));
    }
    EXPECT_EQ(ReadBytes(victim), "precious\r\n");
    EXPECT_FALSE(QFileInfo::exists(w.PathOf("created.txt")));
    EXPECT_EQ(EntriesOf(w.FirstWorkDir()), QStringList({"config.dat", "name.dat"}));
}

TEST_F(NotepadViewsTest, AnUnreadableConfigIsReportedAndNothingIsWritten) {
    const QString folder = w.PathOf("folder.cfg");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList unreadable = {folder, w.PathOf("gone.cfg")};
#ifndef _WIN32
    // Opening a FIFO for reading normally waits for a writer, so a command that simply opened it
    // would hang here.
    const QString fifo = w.PathOf("pipe.cfg");
    ASSERT_TRUE(testing::MakeFifo(fifo));
    unreadable.append(fifo);
#endif
    for (const QString& chosen : unreadable) {
        SCOPED_TRACE(chosen.toStdString());
        w.services.messages.clear();
        OpenConfig(chosen);
        ASSERT_EQ(w.services.messages.size(), 1U);
        // Only the start is compared, since the rest of the message may differ with the reason.
        EXPECT_TRUE(w.services.messages[0].text.startsWith("ERROR - Could not read \"" +
                                                           ShownPath(chosen) + "\""));
    }
    EXPECT_FALSE(QFileInfo::exists(ConfigDat()));
    EXPECT_TRUE(w.services.edited_files.empty());
}

TEST(NotepadViewsEditorTest, AnEditorThatCannotStartIsReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Built by hand because OutputWorld has its own plain FakeServices as a member.
    NoEditorServices services;
    NameEditor editor(services);
    OutputSettings settings;
    settings.work_dirs = {dir.path()};
    OutputCommands commands(editor, services, settings);
    commands.OpenNameInNotepad();
    ASSERT_EQ(services.edited_files.size(), 1U);
    EXPECT_EQ(services.MessageTexts(),
              std::vector<QString>({"ERROR - Could not open \"" +
                                    ShownPath(dir.filePath("name.dat")) + "\" in a text editor."}));
}

TEST(WorkFoldersTest, BesideTheProgramOnlyForAPortableCopyOfTheUsersOwn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Never created: the folder is listed even though it does not exist yet.
    const QString app_data = dir.filePath(QStringLiteral("data/glyphwick"));
    // A portable copy: the charset folders beside the program.
    const QString portable = dir.filePath(QStringLiteral("portable"));
    ASSERT_TRUE(QDir().mkpath(portable + QStringLiteral("/q3a")));
    // An installed program: its data lies elsewhere (../share/glyphwick).
    const QString installed = dir.filePath(QStringLiteral("usr/bin"));
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("usr/share/glyphwick/q3a"))));
    struct Case {
        const char* what;
        QString executable_dir;
        QString app_data;
        QStringList folders;
    };
    // Order counts: the program's folder comes before app data. An empty app data path adds no
    // entry, which leaves the installed program with an empty list.
    const Case cases[] = {
        {"a portable copy", portable, app_data, {portable, app_data}},
        {"an installed program", installed, app_data, {app_data}},
        {"the system's program folder", QStringLiteral("/usr/bin"), app_data, {app_data}},
        {"no data folder known", installed, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OutputSettings::WorkFolders(c.executable_dir, c.app_data), c.folders);
    }
#ifndef _WIN32
    // A portable copy in a folder of another user's (root gives it away) is not written to.
    if (::geteuid() == 0) {
        // Giving a folder away takes root, so for other users this part is skipped.
        const QString foreign = dir.filePath(QStringLiteral("foreign"));
        ASSERT_TRUE(QDir().mkpath(foreign + QStringLiteral("/q3a")));
        // Only the outer folder changes hands; q3a inside keeps its owner, so it is the program
        // folder's own owner that rules it out.
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        EXPECT_EQ(OutputSettings::WorkFolders(foreign, app_data), QStringList({app_data}));
    }
#endif
}

}  // namespace
}  // namespace glyphwick
