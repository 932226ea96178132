/*
 * Tests how GameModes switches games: which charset, glyph table, game kind, command text and
 * colour list a menu choice gives the editor, and whether the name already placed is emptied or
 * kept. A World joins fake services, an editor and the modes over a temporary data folder. Tests
 * queue a dialog's answer in the services first, then call Choose or ChooseColor, and last read
 * the recorded messages and requests and the editor's state. Charsets are recognised by a tag read
 * from the picture, so a test can tell which file was loaded. The failure tests at a switch
 * compare snapshots taken before and after the call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "games/GlyphTables.h"
#include "modes/GameModes.h"
#include "support/FakeServices.h"
#include "support/ScopedEnvironment.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::FakeServices;
using testing::MakeCharset;
using testing::TagOf;
using testing::TagOfFile;

// Has to differ from the tags of the charsets in the data folder, or a loaded MOD bitmap could not
// be told from the one it replaced.
constexpr int kModTag = 99;

// One program's worth of model: services, editor and modes over a data folder.
struct World {
    // StartUp is left to the caller, so a test can choose when the start charset is read. The
    // members are built in declaration order, and modes needs the other two to exist already.
    explicit World(const QString& data_dir) : modes(editor, services, data_dir) {}
    FakeServices services;
    NameEditor editor{services};
    GameModes modes;

    int CharsetTag() const { return TagOf(editor.Mode().charset.Surface()); }
};

class GameModesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(testing::WriteDataFolder(data.path()));
        mod_path = data.filePath("mod.bmp");
        ASSERT_TRUE(MakeCharset(kModTag).save(mod_path, "BMP"));
    }

    // Does not check for messages itself, because some tests damage the data folder first and
    // expect the start to report it.
    std::unique_ptr<World> StartedWorld() {
        auto world = std::make_unique<World>(data.path());
        world->modes.StartUp();
        return world;
    }

    QTemporaryDir data;
    QString mod_path;
};

TEST_F(GameModesTest, StartUpEntersQuakeThreeArena) {
    auto w = StartedWorld();
    EXPECT_TRUE(w->services.messages.empty());
    EXPECT_EQ(w->modes.ModeLine(), "Mode: Quake III: Arena");
    EXPECT_EQ(w->CharsetTag(), TagOfFile("q3a/q3-white.bmp"));
    const ModeValues& mode = w->editor.Mode();
    EXPECT_EQ(mode.glyph_table, Quake3ArenaTable());
    EXPECT_EQ(mode.game_kind, GameKind::kQuake3Arena);
    EXPECT_EQ(mode.color_code, "^7");
    EXPECT_EQ(mode.command_prefix, "name \"");
    EXPECT_EQ(mode.command_suffix, "\" //GWK G2 v4.26");
    EXPECT_EQ(w->editor.SlotCursor(), 1);
    EXPECT_EQ(w->editor.RawSourceText(), "");
    // An empty name still gives a complete command, since the prefix and suffix belong to the mode
    // and not to the name.
    EXPECT_EQ(w->editor.CommandLineText(), "name \"\" //GWK G2 v4.26");
    EXPECT_TRUE(w->modes.ColorListEnabled());
    EXPECT_TRUE(w->modes.SaveNameEnabled());
    EXPECT_TRUE(w->modes.GameSpyEnabled());
    w->editor.ClickCell(65);
    EXPECT_EQ(w->editor.RawSourceText(), "^7A");
    EXPECT_EQ(w->editor.CommandLineText(), "name \"^7A\" //GWK G2 v4.26");
}

TEST_F(GameModesTest, EveryGameItemSetsItsMode) {
    // kEmptied means the slots are cleared and the cursor returns to 1; kKept means both stay as
    // they were. A kept name need not be visible: the generic items keep two slots here while
    // their command line is blank.
    enum class Name { kEmptied, kKept };
    // color_code is ^1 for nine of the ten items, because red is chosen before the switch and only
    // Quake III Arena puts its own ^7 back.
    struct Case {
        ModeItem item;
        int charset_tag;
        const GlyphTable* table;
        GameKind kind;
        std::string prefix;
        std::string suffix;
        bool color_list;
        Name name;
        std::string command_line_text;
        std::string color_code;
    };
    const std::string q3_suffix = "\" //GWK G2 v4.26";
    const std::string kept_command = "name \"^1A^1B\" //GWK G2 v4.26";
    const std::vector<Case> cases = {
        {ModeItem::kQuakeWorld, TagOfFile("qw/quakeworld.bmp"), &QuakeFamilyTable(),
         GameKind::kOther, "name \"", q3_suffix, false, Name::kEmptied, "name \"" + q3_suffix,
         "^1"},
        {ModeItem::kQuakeWorldMod, kModTag, &Quake3ArenaTable(), GameKind::kQuake3Arena, "name \"",
         q3_suffix, true, Name::kKept, kept_command, "^1"},
        {ModeItem::kQuake2, TagOfFile("q2/quake2.bmp"), &QuakeFamilyTable(), GameKind::kOther,
         "name \"", q3_suffix, false, Name::kEmptied, "name \"" + q3_suffix, "^1"},
        {ModeItem::kRivCtfVikingServerMod, TagOfFile("qw/quakeworld.bmp"), &HexadecimalTable(),
         GameKind::kOther, "name \"", "\"u //GWK G2 v4.26", false, Name::kEmptied,
         "name \"\"u //GWK G2 v4.26", "^1"},
        {ModeItem::kHexen2, TagOfFile("hex/hexen.bmp"), &QuakeFamilyTable(), GameKind::kOther,
         "name \"", q3_suffix, false, Name::kEmptied, "name \"" + q3_suffix, "^1"},
        {ModeItem::kHexen2Mod, kModTag, &Quake3ArenaTable(), GameKind::kQuake3Arena, "name \"",
         q3_suffix, true, Name::kKept, kept_command, "^1"},
        {ModeItem::kIcq, TagOfFile("generic/ascii.bmp"), &GenericTable(), GameKind::kOther, "", "",
         false, Name::kKept, "", "^1"},
        {ModeItem::kQuake3Arena, TagOfFile("q3a/q3-white.bmp"), &Quake3ArenaTable(),
         GameKind::kQuake3Arena, "name \"", q3_suffix, true, Name::kEmptied, "name \"" + q3_suffix,
         "^7"},
        {ModeItem::kStarCraft, TagOfFile("generic/ascii.bmp"), &GenericTable(), GameKind::kOther,
         "", "", false, Name::kKept, "", "^1"},
        {ModeItem::kUnrealTournament, TagOfFile("generic/ascii.bmp"), &GenericTable(),
         GameKind::kOther, "", "", false, Name::kKept, "", "^1"},
    };
    for (const Case& c : cases) {
        const std::string item = std::string(InfoOf(c.item).object_name);
        auto w = StartedWorld();
        // With the starting ^7 still in force, a mode that resets the colour would look the same
        // as one that leaves it alone.
        w->modes.ChooseColor(1);  // red, "^1"
        w->editor.ClickCell(65);
        w->editor.ClickCell(66);
        const auto slots_before = w->editor.SaveState().name_slots;
        // A file is queued for each item, but only the two MOD items may open the dialog. The
        // request count at the end of the loop checks that.
        w->services.QueueFile(mod_path);

        EXPECT_TRUE(w->modes.Choose(c.item)) << item;

        EXPECT_TRUE(w->services.messages.empty()) << item;
        EXPECT_EQ(w->modes.ModeLine(), InfoOf(c.item).mode_line) << item;
        EXPECT_EQ(w->CharsetTag(), c.charset_tag) << item;
        const ModeValues& mode = w->editor.Mode();
        EXPECT_TRUE(mode.glyph_table == *c.table) << item;
        EXPECT_EQ(mode.game_kind, c.kind) << item;
        EXPECT_EQ(mode.command_prefix, c.prefix) << item;
        EXPECT_EQ(mode.command_suffix, c.suffix) << item;
        EXPECT_EQ(mode.color_code, c.color_code) << item;
        EXPECT_EQ(w->modes.ColorListEnabled(), c.color_list) << item;
        EXPECT_TRUE(w->modes.SaveNameEnabled()) << item;
        EXPECT_TRUE(w->modes.GameSpyEnabled()) << item;
        EXPECT_EQ(w->editor.CommandLineText(), c.command_line_text) << item;
        if (c.name == Name::kEmptied) {
            EXPECT_EQ(w->editor.SlotCursor(), 1) << item;
            EXPECT_EQ(w->editor.RawSource(), "") << item;
            EXPECT_EQ(w->editor.RawSourceText(), "") << item;
        } else {
            // The two glyphs fill slots 1 and 2, so an untouched cursor stands at 3.
            EXPECT_EQ(w->editor.SlotCursor(), 3) << item;
            EXPECT_EQ(w->editor.SaveState().name_slots, slots_before) << item;
        }
        const bool asks_for_file =
            c.item == ModeItem::kQuakeWorldMod || c.item == ModeItem::kHexen2Mod;
        EXPECT_EQ(w->services.file_requests.size(), asks_for_file ? 1u : 0u) << item;
    }
}

TEST_F(GameModesTest, GenericModeKeepsTheNameAndRecomposesOnTheNextGlyph) {
    auto w = StartedWorld();
    w->editor.ClickCell(65);
    ASSERT_TRUE(w->modes.Choose(ModeItem::kStarCraft));
    // The switch blanks both texts while slot 1 still holds ^7A. The next click composes the whole
    // name again from the slots: the old glyph with its code, then B, which gets no code in a
    // generic mode.
    EXPECT_EQ(w->editor.RawSourceText(), "");
    EXPECT_EQ(w->editor.CommandLineText(), "");
    w->editor.ClickCell(65);  // generic: byte 66
    EXPECT_EQ(w->editor.RawSourceText(), "^7AB");
    EXPECT_EQ(w->editor.CommandLineText(), "^7AB");
    // Choosing a generic item again keeps the glyphs too.
    ASSERT_TRUE(w->modes.Choose(ModeItem::kIcq));
    // Asks RawSource and not the text, because a switch to a generic item blanks the text, as seen
    // above.
    EXPECT_EQ(w->editor.RawSource(), "^7AB");
}

TEST_F(GameModesTest, HexModeWritesCodesAndKeepsInnerEmptySlots) {
    auto w = StartedWorld();
    ASSERT_TRUE(w->modes.Choose(ModeItem::kRivCtfVikingServerMod));
    // In hexadecimal the cells 74, 111 and 101 are 4A, 6F and 65.
    for (int cell : {74, 111, 101}) {
        w->editor.ClickCell(cell);
    }
    EXPECT_EQ(w->editor.RawSourceText(), "4A6F65");
    // Slot 4 stays empty. With a glyph after it, it is written as a space, here between 65 and the
    // 20 of cell 32; the empty slots behind the last glyph add nothing.
    w->editor.SelectSlot(5);
    w->editor.ClickCell(32);
    EXPECT_EQ(w->editor.RawSourceText(), "4A6F65 20");
    EXPECT_EQ(w->editor.CommandLineText(), "name \"4A6F65 20\"u //GWK G2 v4.26");
}

TEST_F(GameModesTest, ColourListSetsCodeAndBitmapForLaterGlyphsOnly) {
    auto w = StartedWorld();
    // The rows do not follow the digits: row 2 is ^0 and row 3 is ^6. Keep the entries in rising
    // order from 0, because each pass fills one slot and the loop looks for row index in slot
    // index + 1.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "^7"}, {1, "^1"}, {2, "^0"}, {3, "^6"}, {4, "^2"}, {5, "^3"}, {6, "^4"}, {7, "^5"},
    };
    for (const auto& [index, code] : expected) {
        w->modes.ChooseColor(index);
        const std::string bitmap(kColorList[static_cast<std::size_t>(index)].bitmap);
        EXPECT_EQ(w->editor.Mode().color_code, code);
        EXPECT_EQ(w->CharsetTag(), TagOfFile(QString::fromStdString(bitmap))) << bitmap;
        w->editor.ClickCell(65);
        EXPECT_EQ(w->editor.Slot(index + 1).text, code + "A");
        EXPECT_EQ(TagOf(w->editor.Slot(index + 1).glyph),
                  TagOfFile(QString::fromStdString(bitmap)));
    }
    // Earlier slots keep the code and the picture of their own time.
    EXPECT_EQ(w->editor.Slot(1).text, "^7A");
    EXPECT_EQ(TagOf(w->editor.Slot(1).glyph), TagOfFile("q3a/q3-white.bmp"));
    EXPECT_EQ(w->editor.RawSourceText(), "^7A^1A^0A^6A^2A^3A^4A^5A");
    EXPECT_TRUE(w->services.messages.empty());

    // Quake III Arena again: back to white and "^7".
    ASSERT_TRUE(w->modes.Choose(ModeItem::kQuake3Arena));
    EXPECT_EQ(w->editor.Mode().color_code, "^7");
    EXPECT_EQ(w->CharsetTag(), TagOfFile("q3a/q3-white.bmp"));
}

TEST_F(GameModesTest, UnknownColourIndexReportsAndChangesNothing) {
    auto w = StartedWorld();
    // Moves off the starting colour, so that a fall back to row 0 would show in the snapshot.
    w->modes.ChooseColor(2);
    const NameEditor::State before = w->editor.SaveState();
    // The list has rows 0 to 7, which makes 8 the first index past its end.
    for (int index : {-1, 8, 100}) {
        w->modes.ChooseColor(index);
    }
    ASSERT_EQ(w->services.messages.size(), 3u);
    EXPECT_EQ(w->services.messages[0].text, "ERROR - An unknown error occured.");
    EXPECT_TRUE(w->editor.SaveState() == before);
}

TEST_F(GameModesTest, ModChoiceAsksWithTheOpenDialogAndChangesOnlyBitmapAndModeLine) {
    // Must be set before the MOD is chosen, because the value of WinDir becomes the folder the
    // dialog starts in.
    const testing::ScopedEnvironment windir("WinDir", QByteArray("/tmp/windir"));
    auto w = StartedWorld();
    w->editor.ClickCell(65);
    NameEditor::State before = w->editor.SaveState();
    w->services.QueueFile(mod_path);
    ASSERT_TRUE(w->modes.Choose(ModeItem::kHexen2Mod));

    ASSERT_EQ(w->services.file_requests.size(), 1u);
    const FileDialogRequest& r = w->services.file_requests[0];
    EXPECT_EQ(r.kind, FileDialogKind::kOpen);
    EXPECT_EQ(r.title, "Open");
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].description, "Bitmaps");
    EXPECT_EQ(r.filters[0].pattern, "*.bmp");
    EXPECT_EQ(r.filter_index, 1);
    EXPECT_EQ(r.start_name, "*.bmp");
    EXPECT_EQ(r.initial_dir, "/tmp/windir");
    EXPECT_TRUE(r.file_must_exist);
    EXPECT_TRUE(r.path_must_exist);
    EXPECT_FALSE(r.confirm_overwrite);

    EXPECT_EQ(w->modes.ModeLine(), "Mode: Hexen II MOD");
    EXPECT_EQ(w->CharsetTag(), kModTag);
    // The picture and the art value are what a MOD may change in the editor. Putting the new ones
    // into the old snapshot lets a single comparison prove that the rest, such as the slots, the
    // colour code and the command text, stayed the same.
    before.mode.charset = w->editor.Mode().charset;
    // Art of its own, whose glyphs no other font can draw again.
    before.mode.art = 0;
    EXPECT_TRUE(w->editor.SaveState() == before);
    EXPECT_TRUE(w->modes.ColorListEnabled());

    // A colour click replaces the MOD bitmap.
    w->modes.ChooseColor(4);
    EXPECT_EQ(w->CharsetTag(), TagOfFile("q3a/q3-green.bmp"));
}

TEST_F(GameModesTest, ModDialogWithoutWinDirStartsInNoFolder) {
    const testing::ScopedEnvironment windir("WinDir", std::nullopt);
    auto w = StartedWorld();
    // No file is queued, so the dialog counts as cancelled and the result is not looked at. The
    // request is recorded all the same, and its start folder is what matters here.
    w->modes.Choose(ModeItem::kQuakeWorldMod);
    ASSERT_EQ(w->services.file_requests.size(), 1u);
    EXPECT_EQ(w->services.file_requests[0].initial_dir, "");
}

TEST_F(GameModesTest, ModChoiceThatIsCancelledOrUnreadableChangesNothing) {
    const QString garbage = data.filePath("garbage.bmp");
    {
        // The inner block closes the file, so its bytes are written out before it is offered as a
        // charset. They begin with BM, the signature of a bitmap file, so looking at the first two
        // bytes is not enough to refuse it.
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM this is not a bitmap");
    }
    // An accepted dialog with an empty path counts as cancelled and gives no message. A case that
    // expects a message must carry a choice, because the loop then dereferences it to find the
    // path in the text.
    struct Case {
        const char* what;
        std::optional<FileChoice> choice;
        std::size_t messages;
    };
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, 0},
        {"empty path", FileChoice{"", "", 1}, 0},
        {"not a picture", FileChoice{garbage, "garbage.bmp", 1}, 1},
        {"vanished", FileChoice{data.filePath("gone.bmp"), "gone.bmp", 1}, 1},
    };
    for (const Case& c : cases) {
        auto w = StartedWorld();
        // Leaves the start mode first, so that keeping the mode in force can be told from falling
        // back to Quake III Arena.
        ASSERT_TRUE(w->modes.Choose(ModeItem::kQuake2));
        w->editor.ClickCell(65);
        const NameEditor::State before = w->editor.SaveState();
        w->services.QueueFileChoice(c.choice);
        EXPECT_FALSE(w->modes.Choose(ModeItem::kQuakeWorldMod)) << c.what;
        EXPECT_TRUE(w->editor.SaveState() == before) << c.what;
        EXPECT_EQ(w->modes.ModeLine(), "Mode: Quake2 (ASCII Standard)") << c.what;
        ASSERT_EQ(w->services.messages.size(), c.messages) << c.what;
        if (c.messages) {
            EXPECT_TRUE(w->services.messages[0].text.startsWith("ERROR - ")) << c.what;
            EXPECT_TRUE(w->services.messages[0].text.contains(c.choice->path)) << c.what;
        }
    }
}

TEST_F(GameModesTest, MissingCharsetAtASwitchIsReportedAndLeavesTheModeWhole) {
    struct Case {
        ModeItem item;
        const char* file;
    };
    const std::vector<Case> cases = {
        {ModeItem::kQuakeWorld, "qw/quakeworld.bmp"},
        {ModeItem::kQuake2, "q2/quake2.bmp"},
        {ModeItem::kRivCtfVikingServerMod, "qw/quakeworld.bmp"},
        {ModeItem::kHexen2, "hex/hexen.bmp"},
        {ModeItem::kIcq, "generic/ascii.bmp"},
        {ModeItem::kStarCraft, "generic/ascii.bmp"},
        {ModeItem::kUnrealTournament, "generic/ascii.bmp"},
        {ModeItem::kQuake3Arena, "q3a/q3-white.bmp"},
    };
    for (const Case& c : cases) {
        // The pass before removed a charset from the shared folder, so it is written again before
        // the next World starts.
        ASSERT_TRUE(testing::WriteDataFolder(data.path()));
        auto w = StartedWorld();
        ASSERT_TRUE(w->modes.Choose(ModeItem::kQuake2));  // a mode other than every item's own
        w->modes.Choose(ModeItem::kQuakeWorldMod);        // cancelled: the fake has no file queued
        // Gives the snapshot something to lose: a glyph placed, the cursor moved and a deletion
        // made.
        w->editor.ClickCell(70);
        w->editor.SelectSlot(4);
        w->editor.DeleteCharacter();
        const NameEditor::State before = w->editor.SaveState();
        const std::string line_before = w->modes.ModeLine();
        // Removed only after the start and the switch to Quake2 have read their charsets, so the
        // failure falls on the Choose below. Both of those bitmaps are among the cases, which
        // means a charset loaded earlier must still be read again at a switch.
        ASSERT_TRUE(QFile::remove(data.filePath(c.file)));

        EXPECT_FALSE(w->modes.Choose(c.item)) << c.file;

        ASSERT_EQ(w->services.messages.size(), 1u) << c.file;
        EXPECT_TRUE(w->services.messages[0].text.startsWith("ERROR - ")) << c.file;
        EXPECT_TRUE(w->services.messages[0].text.contains(data.filePath(c.file))) << c.file;
        EXPECT_TRUE(w->editor.SaveState() == before) << c.file;
        EXPECT_EQ(w->modes.ModeLine(), line_before) << c.file;
        // Quake2 has the colour list disabled and Quake III Arena would enable it, so this also
        // catches a switch that was carried out halfway.
        EXPECT_FALSE(w->modes.ColorListEnabled()) << c.file;
    }
}

// A colour whose art cannot be loaded changes neither the code nor the map nor the colour the
// modes say is in force, whichever way the mode draws its colours.
TEST_F(GameModesTest, MissingColourBitmapKeepsCodeAndBitmap) {
    // Quake III Arena loads a bitmap for each colour, so ^4 fails without the blue one. ioquake3
    // needs the white art for ^1, but the black bitmap for ^0, so both ways of drawing are
    // covered.
    const struct {
        ModeItem item;
        const char* missing;
        const char* code;
    } cases[] = {
        {ModeItem::kQuake3Arena, "q3a/q3-blue.bmp", "^4"},
        {ModeItem::kIoquake3, "q3a/q3-white.bmp", "^1"},
        {ModeItem::kIoquake3, "q3a/q3-black.bmp", "^0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Each case gets its own folder, because a removed file stays removed and would disturb
        // the cases after it.
        QTemporaryDir own;
        ASSERT_TRUE(testing::WriteDataFolder(own.path()));
        World w(own.path());
        w.modes.StartUp();
        ASSERT_TRUE(w.modes.Choose(c.item));
        // The editor holds the code and the charset, while the modes keep their own record of the
        // colour in force. Both are compared, since one could change without the other.
        const NameEditor::State editor_before = w.editor.SaveState();
        const GameModes::State modes_before = w.modes.SaveState();
        ASSERT_TRUE(QFile::remove(own.filePath(c.missing)));
        w.modes.ChooseColor(w.modes.RowOfCode(c.code));
        ASSERT_EQ(w.services.messages.size(), 1u);
        EXPECT_TRUE(w.services.messages[0].text.contains(QFileInfo(c.missing).fileName()));
        EXPECT_EQ(w.editor.SaveState(), editor_before);
        EXPECT_EQ(w.modes.SaveState(), modes_before);
    }
}

// A FIFO in place of a charset: opening it would wait for a writer forever.
TEST_F(GameModesTest, AFifoInPlaceOfACharsetIsReportedWithoutWaiting) {
    const auto make_fifo = [](const QString& path) {
        // mkfifo fails when the path already exists, so a regular charset has to go first.
        QFile::remove(path);
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    const auto expect_one_report = [](const World& w, const QString& path) {
        // A failed ASSERT leaves only this lambda. It keeps messages[0] from being read when there
        // is none, and the checks after the call still run.
        ASSERT_EQ(w.services.messages.size(), 1u);
        const QString text = w.services.messages[0].text;
        EXPECT_TRUE(text.startsWith("ERROR - ")) << text.toStdString();
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains("not a regular file")) << text.toStdString();
    };
    {
        SCOPED_TRACE("a MOD charset");
        auto w = StartedWorld();
        const QString fifo = data.filePath("pipe.bmp");
        ASSERT_TRUE(make_fifo(fifo));
        w->services.QueueFile(fifo);
        EXPECT_FALSE(w->modes.Choose(ModeItem::kQuakeWorldMod));
        expect_one_report(*w, fifo);
        EXPECT_EQ(w->modes.ModeLine(), "Mode: Quake III: Arena");
        EXPECT_EQ(w->CharsetTag(), TagOfFile("q3a/q3-white.bmp"));
    }
    {
        SCOPED_TRACE("the colour bitmap of Red");
        auto w = StartedWorld();
        const QString fifo = data.filePath("q3a/q3-red.bmp");
        ASSERT_TRUE(make_fifo(fifo));
        w->modes.ChooseColor(1);
        expect_one_report(*w, fifo);
        EXPECT_EQ(w->editor.Mode().color_code, "^7");
    }
    {
        SCOPED_TRACE("the start charset");
        // The FIFO must be in place before StartedWorld, which reads this charset. The case comes
        // last because the white charset stays replaced in the shared folder and would spoil later
        // starts. The red FIFO of the case before is still there too, and the single report shows
        // that the start does not read it.
        const QString fifo = data.filePath("q3a/q3-white.bmp");
        ASSERT_TRUE(make_fifo(fifo));
        auto w = StartedWorld();
        expect_one_report(*w, fifo);
        EXPECT_TRUE(w->editor.Mode().charset == CharsetBitmap());
        EXPECT_EQ(w->modes.ModeLine(), "Mode: Quake III: Arena");
    }
}

TEST_F(GameModesTest, MissingCharsetAtStartUpStillStartsWithAnEmptyMap) {
    // Removed before the World starts. The failure costs only the picture: the mode line, glyph
    // table and game kind are set all the same, and the charset equals a default-constructed one.
    ASSERT_TRUE(QFile::remove(data.filePath("q3a/q3-white.bmp")));
    auto w = StartedWorld();
    ASSERT_EQ(w->services.messages.size(), 1u);
    EXPECT_TRUE(w->services.messages[0].text.contains("q3-white.bmp"));
    EXPECT_TRUE(w->editor.Mode().charset == CharsetBitmap());
    EXPECT_EQ(w->modes.ModeLine(), "Mode: Quake III: Arena");
    EXPECT_EQ(w->editor.Mode().glyph_table, Quake3ArenaTable());
    EXPECT_EQ(w->editor.Mode().game_kind, GameKind::kQuake3Arena);
    // The other modes still work.
    EXPECT_TRUE(w->modes.Choose(ModeItem::kQuake2));
}

}  // namespace
}  // namespace glyphwick
