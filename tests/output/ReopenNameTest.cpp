#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OutputWorld.h"
#include "check/NameCheck.h"
#include "games/GlyphLookup.h"
#include "games/GlyphTables.h"
#include "games/ModeIds.h"
#include "input/NameOpener.h"
#include "input/NameTyping.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::OutputWorld;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr int kModTag = 77;

// A world that can also reopen names.
struct ReopenWorld : OutputWorld {
    NameTyping typing{editor, modes};
    NameOpener opener{editor, modes, typing, services};

    std::optional<NameTyping::Outcome> Open(const QString& path) { return opener.OpenFile(path); }
};

// One step of building a name: a cell, an empty slot, or a colour from the list.
struct Unit {
    enum Kind { kCell, kBlank, kColour } kind;
    int value = 0;
};

void Build(ReopenWorld& w, const std::vector<Unit>& units) {
    w.editor.NewName();
    for (const Unit& u : units) {
        switch (u.kind) {
            case Unit::kCell:
                w.editor.ClickCell(u.value);
                break;
            case Unit::kBlank:
                w.editor.PlaceBlank();
                break;
            case Unit::kColour:
                w.modes.ChooseColor(u.value);
                break;
        }
    }
}

std::vector<std::string> SlotTexts(const NameEditor& editor) {
    std::vector<std::string> texts;
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        texts.push_back(editor.Slot(n).text);
    }
    return texts;
}

std::vector<int> SlotCells(const NameEditor& editor) {
    std::vector<int> cells;
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        const QImage& glyph = editor.Slot(n).glyph;
        cells.push_back(glyph.isNull() ? -1 : qGreen(glyph.pixel(0, 0)));
    }
    return cells;
}

// Names that hold every byte a slot of the mode can hold, 25 glyphs at a time: each byte by
// the cell typing gives it, a space as an empty slot (outside the hexadecimal mode, where
// every cell is two digits). In the modes with colours the glyphs run through the colour
// list's colours (colours: how many), and a space glyph ends a name, which leaves its colour
// code at the end of the raw source.
std::vector<std::vector<Unit>> NamesWithEveryByte(const GlyphTable& table, int colours) {
    const bool coloured = colours > 0;
    const GlyphLookup lookup(table);
    std::vector<Unit> all;
    if (lookup.Kind() == TableKind::kHexadecimal) {
        for (int cell = 0; cell < 256; ++cell) {
            all.push_back({Unit::kCell, cell});
        }
    } else {
        std::set<unsigned char> bytes;
        for (const std::string& entry : table) {
            bytes.insert(entry.begin(), entry.end());
        }
        for (const unsigned char b : bytes) {
            if (b == ' ' && !coloured) {
                all.push_back({Unit::kBlank, 0});
            } else {
                all.push_back({Unit::kCell, lookup.CellOf(b)});
            }
        }
    }
    std::vector<std::vector<Unit>> names;
    for (std::size_t first = 0; first < all.size(); first += NameEditor::kSlotCount) {
        std::vector<Unit> name;
        const std::size_t last = std::min(all.size(), first + NameEditor::kSlotCount);
        for (std::size_t i = first; i < last; ++i) {
            if (coloured) {
                name.push_back(
                    {Unit::kColour, static_cast<int>(i % static_cast<std::size_t>(colours))});
            }
            name.push_back(all[i]);
        }
        // An empty slot last would be trimmed off the name and so not be read back.
        while (!name.empty() && name.back().kind == Unit::kBlank) {
            name.pop_back();
        }
        names.push_back(name);
    }
    if (coloured) {
        names.push_back({{Unit::kCell, 66}, {Unit::kColour, 1}, {Unit::kCell, 32}});
    }
    // Empty slots inside, and the empty name.
    names.push_back({{Unit::kCell, 66}, {Unit::kBlank, 0}, {Unit::kBlank, 0}, {Unit::kCell, 67}});
    names.push_back({});
    return names;
}

