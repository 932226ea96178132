// Every game's line for the current name, its byte limits and its name check; the copies,
// with the ezQuake form offered for a QuakeWorld name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/NameRules.h"
#include "names/NameCodec.h"
#include "output/EveryGame.h"
#include "output/OutputWorld.h"

namespace glyphwick {
namespace {

// The result refers into rows, so the caller must keep that vector alive and unchanged while it
// uses the row.
const GameRow& RowOf(const std::vector<GameRow>& rows, ModeItem item) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const GameRow& r) { return r.item == item; });
    EXPECT_NE(row, rows.end());
    return *row;
}

std::vector<GameRow> Rows(ModeItem current, const std::string& raw) {
    std::vector<GameRow> rows;
    FillEveryGame(NameCodec::Of(current), raw, rows);
    return rows;
}

TEST(EveryGameTest, EachGameHasOneRowAndItsOwnModeWritesTheNameAsItIs) {
    const std::vector<GameRow> rows = Rows(ModeItem::kDarkPlaces, "^x37Ca^1b");
    // The two modes ruled out in the loop below get no row of their own, so the count is of games
    // and not of mode items.
    ASSERT_EQ(rows.size(), 13U);
    for (const GameRow& row : rows) {
        EXPECT_NE(row.item, ModeItem::kQuakeWorldMod);
        EXPECT_NE(row.item, ModeItem::kHexen2Mod);
        // The line is rebuilt from the row's translated name, so a row whose line and name have
        // come apart fails here.
        EXPECT_EQ(row.command_line, NameCodec::Of(row.item).CommandLine(row.name.raw));
    }
    EXPECT_EQ(RowOf(rows, ModeItem::kDarkPlaces).command_line, "name \"^x37Ca^1b\" //GWK G2 v4.26");
    // Quake III has no "^xRGB", so the first glyph takes its nearest code, ^4, while ^1 stays as
    // written. ICQ has neither colours nor a name command, so just the glyphs are left.
    EXPECT_EQ(RowOf(rows, ModeItem::kQuake3Arena).command_line, "name \"^4a^1b\" //GWK G2 v4.26");
    EXPECT_EQ(RowOf(rows, ModeItem::kIcq).command_line, "ab");
    // Both glyphs land in the brown half, 0x80 above the plain letter: 'a' is 0x61 and becomes E1,
    // 'b' is 0x62 and becomes E2. The u after the quote marks the name as hexadecimal.
    EXPECT_EQ(RowOf(rows, ModeItem::kRivCtfVikingServerMod).command_line,
              "name \"E1E2\"u //GWK G2 v4.26");
    // Only the QuakeWorld row has a form to type, and it is that row's name.
    for (const GameRow& row : rows) {
        EXPECT_EQ(row.typeable.has_value(), row.item == ModeItem::kQuakeWorld);
    }
    // The same two brown glyphs, bytes 0xE1 and 0xE2, in typed form: the first as $xE1, the second
    // as ^b.
    EXPECT_EQ(*RowOf(rows, ModeItem::kQuakeWorld).typeable, "name \"$xE1^b\"");
}

TEST(EveryGameTest, LimitsComeFromTheRulesShortestFirst) {
    struct LimitCase {
        ModeItem item;
        std::vector<NameLimit> limits;
    };
    // The lists are compared in order, so engines with equal limits need a fixed order as well:
    // kQuakeWorld comes before kMvdsv, both with 31.
    const std::vector<LimitCase> cases = {
        {ModeItem::kQuakeWorld,
         {{Engine::kNetQuake, 15},
          {Engine::kQuakeWorld, 31},
          {Engine::kMvdsv, 31},
          {Engine::kDarkPlaces, 127}}},
        {ModeItem::kQuake3Arena,
         {{Engine::kQuake3Arena, 35}, {Engine::kIoquake3, 35}, {Engine::kOpenArena, 35}}},
        {ModeItem::kDarkPlaces, {{Engine::kDarkPlaces, 127}}},
        {ModeItem::kEtLegacy, {{Engine::kEtLegacy, 35}}},
        {ModeItem::kHexen2, {{Engine::kHexen2, 15}}},
        {ModeItem::kIcq, {}},  // no engine, no limit known
    };
    const std::vector<GameRow> rows = Rows(ModeItem::kQuakeWorld, "name");
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        EXPECT_EQ(RowOf(rows, c.item).limits, c.limits);
    }
}

