#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "WindowFixture.h"
#include "editor/NameEditor.h"
#include "support/TestCharsets.h"
#include "window/CharacterMap.h"

// Run with QT_SCALE_FACTOR (CTest runs it at 1.25, 1.5, 1.75 and 2): the window as the screen
// shows it, every glyph pixel the same whole number of device pixels.
namespace glyphwick::testing {
namespace {

// A pixel of the charset: its red is the charset's tag, which no other colour of the map,
// the views or the preview has (black, white, yellow, the marks' red and orange).
bool IsArt(QRgb pixel, int tag) {
    return qRed(pixel) == tag && pixel != qRgb(0, 0, 0);
}

struct Blocks {
    std::map<int, int> run_lengths;  // length of a run of one colour -> how many
    int lines_with_art = 0;
    int most_runs_in_a_line = 0;
};

// Runs of one art colour along the rows (or the columns) of area.
Blocks RunsIn(const QImage& shown, const QRect& area, bool along_rows, int tag) {
    Blocks blocks;
    const int lines = along_rows ? area.height() : area.width();
    const int length = along_rows ? area.width() : area.height();
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) {
            return along_rows ? shown.pixel(area.left() + i, area.top() + line)
                              : shown.pixel(area.left() + line, area.top() + i);
        };
        int runs = 0;
        for (int i = 0; i < length;) {
            const QRgb colour = at(i);
            int end = i + 1;
            while (end < length && at(end) == colour) {
                ++end;
            }
            if (IsArt(colour, tag)) {
                ++blocks.run_lengths[end - i];
                ++runs;
            }
            i = end;
        }
        blocks.lines_with_art += runs > 0 ? 1 : 0;
        blocks.most_runs_in_a_line = std::max(blocks.most_runs_in_a_line, runs);
    }
    return blocks;
}

// The lengths of the runs found; one length for pixels of equal size.
std::vector<int> Lengths(const Blocks& blocks) {
    std::vector<int> lengths;
    for (const auto& [length, count] : blocks.run_lengths) {
        lengths.push_back(length);
    }
    return lengths;
}

class ScaledWindowTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ratio_ = window_->devicePixelRatioF();
        tag_ = TagOf(editor_.Mode().charset.Surface());
    }

    QImage Shown() const { return window_->grab().toImage(); }

    // The device pixels wholly inside a control in the window's picture.
    QRect DeviceBox(const QString& name) const {
        const QWidget* widget = Find(name);
        const QRectF box(QPointF(widget->mapTo(window_.get(), QPoint(0, 0))) * ratio_,
                         QSizeF(widget->size()) * ratio_);
        const QPoint top_left(static_cast<int>(std::ceil(box.left())),
                              static_cast<int>(std::ceil(box.top())));
        const QPoint bottom_right(static_cast<int>(std::floor(box.right())) - 1,
                                  static_cast<int>(std::floor(box.bottom())) - 1);
        return {top_left, bottom_right};
    }

    // Every art pixel of the control a square of `pixels` device pixels, and `columns` x
    // `rows` of them shown.
    void ExpectEvenPixels(const QImage& shown, const QString& name, int pixels, int columns,
                          int rows) {
        SCOPED_TRACE(name.toStdString());
        const QRect area = DeviceBox(name);
        const Blocks across = RunsIn(shown, area, true, tag_);
        const Blocks down = RunsIn(shown, area, false, tag_);
        EXPECT_EQ(Lengths(across), std::vector<int>{pixels}) << "along the rows";
        EXPECT_EQ(Lengths(down), std::vector<int>{pixels}) << "down the columns";
        EXPECT_EQ(across.most_runs_in_a_line, columns);
        EXPECT_EQ(across.lines_with_art, rows * pixels);
        EXPECT_EQ(down.most_runs_in_a_line, rows);
        EXPECT_EQ(down.lines_with_art, columns * pixels);
    }

    // The window point at the middle of the device pixel block showing the top-left pixel of
    // cell n's glyph inside the control, found by its colour.
    std::optional<QPoint> WherePixelShows(const QImage& shown, const QString& name, int cell,
                                          QPoint inside_device) const {
        const QRect area = DeviceBox(name);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (IsArt(pixel, tag_) && qGreen(pixel) == cell && qBlue(pixel) == 0) {
                    return (QPointF(x + inside_device.x(), y + inside_device.y()) / ratio_)
                        .toPoint();
                }
            }
        }
        return std::nullopt;
    }

    void ClickInWindow(QPoint point) {
        QTest::mouseMove(window_->windowHandle(), point);
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    int Whole(double scale) const { return static_cast<int>(std::floor(scale * ratio_ + 1e-6)); }

    qreal ratio_ = 1;
    int tag_ = 0;
};

TEST_F(ScaledWindowTest, TheMapShowsEveryCharsetPixelAsAnEqualSquare) {
    window_->ClearHover();
    ExpectEvenPixels(Shown(), QStringLiteral("CharMapBG"), Whole(1), 256, 256);
}

TEST_F(ScaledWindowTest, TheGlyphViewsShowEveryPixelAsAnEqualSquare) {
    window_->HoverCell(0x47);
    const QImage shown = Shown();
    ExpectEvenPixels(shown, QStringLiteral("RegViewChar"), Whole(1), 16, 16);
    ExpectEvenPixels(shown, QStringLiteral("Picture2"), Whole(2), 16, 16);
}

TEST_F(ScaledWindowTest, ThePreviewShowsEveryGlyphPixelAsAnEqualSquare) {
    for (int cell = 1; cell <= 25; ++cell) {
        editor_.ClickCell(cell);
    }
    window_->Refresh();
    // 25 glyphs side by side, each 16 pixels wide with its 17th column covered by the next.
    ExpectEvenPixels(Shown(), QStringLiteral("Picture3"), Whole(1), 25 * 16, 16);
}

TEST_F(ScaledWindowTest, ClicksReachTheCellsAndSlotsWhereTheyAreDrawn) {
    const int middle = 8 * Whole(1);
    for (const int cell : {0, 17, 100, 255}) {
        SCOPED_TRACE(cell);
        // The hover frame of the last click would cover the corner looked for.
        window_->ClearHover();
        const std::optional<QPoint> at =
            WherePixelShows(Shown(), QStringLiteral("CharMapBG"), cell, QPoint(middle, middle));
        ASSERT_TRUE(at.has_value());
        editor_.SelectSlot(1);
        window_->Refresh();
        ClickInWindow(*at);
        EXPECT_EQ(CellShownIn(1), cell);
    }

    editor_.SelectSlot(1);
    for (int cell = 1; cell <= 25; ++cell) {
        editor_.ClickCell(cell);  // slot k shows cell k
    }
    window_->Refresh();
    const QImage shown = Shown();
    for (const int slot : {1, 2, 13, 25}) {
        SCOPED_TRACE(slot);
        // The selector lies under the glyph box: strip rows 16 to 24.
        const std::optional<QPoint> at =
            WherePixelShows(shown, QStringLiteral("Picture3"), slot, QPoint(middle, 20 * Whole(1)));
        ASSERT_TRUE(at.has_value());
        ClickInWindow(*at);
        EXPECT_EQ(editor_.SlotCursor(), slot);
    }
}

}  // namespace
}  // namespace glyphwick::testing