struct ModeCase {
    ModeItem item;
    ModeItem start;  // where the second world starts, so reopening must switch
    // How both worlds write DarkPlaces text: one byte a glyph, as every mode did before.
    GlyphForm form = GlyphForm::kBytes;
};

class ReopenNameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(w.Ready());
        mod_path = w.PathOf(QStringLiteral("mod.bmp"));
        ASSERT_TRUE(testing::MakeCharset(kModTag).save(mod_path, "BMP"));
    }

    // A MOD item from the mode it belongs to, whose table and codec it keeps.
    void Enter(ReopenWorld& world, ModeItem item) {
        if (const std::optional<ModeItem> base = ModBase(item)) {
            ASSERT_TRUE(world.modes.Choose(*base));
            world.services.QueueFile(mod_path);
        }
        ASSERT_TRUE(world.modes.Choose(item));
    }

    QString Save(ReopenWorld& world, const QString& name) {
        const QString path = w.PathOf(name);
        QFile::remove(path);
        // Names holding a quote or a line break are saved anyway, byte for byte, as the user
        // may choose.
        if (!NameCheck::Run(world.editor).LineBreaks().empty()) {
            world.services.QueueAnswer(MessageAnswer::kYes);
        }
        world.services.QueueFile(path);
        world.commands->SaveName();
        return path;
    }

    ReopenWorld w;
    QString mod_path;
};

