// Runs long random sequences of editor, mode and colour operations against a small reference
// model written from the editing rules alone, and checks after every step that the slots,
// the cursor, the marker and the two shown texts agree.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <map>
#include <random>
#include <string>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::FakeServices;
using testing::TagOfFile;

constexpr int kModTag = 77;

enum class Table { kQuake3, kQuake, kHex, kGeneric };

// Gives the text that cell n, from 0 to 255, adds to a name. The Quake 3 and Quake maps list just
// the exceptions, and a cell not found there yields its own number as a byte: with kQuake3, cell 9
// gives three spaces and cell 65 gives "A".
std::string Entry(Table table, int n) {
    switch (table) {
        case Table::kQuake3: {
            static const std::map<int, std::string> changed = {
                {0, " "},   {4, "\x03"}, {5, " "},   {9, "   "}, {10, " "},  {12, " "}, {13, " "},
                {22, " "},  {27, " "},   {34, "~"},  {58, " "},  {95, " "},  {96, "'"}, {132, " "},
                {137, " "}, {138, " "},  {140, " "}, {155, " "}, {160, " "}, {255, " "}};
            const auto it = changed.find(n);
            return it != changed.end() ? it->second : std::string(1, static_cast<char>(n));
        }
        case Table::kQuake: {
            static const std::map<int, std::string> changed = {
                {0, "\x05"},   {9, "\n"},  {10, "\""},  {13, "\x0E"},  {26, "\x9A"}, {96, "'"},
                {127, "\xA6"}, {160, " "}, {162, "\""}, {254, "\xA6"}, {255, "\xA0"}};
            const auto it = changed.find(n);
            return it != changed.end() ? it->second : std::string(1, static_cast<char>(n));
        }
        case Table::kHex: {
            const char* digits = "0123456789ABCDEF";
            // High four bits first, then the low four: cell 200 splits into 12 and 8 and gives
            // "C8".
            return {digits[n >> 4], digits[n & 15]};
        }
        case Table::kGeneric:
            // Shifted by one, so cell 64 gives byte 65, "A". Cell 255 would wrap round to a NUL
            // byte and gives a space instead.
            return n == 255 ? " " : std::string(1, static_cast<char>(n + 1));
    }
    return {};
}

// A blank slot still holds one space, so a gap between two glyphs stays visible in the joined
// name.
struct RefSlot {
    std::string text = " ";
    int tag = -1;  // charset the glyph came from; -1 when blank
    // Compared only while tag is not negative.
    int cell = -1;
};

// The reference: what the rules say the program holds.
struct Reference {
    // Slot numbers run from 1 to 25, so slot n lies at index n - 1.
    std::array<RefSlot, 25> name_slots;
    // Runs from 1 to 26; 26 means that slot 25 was the last one filled.
    int cursor = 1;
    // The two shown texts are snapshots. Delete and a cursor move leave them as they were, so they
    // can differ from what Raw gives at that moment.
    std::string shown_raw;
    std::string shown_command;
    int charset_tag = 0;
    Table table = Table::kQuake3;
    bool colour_codes = true;
    std::string code = "^7";
    std::string prefix = "name \"";
    std::string suffix = "\" //GWK G2 v4.26";