TEST(EveryGameTest, EachRowIsCheckedAsItsGameWritesIt) {
    // Twelve glyphs: 12 bytes in QuakeWorld, 36 once Quake III gives each its colour code.
    const std::vector<GameRow> rows = Rows(ModeItem::kQuakeWorld, "abcdefghijkl");
    // 12 bytes fit even the shortest QuakeWorld limit, 15.
    const GameRow& quakeworld = RowOf(rows, ModeItem::kQuakeWorld);
    EXPECT_FALSE(quakeworld.TooLong());
    EXPECT_TRUE(quakeworld.check.Clean());
    const GameRow& quake3 = RowOf(rows, ModeItem::kQuake3Arena);
    // Each glyph is written as three bytes, such as "^7a", so twelve make 36, one more than the 35
    // this mode allows.
    EXPECT_EQ(quake3.name.raw.size(), 36U);
    EXPECT_TRUE(quake3.TooLong());
    const auto cut =
        std::find_if(quake3.check.Findings().begin(), quake3.check.Findings().end(),
                     [](const NameFinding& f) { return f.effect == NameEffect::kCut; });
    ASSERT_NE(cut, quake3.check.Findings().end());
    // Bit n stands for glyph n counted from 1, so bit 0 is not the first glyph. 35 bytes hold
    // eleven whole glyphs (33 bytes) and the colour code of the twelfth, whose letter is lost.
    EXPECT_EQ(cut->glyphs, 1U << 12) << "the twelfth glyph of the Quake III name is cut";

    // A DarkPlaces name with a '$' is clean there (the line doubles it) but not in ezQuake.
    const std::vector<GameRow> dollar = Rows(ModeItem::kDarkPlaces, "^1a^7$b");
    EXPECT_TRUE(RowOf(dollar, ModeItem::kDarkPlaces).check.Clean());
    EXPECT_FALSE(RowOf(dollar, ModeItem::kQuakeWorld).check.Clean());
}

// The fake services gather clipboard texts and requests as they come, so each test starts with a
// world of its own and can compare the whole lists.
class EveryGameCopyTest : public ::testing::Test {
  protected:
    testing::OutputWorld w;
};

TEST_F(EveryGameCopyTest, AQuakeWorldNameIsOfferedInTheFormToTypeToo) {
    w.Enter(ModeItem::kQuakeWorld);
    w.Place({255, 'a', 0x12});  // a brown space (byte 0xA0), a plain 'a', a gold 0
    const QString saved = QStringLiteral("name \"\u00A0a\u0012\" //GWK G2 v4.26");
    const QString typed = QStringLiteral("name \"$xA0a$0\"");

    // Answers are queued before the copy that asks for them. Item 1 is the form to type and item 0
    // the line as saved, hence typed comes before saved in the clipboard list.
    w.services.QueueItemChoice(1);
    w.commands->CopyCommandLine();
    w.services.QueueItemChoice(0);
    w.commands->CopyCommandLine();
    w.services.QueueItemChoice(std::nullopt);  // cancelled: nothing copied
    w.commands->CopyCommandLine();
    EXPECT_EQ(w.services.clipboard, std::vector<QString>({typed, saved}));
    // The cancelled copy still asked its question, so there are three requests for two clipboard
    // texts.
    ASSERT_EQ(w.services.item_requests.size(), 3U);
    EXPECT_EQ(w.services.item_requests[0].default_item, 0) << "the line as saved by default";
    EXPECT_TRUE(w.services.item_requests[0].items[1].endsWith(typed));
}

// Two reasons for not asking: "ab" reads the same when typed, so there is nothing to choose, and
// Quake II has no typed form even though its name holds a brown space.
TEST_F(EveryGameCopyTest, NamesThatNeedNoEscapesAndOtherModesCopyAtOnce) {
    w.Enter(ModeItem::kQuakeWorld);
    w.Place({'a', 'b'});
    w.commands->CopyCommandLine();
    w.Enter(ModeItem::kQuake2);
    w.Place({255, 'a'});
    w.commands->CopyCommandLine();
    EXPECT_TRUE(w.services.item_requests.empty());
    EXPECT_EQ(w.services.clipboard,
              std::vector<QString>({QStringLiteral("name \"ab\" //GWK G2 v4.26"),
                                    QStringLiteral("name \"\u00A0a\" //GWK G2 v4.26")}));
}

TEST_F(EveryGameCopyTest, ARowIsCopiedWithTheSameOffer) {
    std::vector<GameRow> rows;
    // For QuakeWorld the red 'a' becomes the brown 0xE1 and the white 'b' stays plain, which is
    // why the typed form is "$xE1b".
    FillEveryGame(NameCodec::Of(ModeItem::kDarkPlaces), "^1a^7b", rows);
    const GameRow& quakeworld = RowOf(rows, ModeItem::kQuakeWorld);
    const GameRow& quake3 = RowOf(rows, ModeItem::kQuake3Arena);
    // One answer is enough, since the Quake III row must be copied without a question. The test
    // enters no mode: the offer follows the codec passed in.
    w.services.QueueItemChoice(1);
    w.commands->CopyCommand(NameCodec::Of(quakeworld.item), quakeworld.command_line,
                            quakeworld.name.raw);
    w.commands->CopyCommand(NameCodec::Of(quake3.item), quake3.command_line, quake3.name.raw);
    EXPECT_EQ(w.services.clipboard,
              std::vector<QString>({QStringLiteral("name \"$xE1b\""),
                                    QStringLiteral("name \"^1a^7b\" //GWK G2 v4.26")}));
    EXPECT_EQ(w.services.item_requests.size(), 1U);
}

}  // namespace
}  // namespace glyphwick