TEST_F(ReopenNameTest, ASavedNameReopensByteForByteInEveryMode) {
    // Every mode, reopened in a world started in a mode of another kind of name: the mode
    // comes back, by the one game that reads the name or by the user's pick among those that
    // do (the fake services pick the mode it was saved in).
    const std::vector<ModeCase> cases = {
        {ModeItem::kQuakeWorld, ModeItem::kQuake3Arena},
        {ModeItem::kQuakeWorldMod, ModeItem::kQuake3Arena},
        {ModeItem::kQuake2, ModeItem::kIcq},
        {ModeItem::kRivCtfVikingServerMod, ModeItem::kQuake3Arena},
        {ModeItem::kHexen2, ModeItem::kIcq},
        {ModeItem::kHexen2Mod, ModeItem::kRivCtfVikingServerMod},
        {ModeItem::kIcq, ModeItem::kQuake3Arena},
        {ModeItem::kQuake3Arena, ModeItem::kQuakeWorld},
        {ModeItem::kStarCraft, ModeItem::kQuake2},
        {ModeItem::kUnrealTournament, ModeItem::kRivCtfVikingServerMod},
        {ModeItem::kOpenArena, ModeItem::kQuakeWorld},
        {ModeItem::kIoquake3, ModeItem::kHexen2},
        {ModeItem::kDarkPlaces, ModeItem::kIcq},
        {ModeItem::kDarkPlaces, ModeItem::kQuakeWorld, GlyphForm::kPrivateUtf8},
        {ModeItem::kEtLegacy, ModeItem::kQuake2},
        {ModeItem::kUrbanTerror, ModeItem::kQuakeWorld},
    };
    for (const ModeCase& c : cases) {
        const std::string mode_name(InfoOf(c.item).object_name);
        SCOPED_TRACE(mode_name + (c.form == GlyphForm::kPrivateUtf8 ? " (UTF-8)" : ""));
        ReopenWorld source;
        ReopenWorld other;
        ASSERT_TRUE(source.Ready() && other.Ready());
        source.modes.SetDarkPlacesForm(c.form);
        other.modes.SetDarkPlacesForm(c.form);
        Enter(source, c.item);
        const GlyphTable& table = source.editor.Mode().glyph_table;
        int colours = 0;
        if (source.modes.ColorListEnabled()) {
            for (const GameModes::ColourRow& row : source.modes.ColourRows()) {
                colours += row.picker ? 0 : 1;
            }
        }
        std::vector<std::vector<Unit>> names = NamesWithEveryByte(table, colours);
        const std::string caption(InfoOf(c.item).caption);
        // What the names hold: every byte of the table's entries, or every cell in the
        // hexadecimal mode.
        std::set<std::string> wanted;
        std::set<std::string> held;
        const bool hex = KindOfTable(table) == TableKind::kHexadecimal;
        for (const std::string& entry : table) {
            if (hex) {
                wanted.insert(entry);
            } else {
                for (const char b : entry) {
                    wanted.insert(std::string(1, b));
                }
            }
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE("name " + std::to_string(i));
            Build(source, names[i]);
            const NameEditor::State built = source.editor.SaveState();
            for (const NameSlot& slot : built.name_slots) {
                // Xonotic's form writes a glyph's byte as three: what it holds is the cell's.
                if (c.form == GlyphForm::kPrivateUtf8) {
                    if (slot.cell >= 0) {
                        for (const char b : table[static_cast<std::size_t>(slot.cell)]) {
                            held.insert(std::string(1, b));
                        }
                    }
                    continue;
                }
                // A glyph's colour code is not its byte.
                const std::size_t code =
                    source.editor.Mode().game_kind == GameKind::kQuake3Arena && slot.text.size() > 1
                        ? slot.text.size() - 1
                        : 0;
                if (hex && slot.text.size() == 2) {
                    held.insert(slot.text);
                } else if (!hex) {
                    for (std::size_t k = code; k < slot.text.size(); ++k) {
                        held.insert(std::string(1, slot.text[k]));
                    }
                }
            }
            const QString path = Save(source, QStringLiteral("name.gwk"));

            // In the mode that wrote it: the same slots, pictures included, and cursor.
            ASSERT_TRUE(source.Open(path).has_value());
            const NameEditor::State reopened = source.editor.SaveState();
            EXPECT_EQ(reopened.name_slots, built.name_slots);
            EXPECT_EQ(reopened.slot_cursor, built.slot_cursor);
            EXPECT_EQ(reopened.raw_source_text, built.raw_source_text);
            EXPECT_EQ(reopened.command_line_text, built.command_line_text);
            EXPECT_EQ(source.modes.ModeLine(), InfoOf(c.item).mode_line);

            // From another mode: the games that read the line give the mode; the same slot
            // texts and cells, the same Raw Source Code and Command Line.
            if (names[i].empty()) {
                continue;  // an empty name says nothing of its mode
            }
            Enter(other, c.start);
            other.services.item_requests.clear();
            other.services.QueueItemNamed(QString::fromStdString(caption));
            if (ModBase(c.item)) {
                other.services.QueueFile(mod_path);
            }
            ASSERT_TRUE(other.Open(path).has_value());
            EXPECT_EQ(other.modes.CurrentItem(), c.item);
            for (const ItemChoiceRequest& request : other.services.item_requests) {
                EXPECT_TRUE(request.items.contains(QString::fromStdString(caption)));
                EXPECT_LE(request.items.size(), 6);
            }
            EXPECT_EQ(SlotTexts(other.editor), SlotTexts(source.editor));
            EXPECT_EQ(SlotCells(other.editor), SlotCells(source.editor));
            EXPECT_EQ(other.editor.SlotCursor(), built.slot_cursor);
            EXPECT_EQ(other.editor.RawSourceText(), built.raw_source_text);
            EXPECT_EQ(other.editor.CommandLineText(), built.command_line_text);
            EXPECT_EQ(other.editor.CommandLine(), source.editor.CommandLine());
        }
        EXPECT_EQ(held, wanted);
        const auto saved =
            std::count_if(source.services.messages.begin(), source.services.messages.end(),
                          [](const MessageRequest& m) { return m.buttons == MessageButtons::kOk; });
        EXPECT_EQ(static_cast<std::size_t>(saved), names.size()) << "one per save";
        EXPECT_TRUE(other.services.messages.empty());
    }
}