    // Joins all slots, then drops the spaces at the end, including those a glyph brought: a last
    // slot of "^7" and three spaces leaves "^7". Spaces further in stay.
    std::string Raw() const {
        std::string joined;
        for (const RefSlot& s : name_slots) {
            joined += s.text;
        }
        while (!joined.empty() && joined.back() == ' ') {
            joined.pop_back();
        }
        return joined;
    }
    void Click(int n) {
        // At 26 the click overwrites slot 25 and the cursor returns to 26.
        const int slot = cursor > 25 ? 25 : cursor;
        RefSlot& s = name_slots[static_cast<std::size_t>(slot - 1)];
        s.tag = charset_tag;
        s.cell = n;
        // The text is fixed at the click, so a later change of colour or table does not touch
        // slots already filled.
        s.text = (colour_codes ? code : "") + Entry(table, n);
        cursor = slot + 1;
        shown_raw = Raw();
        shown_command = prefix + shown_raw + suffix;
    }
    // Blanks the slot a click would fill, without moving the cursor or refreshing the shown texts.
    void Delete() { name_slots[static_cast<std::size_t>((cursor > 25 ? 25 : cursor) - 1)] = {}; }
    void NewName() {
        shown_raw.clear();
        shown_command = prefix + suffix;
        cursor = 1;
        name_slots.fill({});
    }
    void EnterQuakeFamily(Table t, std::string s, int tag) {
        NewName();
        table = t;
        colour_codes = false;
        prefix = "name \"";
        suffix = std::move(s);
        // NewName built this text from the old prefix and suffix, so it has to be built again.
        shown_command = prefix + suffix;
        charset_tag = tag;
    }
    // Also puts the colour code back to "^7", so a colour chosen earlier does not survive entering
    // the mode.
    void EnterQuake3() {
        NewName();
        table = Table::kQuake3;
        colour_codes = true;
        code = "^7";
        prefix = "name \"";
        suffix = "\" //GWK G2 v4.26";
        shown_command = prefix + suffix;
        charset_tag = TagOfFile("q3a/q3-white.bmp");
    }
    // Does not call NewName: slots and cursor stay while both shown texts go empty. The next click
    // brings the old glyphs back: with "^7a" in slot 1, clicking cell 97 into slot 2 shows "^7ab".
    void EnterGeneric() {
        table = Table::kGeneric;
        colour_codes = false;
        prefix.clear();
        suffix.clear();
        shown_raw.clear();
        shown_command.clear();
        charset_tag = TagOfFile("generic/ascii.bmp");
    }
};

class EditorSoakTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testing::WriteDataFolder(data_.path()));
        mod_path_ = data_.filePath("mod.bmp");
        ASSERT_TRUE(testing::MakeCharset(kModTag).save(mod_path_, "BMP"));
    }

    QTemporaryDir data_;
    QString mod_path_;
};

