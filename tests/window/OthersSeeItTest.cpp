#include <QAction>

#include "WindowFixture.h"
#include "editor/PreviewStrip.h"
#include "window/NamePreview.h"

namespace glyphwick::testing {
namespace {

class OthersSeeItTest : public WindowFixture {
  protected:
    QAction* Switch() const {
        return window_->findChild<QAction*>(QStringLiteral("AsOthersSeeIt"));
    }
    // The cell whose glyph the preview strip draws in slot k (the test charsets carry it in
    // green at the glyph's corner), -1 for an empty box.
    int CellInPreview(int slot) const {
        const QImage strip = Find<NamePreview>(QStringLiteral("Picture3"))->Strip();
        const QRgb corner = strip.pixel(PreviewStrip::GlyphBoxRect(slot).topLeft());
        return qRgb(0, 0, 0) == (corner | 0xFF000000u) ? -1 : qGreen(corner);
    }
};

// The switch draws the name after its way to the other players, and back.
TEST_F(OthersSeeItTest, TheSwitchShowsWhatTheServerPassesOn) {
    struct Case {
        const char* what;
        const char* mode;
        std::vector<int> cells;
        // The cells the preview shows with the switch on (-1: an empty box).
        std::vector<int> seen;
    };
    const Case cases[] = {
        // ioquake3's client sends '%' and every byte above 127 as '.'.
        {"Quake III: dots", "Q3A", {'5', '%', 0xE9, 'x'}, {'5', '.', '.', 'x'}},
        // mvdsv drops the spaces with bit 7 at the start.
        {"QuakeWorld: leading spaces", "QuakeWorld", {0xA0, 'a', 'b'}, {'a', 'b', -1}},
        // mvdsv turns away a name holding "&c": nothing is shown.
        {"QuakeWorld: refused", "QuakeWorld", {'&', 'c', 'x'}, {-1, -1, -1}},
    };
    NamePreview* preview = Find<NamePreview>(QStringLiteral("Picture3"));
    QAction* others = Switch();
    ASSERT_NE(others, nullptr);
    ASSERT_TRUE(others->isCheckable());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Action(QString::fromLatin1(c.mode))->trigger();
        Action(QStringLiteral("NewName"))->trigger();
        for (const int cell : c.cells) {
            ClickCell(cell);
        }
        ASSERT_TRUE(others->isEnabled());
        ASSERT_FALSE(others->isChecked());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_EQ(CellInPreview(static_cast<int>(i) + 1), c.cells[i]) << "slot " << i + 1;
        }
        // Keyboard: the shortcut turns it on and off.
        Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(others->isChecked());
        EXPECT_TRUE(preview->ShowsOtherSlots());
        for (std::size_t i = 0; i < c.seen.size(); ++i) {
            EXPECT_EQ(CellInPreview(static_cast<int>(i) + 1), c.seen[i]) << "slot " << i + 1;
        }
        Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(others->isChecked());
        EXPECT_FALSE(preview->ShowsOtherSlots());
        EXPECT_EQ(CellInPreview(1), c.cells[0]);
    }
}

TEST_F(OthersSeeItTest, AModeWithoutAModelOfItsServerHasNoSwitch) {
    Action(QStringLiteral("Quake2"))->trigger();
    ClickCell('a');
    ASSERT_NE(Switch(), nullptr);
    EXPECT_FALSE(Switch()->isEnabled());
    EXPECT_FALSE(Find<NamePreview>(QStringLiteral("Picture3"))->ShowsOtherSlots());
}

}  // namespace
}  // namespace glyphwick::testing