TEST_F(ReopenNameTest, AThreeSpaceGlyphReopensAsTheSameRawSource) {
    // Cell 9 of the Quake III Arena table is three spaces in one slot; the file cannot tell
    // them from a space glyph and two empty slots, which is what comes back.
    w.editor.ClickCell(65);
    w.editor.ClickCell(9);
    w.editor.ClickCell(66);
    const std::string raw = w.editor.RawSourceText();
    ASSERT_EQ(raw, "^7A^7   ^7B");
    w.services.QueueFile(w.PathOf(QStringLiteral("three.gwk")));
    w.commands->SaveName();
    ASSERT_TRUE(w.Open(w.PathOf(QStringLiteral("three.gwk"))).has_value());
    EXPECT_EQ(w.editor.RawSourceText(), raw);
    EXPECT_EQ(w.editor.Slot(2).text, "^7 ");
    EXPECT_EQ(w.editor.Slot(3).text, " ");
    EXPECT_EQ(w.editor.Slot(5).text, "^7B");
}

TEST_F(ReopenNameTest, ADarkPlacesNameReopensWithItsEscapesUndone) {
    // Saved with every backslash and dollar sign doubled, so the game reads one of each;
    // reopened, the slots hold the name as the game shows it.
    ASSERT_TRUE(w.modes.Choose(ModeItem::kDarkPlaces));
    for (const int cell : {92, 92, 36, 36, 65, 36, 92, 66}) {
        w.editor.ClickCell(cell);
    }
    const std::string raw = w.editor.RawSourceText();
    ASSERT_EQ(raw, "^7\\^7\\^7$^7$^7A^7$^7\\^7B");
    const QString path = Save(w, QStringLiteral("dp.cfg"));
    ASSERT_TRUE(w.Open(path).has_value());
    EXPECT_EQ(w.editor.RawSourceText(), raw);
    EXPECT_EQ(w.editor.SlotCursor(), 9);
    EXPECT_EQ(w.modes.ModeLine(), InfoOf(ModeItem::kDarkPlaces).mode_line);
}

