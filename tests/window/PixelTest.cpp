#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "editor/NameEditor.h"
#include "editor/PreviewStrip.h"
#include "editor/Twips.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"
#include "window/CharacterMap.h"
#include "window/NamePreview.h"
#include "window/PixelArt.h"

namespace glyphwick::testing {
namespace {

TEST(TwipsTest, RoundToTheNearestPixelEdgeByEdge) {
    struct Case {
        int twips;
        int pixels;
    };
    const Case cases[] = {{0, 0},      {7, 0},      {8, 1},      {15, 1},     {132, 9},
                          {240, 16},   {252, 17},   {372, 25},   {3852, 257}, {3900, 260},
                          {6132, 409}, {6612, 441}, {6708, 447}, {-8, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
    }
    // Boxes that overlap by 12 twips overlap by one pixel, wherever they sit.
    for (int n = 0; n < 25; ++n) {
        const QRect box = TwipRect(240 * n, 240, 252, 132);
        EXPECT_EQ(box, QRect(16 * n, 16, 17, 9)) << n;
    }
    // A size depends on where the box sits, so boxes that touch in twips touch in pixels.
    EXPECT_EQ(TwipRect(1680, 180, 4092, 288), QRect(112, 12, 273, 19));
    EXPECT_EQ(TwipRect(0, 0, 22, 15).width(), 1);
    EXPECT_EQ(TwipRect(4, 0, 22, 15).width(), 2);
    EXPECT_EQ(TwipRect(100, 0, 50, 10).left(), TwipRect(0, 0, 100, 10).right() + 1);
}

class PreviewStripTest : public ::testing::Test {
  protected:
    void SetUp() override {
        editor_.Mode().charset = *CharsetBitmap::FromImage(MakeCharset(9));
        editor_.Mode().game_kind = GameKind::kOther;
    }
    FakeServices services_;
    NameEditor editor_{services_};
};

TEST_F(PreviewStripTest, DrawsGlyphsSelectorsAndMarkerLaterOnesOnTop) {
    const QColor selector(10, 20, 30);
    for (int cell = 1; cell <= 25; ++cell) {
        editor_.ClickCell(cell);  // slot k shows cell k
    }
    const QImage strip = PreviewStrip::Render(editor_, selector);
    ASSERT_EQ(strip.size(), QSize(409, 26));
    for (int slot = 1; slot <= 25; ++slot) {
        SCOPED_TRACE(slot);
        const int left = 16 * (slot - 1);
        // Every column of every glyph is visible: slot k + 1 covers the blank 17th column
        // of slot k, not the other way round.
        EXPECT_EQ(qGreen(strip.pixel(left, 0)), slot);
        EXPECT_EQ(qGreen(strip.pixel(left + 15, 15)), slot);
        EXPECT_EQ(strip.pixel(left, 16), selector.rgb());  // the selectors' row lies on top
    }
    EXPECT_EQ(strip.pixel(20, 25), qRgb(0, 0, 0));  // below the selectors
    EXPECT_EQ(strip.pixel(405, 5), qRgb(0, 0, 0));  // right of the last glyph box

    // The marker over slot 3's selector, its last column over slot 4's first.
    editor_.SelectSlot(3);
    const QImage marked = PreviewStrip::Render(editor_, selector);
    EXPECT_EQ(marked.pixel(32, 16), qRgb(255, 255, 0));
    EXPECT_EQ(marked.pixel(48, 24), qRgb(255, 255, 0));
    EXPECT_EQ(marked.pixel(49, 20), selector.rgb());
    EXPECT_EQ(marked.pixel(31, 20), selector.rgb());
    EXPECT_EQ(marked.pixel(40, 15), strip.pixel(40, 15));  // the glyph above is untouched
}

TEST_F(PreviewStripTest, BlankSlotsAreBlackAndTheMarkerPastTheEndIsClipped) {
    for (int i = 0; i < 25; ++i) {
        editor_.ClickCell(0);
    }
    editor_.DeleteCharacter();  // slot 25
    ASSERT_EQ(editor_.SlotCursor(), 26);
    const QImage strip = PreviewStrip::Render(editor_, Qt::white);
    EXPECT_EQ(strip.pixel(384 + 5, 5), qRgb(0, 0, 0));
    // 6000 twips: from pixel 400 to the strip's end.
    EXPECT_EQ(strip.pixel(400, 20), qRgb(255, 255, 0));
    EXPECT_EQ(strip.pixel(408, 20), qRgb(255, 255, 0));
    EXPECT_EQ(strip.pixel(399, 20), qRgb(255, 255, 255));
}

TEST(PreviewStripGeometryTest, SelectorAtFollowsTheStacking) {
    struct Case {
        QPoint point;
        int marker_left_twips;
        int slot;
    };
    const Case cases[] = {
        {{0, 16}, 960, 1},  {{16, 20}, 960, 2},   {{64, 20}, 960, 0},    {{80, 20}, 960, 0},
        {{81, 20}, 960, 6}, {{400, 24}, 0, 25},   {{401, 20}, 0, 0},     {{10, 15}, 960, 0},
        {{10, 25}, 960, 0}, {{400, 20}, 6000, 0}, {{399, 20}, 6000, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviewStrip::SelectorAt(c.point, c.marker_left_twips), c.slot)
            << c.point.x() << "," << c.point.y() << " marker " << c.marker_left_twips;
    }
}

// At a fractional scale the art is filtered to its exact size: a result pixel takes each
// picture pixel by the share of its area that pixel covers, black beyond the picture.
TEST(PixelArtTest, FilterWeighsEachPixelByTheAreaItCovers) {
    const auto grey = [](int v) { return qRgb(v, v, v); };
    struct Case {
        const char* what;
        std::vector<int> row;  // one row of grey levels
        double factor;
        double offset;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // 125 %: the second result pixel is a quarter 200 and three quarters 0; the last
        // reaches beyond the picture.
        {"125 %", {200, 0, 100}, 1.25, 0, {200, 50, 50, 75}},
        // Half a result pixel in: the first is half black.
        {"150 % from half a pixel", {90, 30}, 1.5, 0.5, {45, 90, 30, 15}},
        {"a whole factor keeps the pixels", {10, 20}, 2, 0, {10, 10, 20, 20}},
        // Below 100 % every result pixel is the mean of those it covers.
        {"50 %", {100, 50, 30, 10}, 0.5, 0, {75, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two equal rows, so that the row across is all picture at 50 % too.
        QImage row(static_cast<int>(c.row.size()), 2, QImage::Format_RGB32);
        for (int x = 0; x < row.width(); ++x) {
            row.setPixel(x, 0, grey(c.row[static_cast<std::size_t>(x)]));
            row.setPixel(x, 1, grey(c.row[static_cast<std::size_t>(x)]));
        }
        const int width = static_cast<int>(c.expected.size());
        // The same along the rows and down the columns.
        const QImage across =
            PixelArt::Filter(row, c.factor, QPointF(c.offset, 0), QSize(width, 1));
        const QImage down = PixelArt::Filter(row.transformed(QTransform().rotate(90)), c.factor,
                                             QPointF(0, c.offset), QSize(1, width));
        for (int i = 0; i < width; ++i) {
            EXPECT_EQ(across.pixel(i, 0), grey(c.expected[static_cast<std::size_t>(i)])) << i;
            EXPECT_EQ(down.pixel(0, i), grey(c.expected[static_cast<std::size_t>(i)])) << i;
        }
    }

    // Both ways at once, each channel on its own: the middle of 2 x 2 pixels at 150 % is a
    // quarter of each.
    QImage square(2, 2, QImage::Format_RGB32);
    square.setPixel(0, 0, qRgb(0, 200, 40));
    square.setPixel(1, 0, qRgb(40, 0, 0));
    square.setPixel(0, 1, qRgb(80, 0, 0));
    square.setPixel(1, 1, qRgb(120, 0, 0));
    const QImage filtered = PixelArt::Filter(square, 1.5, QPointF(0, 0), QSize(3, 3));
    EXPECT_EQ(filtered.pixel(0, 0), qRgb(0, 200, 40));
    EXPECT_EQ(filtered.pixel(1, 0), qRgb(20, 100, 20));
    EXPECT_EQ(filtered.pixel(1, 1), qRgb(60, 50, 10));
    EXPECT_EQ(filtered.pixel(2, 2), qRgb(120, 0, 0));
}

// The map and the preview render at a device pixel ratio of 1, 2 and 3: every logical pixel
// becomes a solid block of device pixels holding exactly the source pixel.
using PixelExactTest = WindowFixture;

QImage RenderAt(QWidget* widget, int ratio) {
    QImage target(widget->size() * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::magenta);
    widget->render(&target);
    return target;
}

void ExpectBlocks(const QImage& shown, const QImage& source, int ratio) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            for (int d = 0; d < ratio * ratio; ++d) {
                ASSERT_EQ(shown.pixel(ratio * x + d % ratio, ratio * y + d / ratio),
                          source.pixel(x, y))
                    << "ratio " << ratio << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(PixelExactTest, TheMapShowsTheCharsetOneToOneAndCrispAtEveryRatio) {
    auto* map = Find<CharacterMap>(QStringLiteral("CharMapBG"));
    const QImage& surface = editor_.Mode().charset.Surface();
    for (int ratio : {1, 2, 3}) {
        const QImage shown = RenderAt(map, ratio);
        ExpectBlocks(shown, surface, ratio);
        // Beyond the bitmap the box is black.
        EXPECT_EQ(shown.pixel(257 * ratio, 10), qRgb(0, 0, 0));
    }
}

TEST_F(PixelExactTest, ThePreviewShowsTheStripAndTheExportGetsTheSame) {
    ClickCell(65);
    ClickCell(200);
    auto* preview = Find<NamePreview>(QStringLiteral("Picture3"));
    const QImage strip = window_->PreviewImage();
    ASSERT_EQ(strip.size(), preview->size());
    for (int ratio : {1, 2, 3}) {
        ExpectBlocks(RenderAt(preview, ratio), strip, ratio);
    }
}

}  // namespace
}  // namespace glyphwick::testing
