#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QTest>

#include "window/OutputBox.h"
#include "window/WindowFixture.h"

namespace glyphwick::testing {
namespace {

class CurrentGamesWindowTest : public WindowFixture {
  protected:
    std::string RawBox() const { return Find<OutputBox>(QStringLiteral("Text2"))->Bytes(); }
    std::string CommandBox() const { return Find<OutputBox>(QStringLiteral("Text3"))->Bytes(); }
    QListWidget* Colours() const { return Find<QListWidget>(QStringLiteral("List1")); }
    void ClickRow(int row) {
        QListWidget* list = Colours();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

// The colour list follows the game: each game's colours with a swatch, the picker row in the
// DarkPlaces mode, and back to the eight Quake III Arena names without swatches.
TEST_F(CurrentGamesWindowTest, TheColourListShowsTheGamesColoursWithSwatches) {
    struct Case {
        const char* action;
        int rows;
        const char* last;
        bool swatches;
    };
    const Case cases[] = {
        {"ETLegacy", 32, "Light yellow", true},
        {"OpenArena", 9, "Orange", true},
        {"DarkPlaces", 11, "Other colour\u2026", true},
        {"Q3A", 8, "Cyan", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Action(QString::fromLatin1(c.action))->trigger();
        QListWidget* list = Colours();
        ASSERT_EQ(list->count(), c.rows);
        EXPECT_EQ(list->item(c.rows - 1)->text(), QString::fromUtf8(c.last));
        EXPECT_EQ(!list->item(0)->icon().isNull(), c.swatches);
        EXPECT_TRUE(list->isEnabled());
    }
}

// A click on the picker row asks for a colour; the code of the nearest of the 4096 colours is
// then placed with each glyph and listed as a row of its own. The boxes show the name as the
// game will, the command line the form DarkPlaces reads back to it.
TEST_F(CurrentGamesWindowTest, DarkPlacesPickerAndEscapesReachTheBoxes) {
    Action(QStringLiteral("DarkPlaces"))->trigger();
    services_.QueueColour(0x3366CC);
    ClickRow(10);
    ASSERT_EQ(services_.colour_requests.size(), 1u);
    EXPECT_EQ(editor_.Mode().color_code, "^x36C");
    ASSERT_EQ(Colours()->count(), 12);
    EXPECT_EQ(Colours()->item(11)->text(), QStringLiteral("^x36C"));
    ClickCell('$');
    ClickCell('\\');
    EXPECT_EQ(RawBox(), "^x36C$^x36C\\");
    EXPECT_EQ(CommandBox(), "name \"^x36C$$^x36C\\\\\" //GWK G2 v4.26");
}

}  // namespace
}  // namespace glyphwick::testing