// A line of the game's own reads as DarkPlaces' console reads it (each case measured with
// darkplaces-server: +exec of the line, then +name): a backslash escapes a quote, which then
// does not end the name. The same line in a Quake III engine mode ends at that quote. The
// quote itself has no glyph in these modes (it would end the saved line): it is left out, and
// the user is told.
TEST_F(ReopenNameTest, AGameLineReadsAsTheModesConsoleReadsIt) {
    const struct {
        ModeItem mode;
        std::string line;
        std::string raw;
        int refused;
    } cases[] = {
        {ModeItem::kDarkPlaces, "name \"a\\\"b\" //x\n", "^7a^7b", 1},
        {ModeItem::kDarkPlaces, "name \"a\\\\b\"\n", "^7a^7\\^7b", 0},
        {ModeItem::kDarkPlaces, "name \"a\\\\\\\"b\" //x\n", "^7a^7\\^7b", 1},
        {ModeItem::kDarkPlaces, "name \"a$$b\\\"c\" //x\n", "^7a^7$^7b^7c", 1},
        // The escaped quote leaves the name open to the end of the line.
        {ModeItem::kDarkPlaces, "name \"x\\\"//x\n", "^7x^7/^7/^7x", 1},
        {ModeItem::kDarkPlaces, "name \"a\\qb\"\n", "^7a^7\\^7q^7b", 0},
        {ModeItem::kDarkPlaces, "name \"^1a\\\"b\\\\\" //x\n", "^1a^1b^1\\", 1},
        {ModeItem::kIoquake3, "name \"a\\\"b\" //x\n", "^7a^7\\", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ReopenWorld world;
        ASSERT_TRUE(world.Ready());
        ASSERT_TRUE(world.modes.Choose(c.mode));
        const QString path = world.PathOf(QStringLiteral("game.cfg"));
        ASSERT_TRUE(WriteBytes(path, QByteArray::fromStdString(c.line)));
        const std::optional<NameTyping::Outcome> outcome = world.Open(path);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(world.modes.ModeLine(), InfoOf(c.mode).mode_line);
        EXPECT_EQ(world.editor.RawSourceText(), c.raw);
        EXPECT_EQ(outcome->refused, c.refused);
        EXPECT_EQ(world.services.messages.size(), c.refused > 0 ? 1u : 0u);
    }
}

TEST_F(ReopenNameTest, TheLastNameLineOfAConfigIsTakenWhenAllAgree) {
    const QString path = w.PathOf(QStringLiteral("q3config.cfg"));
    ASSERT_TRUE(WriteBytes(path,
                           "seta rate \"25000\"\r\nseta name \"^1Big\"\r\n"
                           "\r\nname \"^1B^1i^1g\" //GWK G2 v4.26 // GWK G2 v4.26\r\n"));
    ASSERT_TRUE(w.Open(path).has_value());
    // Two lines with different names: the user picks, the last one offered first.
    ASSERT_EQ(w.services.item_requests.size(), 1u);
    const ItemChoiceRequest& request = w.services.item_requests[0];
    EXPECT_EQ(request.items,
              QStringList({QStringLiteral("Line 2: seta name \"^1Big\""),
                           QStringLiteral("Line 4: name \"^1B^1i^1g\" //GWK G2 v4.26 // GWK G2 "
                                          "v4.26")}));
    EXPECT_EQ(request.default_item, 1);
    EXPECT_EQ(w.editor.RawSourceText(), "^1B^1i^1g");
    EXPECT_TRUE(w.services.messages.empty());

    // The first one, picked: an uncoded glyph after a code keeps its colour, as in the game.
    w.services.QueueItemChoice(0);
    ASSERT_TRUE(w.Open(path).has_value());
    EXPECT_EQ(w.editor.RawSourceText(), "^1B^1i^1g");
    EXPECT_EQ(w.editor.Mode().color_code, "^1");

    // A cancelled pick changes nothing.
    w.editor.NewName();
    w.services.QueueItemChoice(std::nullopt);
    EXPECT_FALSE(w.Open(path).has_value());
    EXPECT_EQ(w.editor.RawSource(), "");

    // Saved twice with the same name: no question.
    const QString twice = w.PathOf(QStringLiteral("twice.gwk"));
    w.editor.ClickCell(65);
    w.services.QueueFile(twice);
    w.commands->SaveName();
    w.services.QueueFile(twice);
    w.commands->SaveName();
    w.editor.NewName();
    w.services.item_requests.clear();
    ASSERT_TRUE(w.Open(twice).has_value());
    EXPECT_TRUE(w.services.item_requests.empty());
    EXPECT_EQ(w.editor.RawSourceText(), "^1A");
}

TEST_F(ReopenNameTest, AGameLineIsReadInTheCurrentModeWhereItsGameReadsIt) {
    struct Case {
        ModeItem start;
        std::string file;
        QStringList asked;  // the modes offered, when the current mode does not read the line
        std::string mode_line;
        std::string raw;
    };
    const QStringList quake3_family = {"Quake3: Arena/Q3Demo",    "OpenArena",
                                       "ioquake3/Quake3e",        "DarkPlaces (Xonotic)",
                                       "Enemy Territory: Legacy", "Urban Terror"};
    std::vector<Case> cases = {
        {ModeItem::kQuake2, "set name \"Bob\" u\n", {}, "Mode: Quake2 (ASCII Standard)", "Bob"},
        {ModeItem::kIcq, "name \"Bob\"\n", {}, "Mode: ICQ (Instant Messenger Software)", "Bob"},
        // Uncoded glyphs are white in the game.
        {ModeItem::kQuake3Arena, "name \"Bob\"\n", {}, "Mode: Quake III: Arena", "^7B^7o^7b"},
        // QuakeWorld would show the code as glyphs: the games that read it are offered.
        {ModeItem::kQuakeWorld, "name \"^2Bob\"\n", quake3_family, "Mode: Quake III: Arena",
         "^2B^2o^2b"},
        {ModeItem::kQuakeWorld, "seta name \"Bob\"\n", quake3_family, "Mode: Quake III: Arena",
         "^7B^7o^7b"},
        {ModeItem::kQuake3Arena,
         "name \"4A\"u\n",
         {},
         std::string(InfoOf(ModeItem::kRivCtfVikingServerMod).mode_line),
         "4A"},
        // Only the games whose own colour a code is: OpenArena's orange, and the two that also
        // have a ninth colour; ioquake3 reads "^8" only as another black.
        {ModeItem::kQuakeWorld,
         "name \"^8Oa\"\n",
         {"OpenArena", "DarkPlaces (Xonotic)", "Enemy Territory: Legacy"},
         "Mode: OpenArena",
         "^8O^8a"},
        // One game reads it: no question.
        {ModeItem::kQuake3Arena, "name \"^x37CX\"\n", {}, "Mode: DarkPlaces (Xonotic)", "^x37CX"},
        {ModeItem::kOpenArena, "name \"^[a^Ob\"\n", {}, "Mode: Enemy Territory: Legacy", "^[a^Ob"},
        // "^H" is ET: Legacy's own dark green; ioquake3 reads it only as another black.
        {ModeItem::kIoquake3, "name \"^Ha\"\n", {}, "Mode: Enemy Territory: Legacy", "^Ha"},
        // The current mode reads it: it stays.
        {ModeItem::kEtLegacy, "name \"^1a^2b\"\n", {}, "Mode: Enemy Territory: Legacy", "^1a^2b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ReopenWorld world;
        ASSERT_TRUE(world.Ready());
        if (c.start != ModeItem::kQuake3Arena) {
            ASSERT_TRUE(world.modes.Choose(c.start));
        }
        if (c.start == ModeItem::kQuake3Arena) {
            world.modes.ChooseColor(3);  // yellow: a name without codes is still white
        }
        const QString path = world.PathOf(QStringLiteral("game.cfg"));
        ASSERT_TRUE(WriteBytes(path, QByteArray::fromStdString(c.file)));
        if (!c.asked.isEmpty()) {
            world.services.QueueItemNamed(c.asked.first());
        }
        ASSERT_TRUE(world.Open(path).has_value());
        if (c.asked.isEmpty()) {
            EXPECT_TRUE(world.services.item_requests.empty());
        } else {
            ASSERT_EQ(world.services.item_requests.size(), 1u);
            EXPECT_EQ(world.services.item_requests[0].items, c.asked);
        }
        EXPECT_EQ(world.modes.ModeLine(), c.mode_line);
        EXPECT_EQ(world.editor.RawSourceText(), c.raw);
    }

    // A cancelled pick changes nothing.
    ReopenWorld world;
    ASSERT_TRUE(world.Ready() && world.modes.Choose(ModeItem::kQuakeWorld));
    world.editor.ClickCell(65);
    const NameEditor::State before = world.editor.SaveState();
    const QString path = world.PathOf(QStringLiteral("coded.cfg"));
    ASSERT_TRUE(WriteBytes(path, "name \"^1Red\"\n"));
    world.services.QueueItemChoice(std::nullopt);
    EXPECT_FALSE(world.Open(path).has_value());
    EXPECT_TRUE(world.editor.SaveState() == before);
    EXPECT_EQ(world.modes.CurrentItem(), ModeItem::kQuakeWorld);
}

TEST_F(ReopenNameTest, CharactersWithoutAGlyphAndOverlongNamesAreReported) {
    const QString path = w.PathOf(QStringLiteral("long.cfg"));
    ASSERT_TRUE(WriteBytes(path, "seta name \"a_b:" + QByteArray(30, 'x') + "\"\n"));
    const std::optional<NameTyping::Outcome> outcome = w.Open(path);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->refused, 2);
    EXPECT_EQ(outcome->dropped, 7);
    EXPECT_EQ(w.services.MessageTexts(),
              (std::vector<QString>{
                  QStringLiteral("2 characters of the name have no glyph in this mode and "
                                 "were left out."),
                  QStringLiteral("The name is longer than 25 slots: the last 7 glyphs were "
                                 "left out.")}));
    EXPECT_EQ(w.editor.Slot(1).text, "^7a");
    EXPECT_EQ(w.editor.Slot(25).text, "^7x");
}

TEST_F(ReopenNameTest, FilesThatHoldNoNameChangeNothingAndSayWhy) {
    w.editor.ClickCell(65);
    const NameEditor::State before = w.editor.SaveState();
    const std::string mode_line = w.modes.ModeLine();

    const QString no_line = w.PathOf(QStringLiteral("plain.cfg"));
    ASSERT_TRUE(WriteBytes(no_line, "seta rate \"25000\"\r\nbind n \"name x\"\r\n"));
    const QString binary = w.PathOf(QStringLiteral("picture.cfg"));
    ASSERT_TRUE(WriteBytes(binary, QByteArray("name \"x\"\n\0\x01\x02", 12)));
    const QString huge = w.PathOf(QStringLiteral("huge.cfg"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(NameOpener::kMaxFileBytes + 1));
    }
    const QString folder = w.Dir();
    const QString missing = w.PathOf(QStringLiteral("missing.gwk"));

    struct Case {
        QString path;
        QString message_start;
    };
    std::vector<Case> cases = {
        {no_line, QStringLiteral("ERROR - \"%1\" holds no name line").arg(no_line)},
        {binary, QStringLiteral("ERROR - \"%1\" is not a text file").arg(binary)},
        {huge, QStringLiteral("ERROR - Could not open \"%1\": it is too large").arg(huge)},
        {folder, QStringLiteral("ERROR - Could not open \"%1\": ").arg(folder)},
        {missing,
         QStringLiteral("ERROR - Could not open \"%1\": there is no such file.").arg(missing)},
    };
#ifndef _WIN32
    const QString fifo = w.PathOf(QStringLiteral("pipe.cfg"));
    ASSERT_TRUE(testing::MakeFifo(fifo));
    cases.push_back({fifo, QStringLiteral("ERROR - Could not open \"%1\": ").arg(fifo)});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        w.services.messages.clear();
        EXPECT_FALSE(w.Open(c.path).has_value());
        ASSERT_EQ(w.services.messages.size(), 1u);
        EXPECT_TRUE(w.services.messages[0].text.startsWith(c.message_start))
            << w.services.messages[0].text.toStdString();
        EXPECT_TRUE(w.editor.SaveState() == before);
        EXPECT_EQ(w.modes.ModeLine(), mode_line);
    }
}

