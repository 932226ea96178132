#include <QLabel>

#include "WindowFixture.h"
#include "editor/CharsetBitmap.h"
#include "window/CharacterMap.h"
#include "window/MenuStrip.h"
#include "window/PixelView.h"

namespace glyphwick::testing {
namespace {

class HoverTest : public WindowFixture {
  protected:
    QString CharNumber() const { return Find<QLabel>(QStringLiteral("Label3"))->text(); }
    const CharacterMap* Map() const { return Find<CharacterMap>(QStringLiteral("CharMapBG")); }
    const MenuStrip* Strip() const { return Find<MenuStrip>(QStringLiteral("Picture7")); }
    PixelView* View(const char* name) const { return Find<PixelView>(QString::fromLatin1(name)); }
    void HoverCell(int n) { MoveTo(Map(), CharacterMap::CellRect(n).center()); }
};

TEST_F(HoverTest, HoveringACellShowsItsNumberFrameAndGlyphAtOneAndTwoToOne) {
    struct Case {
        int cell;
        QPoint origin;
    };
    const Case cases[] = {{0, {0, 0}}, {15, {240, 0}}, {16, {0, 16}}, {255, {240, 240}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        HoverCell(c.cell);
        EXPECT_EQ(CharNumber(), QStringLiteral("Char Number: %1").arg(c.cell + 1));
        EXPECT_TRUE(Map()->HoverFrameVisible());
        EXPECT_EQ(Map()->HoverFrameRect(), QRect(c.origin, QSize(17, 17)));
        const QImage glyph = editor_.Mode().charset.Glyph(c.origin);
        EXPECT_EQ(View("RegViewChar")->Image(), glyph);

        // As seen: the glyph in the corner of the black 17-pixel box, and each pixel of it
        // as a 2 x 2 block in the enlarged view.
        const QImage regular = View("RegViewChar")->grab().toImage();
        const QImage enlarged = View("Picture2")->grab().toImage();
        ASSERT_EQ(regular.size(), QSize(17, 17));
        ASSERT_EQ(enlarged.size(), QSize(33, 33));
        EXPECT_EQ(regular.pixel(16, 16), qRgb(0, 0, 0));
        EXPECT_EQ(enlarged.pixel(32, 32), qRgb(0, 0, 0));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                ASSERT_EQ(regular.pixel(x, y), glyph.pixel(x, y)) << x << "," << y;
                for (int d = 0; d < 4; ++d) {
                    ASSERT_EQ(enlarged.pixel(2 * x + d % 2, 2 * y + d / 2), glyph.pixel(x, y))
                        << x << "," << y;
                }
            }
        }
    }
}

TEST_F(HoverTest, HoveringChangesNothingAClickUses) {
    ClickCell(65);
    const NameEditor::State before = editor_.SaveState();
    HoverCell(100);
    HoverCell(7);
    EXPECT_TRUE(editor_.SaveState() == before);
}

TEST_F(HoverTest, TheBackgroundAndTheTwoFramesClearTheHoverButOtherRegionsDoNot) {
    struct Case {
        const char* control;
        QPoint point;  // in the control's pixels
        bool clears;
    };
    const Case cases[] = {
        {"Form1", {3, 200}, true},      // the window's left margin
        {"Form1", {437, 200}, true},    // its right margin
        {"Form1", {200, 440}, true},    // between the mode line and the name check
        {"Form1", {200, 466}, true},    // below the name check
        {"Picture7", {300, 12}, true},  // the strip right of its items
        {"Picture7", {212, 12}, true},  // between Notepad and Help
        {"Frame2", {3, 100}, true},     // the Character Map frame's border band
        {"Frame2", {100, 5}, true},     // its caption band
        {"Frame2", {100, 279}, true},   // below the map
        {"Frame3", {3, 100}, true},     // the Tool bar frame's border band
        {"Frame3", {70, 5}, true},
        {"CharMapBG", {258, 258}, false},  // the map's box beyond the last cells
        {"Picture1", {60, 3}, false},      // the tool bar's black panel
        {"Frame4", {60, 30}, false},       // the CharView frame on that panel
        {"List1", {20, 10}, false},
        {"Frame1", {3, 20}, false},     // the preview frame's band
        {"Picture3", {200, 5}, false},  // the preview
        {"Frame7", {3, 20}, false},     // the Source frame
        {"Text2", {50, 8}, false},
        {"Text4", {100, 8}, false},  // the mode line
        {"NameCheck", {100, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.control << " " << c.point.x() << "," << c.point.y());
        HoverCell(37);
        MoveTo(Strip(), MenuStrip::HotspotRect(1).center());
        ASSERT_TRUE(Strip()->HoverFrameVisible());
        ASSERT_EQ(CharNumber(), "Char Number: 38");
        const QWidget* control = c.control == std::string("Form1")
                                     ? window_.get()
                                     : Find(QString::fromLatin1(c.control));
        MoveTo(control, c.point);
        if (c.clears) {
            EXPECT_EQ(CharNumber(), "Char Number:");
            EXPECT_FALSE(Map()->HoverFrameVisible());
            EXPECT_FALSE(Strip()->HoverFrameVisible());
            EXPECT_TRUE(View("RegViewChar")->Image().isNull());
            EXPECT_TRUE(View("Picture2")->Image().isNull());
        } else {
            EXPECT_EQ(CharNumber(), "Char Number: 38");
            EXPECT_TRUE(Map()->HoverFrameVisible());
            EXPECT_TRUE(Strip()->HoverFrameVisible());
            EXPECT_FALSE(View("RegViewChar")->Image().isNull());
        }
    }
}

TEST_F(HoverTest, TheMenuFrameFollowsTheItemsAndLeavesOverTheBareStrip) {
    // On screen: File, Game, Notepad, Help, their hotspots' left edges at 120, 1200, 2280 and
    // 3360 twips.
    const std::pair<int, int> items[] = {{0, 8}, {1, 80}, {3, 152}, {2, 224}};
    for (const auto& [item, left] : items) {
        SCOPED_TRACE(item);
        MoveTo(Strip(), MenuStrip::HotspotRect(item).center());
        ASSERT_TRUE(Strip()->HoverFrameVisible());
        // Only the left edge follows the item; top 36 and 732 x 216 twips stay.
        EXPECT_EQ(Strip()->HoverFrameRect(), QRect(left, 2, 49, 15));
        MoveTo(Strip(), QPoint(MenuStrip::HotspotRect(item).right() + 3, 12));
        EXPECT_FALSE(Strip()->HoverFrameVisible());
    }
    // A caption belongs to its item.
    MoveTo(Strip(), MenuStrip::CaptionRect(3).center());
    EXPECT_EQ(Strip()->HoverFrameRect().left(), MenuStrip::HotspotRect(3).left());
}

}  // namespace
}  // namespace glyphwick::testing