TEST_F(EditorSoakTest, RandomOperationsAgreeWithTheReference) {
    // Fixed, and named in each step's failure text, so a failing run can be repeated with the same
    // standard library.
    const unsigned seed = 20261216;
    std::mt19937 random(seed);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    // Each later object is built on the earlier ones, so the order of these declarations matters
    // for destruction too.
    FakeServices services;
    NameEditor editor(services);
    GameModes modes(editor, services, data_.path());
    modes.StartUp();
    Reference ref;
    // A fresh Reference has charset tag 0; this brings it to the state expected after StartUp.
    ref.EnterQuake3();

    constexpr int kSteps = 100000;
    for (int step = 0; step < kSteps; ++step) {
        std::string what;
        // Of 1000 rolls, 600 click, 200 select, 120 delete, 30 start a new name, 25 choose a
        // colour and 25 a mode, which makes about 2,500 mode choices in the whole run.
        const int roll = pick(0, 999);
        if (roll < 600) {
            const int n = pick(0, 255);
            what = "click " + std::to_string(n);
            editor.ClickCell(n);
            ref.Click(n);
        } else if (roll < 800) {
            const int n = pick(1, 25);
            what = "select " + std::to_string(n);
            editor.SelectSlot(n);
            ref.cursor = n;
        } else if (roll < 920) {
            what = "delete";
            editor.DeleteCharacter();
            ref.Delete();
        } else if (roll < 950) {
            what = "new name";
            editor.NewName();
            ref.NewName();
        } else if (roll < 975) {
            const int index = pick(-1, 8);
            what = "colour " + std::to_string(index);
            modes.ChooseColor(index);
            // -1 and 8 lie just outside the modelled rows and must change nothing. A valid row
            // swaps the charset in every mode, even where the code is not written into the name.
            if (index >= 0 && index < 8) {
                const ColorEntry& c = kColorList[static_cast<std::size_t>(index)];
                ref.code = c.code;
                ref.charset_tag = TagOfFile(
                    QString::fromLatin1(c.bitmap.data(), static_cast<qsizetype>(c.bitmap.size())));
            }
        } else {
            const auto item = static_cast<ModeItem>(pick(0, 9));
            what = "mode " + std::string(InfoOf(item).object_name);
            const bool cancel = pick(0, 1) == 0;
            // The file answer has to be queued before Choose, and just for the two items expected
            // to ask, or it would be left over for a later dialog.
            if (item == ModeItem::kQuakeWorldMod || item == ModeItem::kHexen2Mod) {
                if (cancel) {
                    services.QueueFileChoice(std::nullopt);
                } else {
                    services.QueueFile(mod_path_);
                }
            }
            modes.Choose(item);
            switch (item) {
                case ModeItem::kQuakeWorld:
                    ref.EnterQuakeFamily(Table::kQuake, "\" //GWK G2 v4.26",
                                         TagOfFile("qw/quakeworld.bmp"));
                    break;
                case ModeItem::kQuake2:
                    ref.EnterQuakeFamily(Table::kQuake, "\" //GWK G2 v4.26",
                                         TagOfFile("q2/quake2.bmp"));
                    break;
                case ModeItem::kHexen2:
                    ref.EnterQuakeFamily(Table::kQuake, "\" //GWK G2 v4.26",
                                         TagOfFile("hex/hexen.bmp"));
                    break;
                case ModeItem::kRivCtfVikingServerMod:
                    ref.EnterQuakeFamily(Table::kHex, "\"u //GWK G2 v4.26",
                                         TagOfFile("qw/quakeworld.bmp"));
                    break;
                case ModeItem::kQuakeWorldMod:
                case ModeItem::kHexen2Mod:
                    if (!cancel) {
                        // A mod file replaces the charset and nothing else; a cancelled dialog
                        // changes nothing at all.
                        ref.charset_tag = kModTag;
                    }
                    break;
                case ModeItem::kIcq:
                case ModeItem::kStarCraft:
                case ModeItem::kUnrealTournament:
                    ref.EnterGeneric();
                    break;
                case ModeItem::kQuake3Arena:
                    ref.EnterQuake3();
                    break;
                // The draw above takes the first ten items only; the reference models none
                // of the later ones.
                case ModeItem::kOpenArena:
                case ModeItem::kIoquake3:
                case ModeItem::kDarkPlaces:
                case ModeItem::kEtLegacy:
                case ModeItem::kUrbanTerror:
                    ADD_FAILURE() << "the soak does not model " << what;
                    break;
            }
        }

        const std::string where =
            "step " + std::to_string(step) + " (" + what + "), seed " + std::to_string(seed);
        // ASSERT stops at the first step that disagrees, as the steps after it would mostly repeat
        // the same difference.
        ASSERT_EQ(editor.SlotCursor(), ref.cursor) << where;
        // Each slot is 240 twips wide: cursor 1 puts the marker at 0, cursor 26 at 6000.
        ASSERT_EQ(editor.MarkerLeftTwips(), 240 * (ref.cursor - 1)) << where;
        ASSERT_EQ(editor.RawSourceText(), ref.shown_raw) << where;
        ASSERT_EQ(editor.CommandLineText(), ref.shown_command) << where;
        for (int n = 1; n <= 25; ++n) {
            const NameSlot& slot = editor.Slot(n);
            const RefSlot& expected = ref.name_slots[static_cast<std::size_t>(n - 1)];
            ASSERT_EQ(slot.text, expected.text) << where << ", slot " << n;
            ASSERT_EQ(slot.glyph.isNull(), expected.tag < 0) << where << ", slot " << n;
            if (expected.tag >= 0) {
                // The tag tells which charset the glyph was cut from, and the green value of its
                // top left pixel tells which cell.
                ASSERT_EQ(testing::TagOf(slot.glyph), expected.tag) << where << ", slot " << n;
                ASSERT_EQ(qGreen(slot.glyph.pixel(0, 0)), expected.cell) << where << ", slot " << n;
            }
        }
    }
    // Compared with a fresh join of the slots, not with shown_raw, which may be out of date after
    // a delete.
    EXPECT_EQ(editor.RawSource(), ref.Raw());
    // Only the unknown colour indexes report anything.
    for (const QString& text : services.MessageTexts()) {
        ASSERT_EQ(text, "ERROR - An unknown error occured.");
    }
}

}  // namespace
}  // namespace glyphwick