TEST_F(ReopenNameTest, OpenNameAsksForANameFileOrConfig) {
    EXPECT_FALSE(w.opener.OpenName().has_value());  // cancelled
    ASSERT_EQ(w.services.file_requests.size(), 1u);
    const FileDialogRequest& r = w.services.file_requests[0];
    EXPECT_EQ(r.kind, FileDialogKind::kOpen);
    EXPECT_EQ(r.title, "Open Name");
    ASSERT_FALSE(r.filters.empty());
    EXPECT_EQ(r.filters[0].Patterns(), QStringList({"*.gwk", "*.cfg"}));
    EXPECT_TRUE(r.file_must_exist);
    EXPECT_TRUE(w.services.messages.empty());

    const QString path = w.PathOf(QStringLiteral("n.gwk"));
    ASSERT_TRUE(WriteBytes(path, "\r\nname \"^2Z\" //GWK G2 v4.26 // GWK G2 v4.26\r\n"));
    w.services.QueueFile(path);
    ASSERT_TRUE(w.opener.OpenName().has_value());
    EXPECT_EQ(w.editor.RawSourceText(), "^2Z");
    // The file is only read.
    EXPECT_EQ(ReadBytes(path), "\r\nname \"^2Z\" //GWK G2 v4.26 // GWK G2 v4.26\r\n");
}

}  // namespace
}  // namespace glyphwick
