/*
 * Runs the Save Name command against scripted dialogs and checks what a user would notice: the
 * dialog requested, the messages shown and the bytes left on disk. A test fills the editor's
 * slots, queues a file choice and sometimes an answer, calls SaveName, then reads the recorded
 * requests and the file. Choices have to be queued before the call, because the command takes them
 * while it runs. The record of messages grows for the whole test, so a test that saves repeatedly
 * clears it or expects the full history.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string>

#include "OutputWorld.h"
#include "games/GameConfigFolders.h"
#include "platform/WholeFile.h"
#include "support/ScopedEnvironment.h"

namespace glyphwick {
namespace {

using testing::Bytes;
using testing::OutputWorld;
using testing::ReadBytes;
using testing::WriteBytes;

// What follows the closing quote in the Quake-family modes: first the mark from the mode's own
// suffix, then the one the generic modes get too. They differ by the space after the slashes, so
// the two spellings must not be made alike.
const std::string kQuakeMarks = " //GWK G2 v4.26 // GWK G2 v4.26";

QString ExecText(const QString& title) {
    return QStringLiteral("To use this file go to the console and type \"exec %1\"").arg(title);
}

// Shown only when the save created the file; after adding to an existing file the message is
// ExecText alone. The title is the bare file name, not the path.
QString NewFileText(const QString& title) {
    return QStringLiteral("File Saved!\r") + ExecText(title);
}

QString AddQuestion(const QString& path) {
    return "\"" + ShownPath(path) +
           "\" already exists.\rIt will keep its content and get the name line at the end.";
}

class SaveNameTest : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on a usable
    // world.
    void SetUp() override { ASSERT_TRUE(w.Ready()); }

    // filter_index counts from 1, as the dialog's filters do. No answer is queued here, so a
    // question raised by an existing file gets its default answer, which is to add the line.
    void SaveTo(const QString& path, int filter_index = 1) {
        w.services.QueueFile(path, filter_index);
        w.commands->SaveName();
    }

    OutputWorld w;
};

TEST_F(SaveNameTest, AsksWithTheSaveDialogOfTheOriginal) {
    {
        // The variable is set only while the command runs; the checks below read the recorded
        // request. With no choice queued, the dialog counts as cancelled.
        const testing::ScopedEnvironment windir("WinDir", QByteArray("/windows/folder"));
        w.commands->SaveName();
    }

    ASSERT_EQ(w.services.file_requests.size(), 1U);
    const FileDialogRequest& r = w.services.file_requests[0];
    EXPECT_EQ(r.kind, FileDialogKind::kSave);
    EXPECT_EQ(r.title, "Save As...");
    ASSERT_EQ(r.filters.size(), 3U);
    EXPECT_EQ(r.filters[0].description, "Glyphwick (*.gwk)");
    EXPECT_EQ(r.filters[0].pattern, "*.gwk");
    EXPECT_EQ(r.filters[1].description, "Configuration File (*.Cfg)");
    EXPECT_EQ(r.filters[1].pattern, "*.cfg");
    EXPECT_EQ(r.filters[2].description, "Q3Test Configuration (q3config.Cfg)");
    EXPECT_EQ(r.filters[2].pattern, "q3config.cfg");
    EXPECT_EQ(r.filter_index, 1);
    // Not the original's "*.gwk": Qt's dialog takes a pattern there for a file name.
    EXPECT_EQ(r.start_name, "");
    // The first filter's extension as its pattern spells it, as the dialog adds it.
    EXPECT_EQ(r.default_suffix, "gwk");
    EXPECT_EQ(r.initial_dir, "/windows/folder");
    // Not the dialog's own question: it would ask to replace the file.
    EXPECT_FALSE(r.confirm_overwrite);
    // The folder has to exist but the file need not, so a new name can be typed.
    EXPECT_TRUE(r.path_must_exist);
    EXPECT_FALSE(r.file_must_exist);
    // Cancelled: nothing written, nothing shown.
    EXPECT_TRUE(w.services.messages.empty());
    EXPECT_TRUE(testing::EntriesOf(w.Dir()).filter(QStringLiteral(".gwk")).isEmpty());
}

TEST_F(SaveNameTest, CancelOrAnEmptyPathWritesAndShowsNothing) {
    w.Place({65});
    const QStringList before = testing::EntriesOf(w.Dir());
    // Two ways to get no file: a dialog that was cancelled, and a choice whose path is empty. Both
    // must end the same way.
    w.services.QueueFileChoice(std::nullopt);
    w.commands->SaveName();
    w.services.QueueFileChoice(FileChoice{QString(), QString(), 1});
    w.commands->SaveName();
    // Both calls did reach the dialog, so the silence checked next comes from the handling of the
    // choice and not from an earlier exit.
    EXPECT_EQ(w.services.file_requests.size(), 2U);
    EXPECT_TRUE(w.services.messages.empty());
    EXPECT_EQ(testing::EntriesOf(w.Dir()), before);
}

TEST_F(SaveNameTest, SidebarOffersTheGameConfigFoldersThatExist) {
    const QString home = w.PathOf("home");
    ASSERT_TRUE(QDir().mkpath(home + "/.q3a/baseq3"));
    ASSERT_TRUE(QDir().mkpath(home + "/.yq2/baseq2"));
    ASSERT_TRUE(QDir().mkpath(home + "/.hexen2"));  // the game's folder without data1
    // A plain file in place of a folder must not be offered either.
    ASSERT_TRUE(WriteBytes(home + "/.ezquake", "not a folder"));
    OutputSettings settings;
    settings.game_config_dirs = GameConfigFolderCandidates(home, QString(), QString());
    w.Configure(settings);

    w.commands->SaveName();
    ASSERT_EQ(w.services.file_requests.size(), 1U);
    EXPECT_EQ(w.services.file_requests[0].sidebar_dirs,
              QStringList({home + "/.q3a/baseq3", home + "/.yq2/baseq2"}));

    // Looked up at each save: a game installed meanwhile shows up.
    ASSERT_TRUE(QDir().mkpath(home + "/.config/Quake3/baseq3"));
    // Configure is not called again: the list of candidates stays as it was and only the test for
    // existence is repeated. The new folder comes first in the result although it was made last,
    // so the order does not follow creation.
    w.commands->SaveName();
    EXPECT_EQ(w.services.file_requests[1].sidebar_dirs,
              QStringList(
                  {home + "/.config/Quake3/baseq3", home + "/.q3a/baseq3", home + "/.yq2/baseq2"}));
}

// The old content exactly as read, CR LF, the name line, CR LF.
TEST_F(SaveNameTest, KeepsTheOldBytesAndAddsTheNameLine) {
    // All 256 byte values in order, so that any text conversion, line end translation or stop at
    // NUL would change the result.
    QByteArray every_byte;
    for (int b = 0; b < 256; ++b) {
        every_byte.append(static_cast<char>(b));
    }
    struct Case {
        const char* file;
        // A missing file and an empty one end up with the same bytes but different messages: the
        // empty one exists, so it is asked about and gets no "File Saved!".
        std::optional<QByteArray> old;  // nullopt: the file does not exist
    };
    const Case cases[] = {
        {"new.gwk", std::nullopt},
        {"ends-with-crlf.cfg", QByteArray("seta r_mode 4\r\nbind x \"say hi\"\r\n")},
        {"no-final-crlf.cfg", QByteArray("seta r_mode 4\r\nbind x \"say hi\"")},
        {"empty.cfg", QByteArray("")},
        {"every-byte.cfg", every_byte},  // NUL, lone CR and LF, high bytes: all kept
    };
    w.Place({65, 98, 200});
    // In this mode each glyph is written with ^7 before it, and cell 200 becomes byte 0xC8. The
    // hex escape ends at the backslash that follows; a hex digit placed directly after it would be
    // taken into the escape.
    const QByteArray line = Bytes("name \"^7A^7b^7\xC8\"" + kQuakeMarks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = w.PathOf(c.file);
        if (c.old) {
            ASSERT_TRUE(WriteBytes(path, *c.old));
        }
        // The number of messages is checked for each case, so those of the case before must go.
        w.services.messages.clear();
        SaveTo(path);
        // The leading CR LF is added whatever the old content ends with: a file that already ends
        // in CR LF gets a blank line, and a new file starts with one.
        EXPECT_EQ(ReadBytes(path), c.old.value_or("") + "\r\n" + line + "\r\n");
        // An existing file was asked about first.
        ASSERT_EQ(w.services.messages.size(), c.old ? 2U : 1U);
        // The last message is the result; for an existing file the question stands before it.
        const MessageRequest& m = w.services.messages.back();
        EXPECT_EQ(m.text, c.old ? ExecText(c.file) : NewFileText(c.file));
        EXPECT_EQ(m.title, "");  // the application title
        EXPECT_EQ(m.buttons, MessageButtons::kOk);
        EXPECT_EQ(m.icon, MessageIcon::kNone);
    }
}

TEST_F(SaveNameTest, SavingTwiceKeepsTheFirstLineAndAddsTheSecond) {
    const QString path = w.PathOf("q3config.cfg");
    w.Place({65});
    SaveTo(path, 3);
    // Place adds to the name already there, so the second line holds both glyphs, ^7A^7B, while
    // the first line in the file stays as it was.
    w.Place({66});
    SaveTo(path, 3);
    EXPECT_EQ(ReadBytes(path), Bytes("\r\nname \"^7A\"" + kQuakeMarks + "\r\n\r\nname \"^7A^7B\"" +
                                     kQuakeMarks + "\r\n"));
    EXPECT_EQ(w.services.MessageTexts(),
              std::vector<QString>(
                  {NewFileText("q3config.cfg"), AddQuestion(path), ExecText("q3config.cfg")}));
}

// The dialog's own question would ask to replace the file; Save Name keeps it, and asks in
// words that say so.
TEST_F(SaveNameTest, AnExistingFileIsAskedAboutInWordsThatSayItKeepsItsContent) {
    w.Place({65});
    const QString path = w.PathOf("q3config.cfg");
    const QByteArray old("seta a 1\r\n");
    ASSERT_TRUE(WriteBytes(path, old));

    // This answer serves one question only. The save through the link below queues none and gets
    // the default, so it goes through.
    w.services.QueueAnswer(MessageAnswer::kNo);
    SaveTo(path);
    ASSERT_EQ(w.services.messages.size(), 1U) << "Cancel: nothing more is said";
    const MessageRequest& question = w.services.messages[0];
    EXPECT_EQ(question.text, AddQuestion(path));
    EXPECT_EQ(question.buttons, MessageButtons::kYesNo);
    EXPECT_EQ(question.icon, MessageIcon::kQuestion);
    EXPECT_EQ(question.yes_caption, "Add Name Line");
    EXPECT_EQ(question.no_caption, "Cancel");
    EXPECT_EQ(question.DefaultAnswer(), MessageAnswer::kYes) << "adding loses nothing";
    EXPECT_EQ(ReadBytes(path), old);

    // Reached through a link, the file is asked about by the name chosen.
    const QString link = w.PathOf("linked.cfg");
    ASSERT_TRUE(QFile::link(path, link));
    w.services.messages.clear();
    SaveTo(link);
    EXPECT_EQ(w.services.MessageTexts(),
              std::vector<QString>({AddQuestion(link), ExecText("linked.cfg")}));
    // The line lands in the file the link points to, once: the save answered with No left nothing
    // behind.
    EXPECT_EQ(ReadBytes(path), old + "\r\n" + Bytes("name \"^7A\"" + kQuakeMarks) + "\r\n");

    // A new file, or one that cannot be a name file (a folder), is not asked about.
    const QString folder = w.PathOf("folder.cfg");
    ASSERT_TRUE(QDir().mkpath(folder));
    w.services.messages.clear();
    SaveTo(w.PathOf("new.cfg"));
    // The folder exists too, but the save goes straight to an error instead of offering to add a
    // line to it.
    SaveTo(folder);
    ASSERT_EQ(w.services.messages.size(), 2U);
    EXPECT_EQ(w.services.messages[0].text, NewFileText("new.cfg"));
    EXPECT_TRUE(w.services.messages[1].text.startsWith("ERROR - "))
        << w.services.messages[1].text.toStdString();
}

// The same two cells, 65 and 200, show how the modes differ. Quake III puts ^7 before each glyph,
// the next three write the bytes plainly, and the Viking mode writes two hex digits per glyph, 41
// and C8, with a u after the closing quote. The last two have no prefix or quotes and write one
// above the cell number: 65 gives B (66) and 200 gives 0xC9.
TEST_F(SaveNameTest, EachModeWrapsTheNameInItsOwnPrefixAndSuffix) {
    struct Case {
        ModeItem item;
        std::string line;        // after placing cells 65 and 200
        std::string blank_line;  // with all slots blank
    };
    const std::string quake_blank = "name \"\"" + kQuakeMarks;
    const Case cases[] = {
        {ModeItem::kQuake3Arena, "name \"^7A^7\xC8\"" + kQuakeMarks, quake_blank},
        {ModeItem::kQuakeWorld, "name \"A\xC8\"" + kQuakeMarks, quake_blank},
        {ModeItem::kQuake2, "name \"A\xC8\"" + kQuakeMarks, quake_blank},
        {ModeItem::kHexen2, "name \"A\xC8\"" + kQuakeMarks, quake_blank},
        {ModeItem::kRivCtfVikingServerMod, "name \"41C8\"u" + kQuakeMarks,
         "name \"\"u" + kQuakeMarks},
        {ModeItem::kStarCraft, "B\xC9 // GWK G2 v4.26", " // GWK G2 v4.26"},
        {ModeItem::kIcq, "B\xC9 // GWK G2 v4.26", " // GWK G2 v4.26"},
    };
    for (const Case& c : cases) {
        const std::string name(InfoOf(c.item).object_name);
        SCOPED_TRACE(name);
        // A world of its own for each mode, so that no slots, messages or files carry over from
        // the mode before.
        OutputWorld world;
        ASSERT_TRUE(world.Ready());
        world.Enter(c.item);
        // The blank name has to be saved before Place fills the slots. Blank slots add nothing to
        // the line, so only prefix, suffix and mark remain.
        world.editor.NewName();
        const QString blank_path = world.PathOf(QString::fromStdString(name) + "-blank.gwk");
        world.services.QueueFile(blank_path);
        world.commands->SaveName();
        EXPECT_EQ(ReadBytes(blank_path), "\r\n" + Bytes(c.blank_line) + "\r\n");

        world.Place({65, 200});
        // A second file name keeps this save a new file; adding to the blank one would leave both
        // lines in it.
        const QString path = world.PathOf(QString::fromStdString(name) + ".gwk");
        world.services.QueueFile(path);
        world.commands->SaveName();
        EXPECT_EQ(ReadBytes(path), "\r\n" + Bytes(c.line) + "\r\n");
    }
}

TEST_F(SaveNameTest, WritesTheSlotsNotTheBoxesAfterADelete) {
    w.Place({65, 66});
    // Slots count from 1, so this deletes the B and leaves the A.
    w.editor.SelectSlot(2);
    w.editor.DeleteCharacter();
    // Without this difference between box and slots the test could not tell which of the two is
    // saved.
    ASSERT_EQ(w.editor.RawSourceText(), "^7A^7B");  // the box still shows the deleted glyph
    const QString path = w.PathOf("deleted.gwk");
    SaveTo(path);
    EXPECT_EQ(ReadBytes(path), Bytes("\r\nname \"^7A\"" + kQuakeMarks + "\r\n"));
}

TEST_F(SaveNameTest, ANameWithoutExtensionGetsTheSelectedFiltersOne) {
    struct Case {
        const char* typed;
        int filter_index;
        const char* saved;
    };
    // A trailing dot does not count as an extension and is not doubled: "dotted." becomes
    // dotted.gwk. A typed extension stays even if the filter has another one, and an index beyond
    // the three filters, here 7, gives gwk.
    const Case cases[] = {
        {"plain", 1, "plain.gwk"},    {"config", 2, "config.cfg"}, {"q3test", 3, "q3test.cfg"},
        {"dotted.", 1, "dotted.gwk"}, {"kept.txt", 2, "kept.txt"}, {"other", 7, "other.gwk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.services.messages.clear();
        SaveTo(w.PathOf(c.typed), c.filter_index);
        EXPECT_TRUE(QFileInfo(w.PathOf(c.saved)).isFile());
        EXPECT_EQ(w.services.MessageTexts(), std::vector<QString>({NewFileText(c.saved)}));
    }
    // The extension is settled before anything is written, so no file remains under the name as
    // typed.
    EXPECT_FALSE(QFileInfo::exists(w.PathOf("plain")));
    EXPECT_FALSE(QFileInfo::exists(w.PathOf("config")));
}

TEST_F(SaveNameTest, AFileReachedThroughALinkIsUpdatedWhereItLiesKeepingItsPermissions) {
    const QString real_dir = w.PathOf("dotfiles");
    ASSERT_TRUE(QDir().mkpath(real_dir));
    const QString real = real_dir + "/q3config.cfg";
    ASSERT_TRUE(WriteBytes(real, "seta a 1\r\n"));
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(real, permissions));
    // Read back from the disk rather than taken from the constant, so the check compares what the
    // file system really stored before and after.
    const QFileDevice::Permissions before = QFile::permissions(real);
    const QString link = w.PathOf("q3config.cfg");
    ASSERT_TRUE(QFile::link(real, link));
    w.Place({65});
    SaveTo(link);
    // The link must still be a link; a save that put a new file at the chosen path would replace
    // it and leave the real config without the line.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(ReadBytes(real), "seta a 1\r\n\r\n" + Bytes("name \"^7A\"" + kQuakeMarks) + "\r\n");
    EXPECT_EQ(QFile::permissions(real), before);
    // Exact listings of both folders: no temporary or backup file may stay behind, beside the real
    // file or beside the link.
    EXPECT_EQ(testing::EntriesOf(real_dir), QStringList({"q3config.cfg"}));
    EXPECT_EQ(testing::EntriesOf(w.Dir()), QStringList({"dotfiles", "q3config.cfg"}));
}

// Saving holds the config's bytes in memory twice; a file larger than the limit is not read.
TEST_F(SaveNameTest, AConfigOverTheSizeLimitIsRefusedUnreadAndUnchanged) {
    const QString path = w.PathOf("huge.cfg");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write("seta a 1\r\n") == 10);
        // One byte over the limit, the smallest size that has to be refused.
        ASSERT_TRUE(file.resize(kMaxWholeFileBytes + 1));  // sparse: no disk space used
    }
    // Both commands read a whole config, so both must keep to the limit. Only the save asks first,
    // which makes three messages: the question and two errors.
    const auto run_both = [this, &path] {
        SaveTo(path);
        w.services.QueueFile(path);
        w.commands->OpenConfigInNotepad();
    };
    run_both();
    // Save Name asks about the existing file first.
    ASSERT_EQ(w.services.messages.size(), 3U);
    EXPECT_EQ(w.services.messages[0].text, AddQuestion(path));
    for (const MessageRequest& m : {w.services.messages[1], w.services.messages[2]}) {
        EXPECT_TRUE(m.text.startsWith("ERROR - Could not read \"" + ShownPath(path) + "\""))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains("too large")) << m.text.toStdString();
    }
    EXPECT_EQ(QFileInfo(path).size(), kMaxWholeFileBytes + 1);
    EXPECT_EQ(ReadBytes(path).left(10), "seta a 1\r\n");
    // The second command stops as well: no editor is opened and no config.dat appears in the work
    // folder.
    EXPECT_TRUE(w.services.edited_files.empty());
    EXPECT_FALSE(QFileInfo::exists(w.FirstWorkDir() + "/config.dat"));
}

TEST_F(SaveNameTest, ANameThatBreaksTheConfigLineIsSavedOnlyWhenTheUserSaysSo) {
    w.Enter(ModeItem::kQuake2);
    // These are cell numbers, not bytes: in this mode cell 9 is written as a line feed, and cells
    // 34 and 162 both as a double quote. The question therefore names glyphs 2 and 5 for the quote
    // and 3 for the line feed, counted from 1.
    w.Place({65, 34, 9, 66, 162});  // 'A', '"', line feed, 'B', '"'
    const QString path = w.PathOf(QStringLiteral("broken.cfg"));
    // The first save stops before the dialog and leaves this choice in the queue, so the second
    // save uses it without queueing it again.
    w.services.QueueFile(path);

    // The default answer, as a plain Enter gives it: Cancel. No dialog, no file.
    w.commands->SaveName();
    ASSERT_EQ(w.services.messages.size(), 1U);
    const MessageRequest question = w.services.messages[0];
    EXPECT_EQ(question.text,
              "The name holds bytes that break the config line:\r"
              "- the double quote at glyphs 2 and 5\r"
              "- the line feed at glyph 3\r"
              "In the game the name stops there, and the rest of the line may run as "
              "commands.\rSave anyway?");
    EXPECT_EQ(question.buttons, MessageButtons::kYesNo);
    EXPECT_EQ(question.yes_caption, "Save anyway");
    EXPECT_EQ(question.no_caption, "Cancel");
    // Cancel is the default here, unlike in the question about an existing file, where adding the
    // line is.
    EXPECT_EQ(question.DefaultAnswer(), MessageAnswer::kNo);
    EXPECT_TRUE(w.services.file_requests.empty());
    EXPECT_FALSE(QFileInfo::exists(path));

    // Save anyway: the bytes Save Name has always written.
    w.services.QueueAnswer(MessageAnswer::kYes);
    w.commands->SaveName();
    EXPECT_EQ(ReadBytes(path), Bytes("\r\nname \"A\"\nB\"\"" + kQuakeMarks + "\r\n"));
    EXPECT_EQ(w.services.MessageTexts().back(), NewFileText(QStringLiteral("broken.cfg")));

    // The other outputs write what they write, without asking.
    const std::size_t shown = w.services.messages.size();
    // Of these two commands only the GameSpy one shows a message, so exactly one is added; the
    // copy is seen on the clipboard.
    w.commands->SaveNameInGameSpy();
    w.commands->CopyRawSource();
    ASSERT_EQ(w.services.messages.size(), shown + 1);
    EXPECT_EQ(w.services.messages.back().text, QStringLiteral("Name saved to GameSpy\u00AE!"));
    ASSERT_EQ(w.services.clipboard.size(), 1U);
    EXPECT_EQ(w.services.clipboard[0], QStringLiteral("A\"\nB\""));
}

TEST_F(SaveNameTest, NamesThatKeepTheLineWholeAreSavedWithoutAQuestion) {
    // The Quake III table has no double quote or line break; a generic name has no quotes.
    w.Place({34, 9, 10, 13});
    SaveTo(w.PathOf(QStringLiteral("q3.cfg")));
    // This mode writes one above the cell number, as cell 65 gives B, so these cells stand just
    // below the double quote, line feed and carriage return.
    w.Enter(ModeItem::kIcq);
    w.Place({33, 9, 12});
    SaveTo(w.PathOf(QStringLiteral("icq.gwk")));
    // Two dialogs were opened, so neither save was held up by a question before it.
    EXPECT_EQ(w.services.file_requests.size(), 2U);
    for (const MessageRequest& m : w.services.messages) {
        EXPECT_EQ(m.buttons, MessageButtons::kOk) << m.text.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(w.PathOf(QStringLiteral("icq.gwk"))));
}

}  // namespace
}  // namespace glyphwick
