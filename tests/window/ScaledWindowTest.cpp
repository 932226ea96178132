#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <optional>
#include <vector>

#include "WindowFixture.h"
#include "editor/NameEditor.h"
#include "support/TestCharsets.h"
#include "window/CharacterMap.h"

// Run with QT_SCALE_FACTOR (CTest runs it at 1.25, 1.5, 1.75 and 2): the window as the screen
// shows it. The map, the preview and the glyph views fill their boxes at every scale; where a
// glyph pixel is a whole number of device pixels it is a sharp square of them.
namespace glyphwick::testing {
namespace {

class ScaledWindowTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ratio_ = window_->devicePixelRatioF();
        tag_ = TagOf(editor_.Mode().charset.Surface());
    }

    QImage Shown() const { return window_->grab().toImage(); }

    // The control's top-left corner in the window's device pixels, fractions kept.
    QPointF DeviceCorner(const QString& name) const {
        return QPointF(Find(name)->mapTo(window_.get(), QPoint(0, 0))) * ratio_;
    }

    // The device pixels wholly inside a control in the window's picture.
    QRect DeviceBox(const QString& name) const {
        const QRectF box(DeviceCorner(name), QSizeF(Find(name)->size()) * ratio_);
        const QPoint top_left(static_cast<int>(std::ceil(box.left())),
                              static_cast<int>(std::ceil(box.top())));
        const QPoint bottom_right(static_cast<int>(std::floor(box.right())) - 1,
                                  static_cast<int>(std::floor(box.bottom())) - 1);
        return {top_left, bottom_right};
    }

    // The control shows picture from its top-left corner at `scale` logical pixels per
    // picture pixel, filling exactly the device pixels that picture covers at this ratio:
    // each device pixel the average of 4 x 4 samples of the picture (black beyond it). At
    // 125 %, 150 % and 175 % every edge lies on a quarter device pixel, so the samples weigh
    // each picture pixel by the area it covers. Where a picture pixel is a whole number of
    // device pixels it must be a square of them, from a whole device pixel.
    void ExpectFills(const QImage& shown, const QString& name, const QImage& picture, int scale) {
        SCOPED_TRACE(name.toStdString());
        const double pixels = scale * ratio_;
        QPointF corner = DeviceCorner(name);
        if (std::abs(pixels - std::round(pixels)) < 1e-6) {
            corner = QPointF(std::round(corner.x()), std::round(corner.y()));
        }
        const auto sample = [&](double x, double y) {
            const double u = std::floor((x - corner.x()) / pixels);
            const double v = std::floor((y - corner.y()) / pixels);
            if (u < 0 || v < 0 || u >= picture.width() || v >= picture.height()) {
                return qRgb(0, 0, 0);
            }
            return picture.pixel(static_cast<int>(u), static_cast<int>(v));
        };
        const QRect area = DeviceBox(name);
        int wrong = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                int sum[3] = {0, 0, 0};
                for (int i = 0; i < 16; ++i) {
                    const QRgb p = sample(x + (i % 4 + 0.5) / 4, y + (i / 4 + 0.5) / 4);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
                const QRgb got = shown.pixel(x, y);
                const int want[3] = {sum[0] / 16, sum[1] / 16, sum[2] / 16};
                if (std::abs(qRed(got) - want[0]) > 1 || std::abs(qGreen(got) - want[1]) > 1 ||
                    std::abs(qBlue(got) - want[2]) > 1) {
                    if (++wrong <= 3) {
                        ADD_FAILURE()
                            << "device pixel " << x << "," << y << " shows " << qRed(got) << ","
                            << qGreen(got) << "," << qBlue(got) << ", the picture there is "
                            << want[0] << "," << want[1] << "," << want[2];
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << area.width() * area.height() << " device pixels";
    }

    // The middle of the device pixels that show cell n's glyph inside the control (the test
    // charsets carry the cell in green), as a window point.
    std::optional<QPoint> WhereCellShows(const QImage& shown, const QString& name, int cell) const {
        const QRect area = DeviceBox(name);
        QRect found;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (qRed(pixel) == tag_ && qGreen(pixel) == cell) {
                    found |= QRect(x, y, 1, 1);
                }
            }
        }
        if (found.isEmpty()) {
            return std::nullopt;
        }
        return (QRectF(found).center() / ratio_).toPoint();
    }

    void ClickInWindow(QPoint point) {
        QTest::mouseMove(window_->windowHandle(), point);
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // The charset on black, as the map's box holds it.
    QImage MapPicture() const {
        QImage picture(Find(QStringLiteral("CharMapBG"))->size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QImage& surface = editor_.Mode().charset.Surface();
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                picture.setPixel(x, y, surface.pixel(x, y));
            }
        }
        return picture;
    }

    qreal ratio_ = 1;
    int tag_ = 0;
};

TEST_F(ScaledWindowTest, TheMapPreviewAndGlyphViewsFillTheirBoxes) {
    const int cell = 0x47;
    for (int n = 1; n <= 25; ++n) {
        editor_.ClickCell(n);
    }
    window_->Refresh();
    window_->HoverCell(cell);
    Find<CharacterMap>(QStringLiteral("CharMapBG"))->HideHoverFrame();
    const QImage shown = Shown();

    ExpectFills(shown, QStringLiteral("CharMapBG"), MapPicture(), 1);
    ExpectFills(shown, QStringLiteral("Picture3"), window_->PreviewImage(), 1);
    const QImage glyph =
        editor_.Mode().charset.Surface().copy(16 * (cell % 16), 16 * (cell / 16), 16, 16);
    ExpectFills(shown, QStringLiteral("RegViewChar"), glyph, 1);
    ExpectFills(shown, QStringLiteral("Picture2"), glyph, 2);
}

// The hover frame repaints only around itself: what the screen keeps after it has moved is
// what a whole new picture of the map shows.
TEST_F(ScaledWindowTest, TheHoverFrameLeavesNothingBehindWhereItWas) {
    const QRect area = DeviceBox(QStringLiteral("CharMapBG"));
    for (const std::vector<int>& walk :
         std::vector<std::vector<int>>{{0, 1, 17, 16}, {100, 101, 85, 255}, {34, -1}}) {
        for (const int cell : walk) {
            if (cell < 0) {
                window_->ClearHover();
            } else {
                window_->HoverCell(cell);
            }
            QCoreApplication::processEvents();
        }
        SCOPED_TRACE(walk.back());
        // The screen as the window last put it there, and the window painted afresh.
        QPaintDevice* device = window_->backingStore()->paintDevice();
        ASSERT_EQ(device->devType(), QInternal::Image);
        const QImage kept = *static_cast<QImage*>(device);

        const QImage fresh = Shown();
        ASSERT_EQ(kept.size(), fresh.size());
        int stale = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (kept.pixel(x, y) != fresh.pixel(x, y) && ++stale <= 3) {
                    ADD_FAILURE() << "device pixel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(stale, 0);
    }
}

TEST_F(ScaledWindowTest, ClicksReachTheCellsAndSlotsWhereTheyAreDrawn) {
    for (const int cell : {0, 17, 100, 255}) {
        SCOPED_TRACE(cell);
        // The hover frame of the last click would cover part of the glyph looked for.
        window_->ClearHover();
        const std::optional<QPoint> at = WhereCellShows(Shown(), QStringLiteral("CharMapBG"), cell);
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
        const std::optional<QPoint> glyph = WhereCellShows(shown, QStringLiteral("Picture3"), slot);
        ASSERT_TRUE(glyph.has_value());
        // The selector lies under the glyph box: strip rows 16 to 24.
        const QPoint top = Find(QStringLiteral("Picture3"))->mapTo(window_.get(), QPoint(0, 20));
        ClickInWindow(QPoint(glyph->x(), top.y()));
        EXPECT_EQ(editor_.SlotCursor(), slot);
    }
}

// On a scaled screen the pointer stands between logical pixels (at 200 % half-way on every
// other device pixel): it must reach the cell whose pixel the screen shows under it, not the
// next one.
TEST_F(ScaledWindowTest, APointerBetweenLogicalPixelsReachesTheCellShownUnderIt) {
    window_->ClearHover();
    const QImage shown = Shown();
    auto* map = Find<CharacterMap>(QStringLiteral("CharMapBG"));
    QSignalSpy hovered(map, &CharacterMap::CellHovered);
    const QPointF corner = DeviceCorner(QStringLiteral("CharMapBG"));
    const QRect area = DeviceBox(QStringLiteral("CharMapBG"));
    // Across the second row of cells and down the second column, every device pixel that
    // lies wholly inside one charset pixel, which the screen must show there.
    const auto inside = [&](int d, double origin) {
        const int first = static_cast<int>(std::floor((d - origin) / ratio_ + 1e-9));
        const int last = static_cast<int>(std::floor((d + 1 - origin) / ratio_ - 1e-9));
        return first == last ? std::optional<int>(first) : std::nullopt;
    };
    // The first device pixel wholly inside map pixel 24 or a later one.
    const auto first_inside = [&](double origin) {
        int d = static_cast<int>(std::ceil(origin + 24 * ratio_));
        while (!inside(d, origin)) {
            ++d;
        }
        return d;
    };
    const int row_y = first_inside(corner.y());
    const int column_x = first_inside(corner.x());
    std::vector<QPoint> probes;
    for (int x = area.left(); x <= area.right(); ++x) {
        probes.emplace_back(x, row_y);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        probes.emplace_back(column_x, y);
    }
    const QImage& surface = editor_.Mode().charset.Surface();
    int checked = 0;
    for (const QPoint device : probes) {
        const std::optional<int> x = inside(device.x(), corner.x());
        const std::optional<int> y = inside(device.y(), corner.y());
        if (!x || !y || *x >= surface.width() || *y >= surface.height()) {
            continue;
        }
        const QPoint at(*x, *y);
        ASSERT_EQ(shown.pixel(device), surface.pixel(at))
            << "device pixel " << device.x() << "," << device.y() << " should show map pixel "
            << at.x() << "," << at.y();
        // A real pointer on device pixel d is at d / ratio.
        const QPointF logical = (QPointF(device) - corner) / ratio_;
        QMouseEvent move(QEvent::MouseMove, logical, map->mapToGlobal(logical), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(map, &move);
        ASSERT_FALSE(hovered.isEmpty());
        EXPECT_EQ(hovered.takeLast().at(0).toInt(), CharacterMap::CellAt(at))
            << "device pixel " << device.x() << "," << device.y() << " shows map pixel " << at.x()
            << "," << at.y();
        ++checked;
    }
    // Even at 125 % every other charset pixel holds a whole device pixel.
    EXPECT_GE(checked, static_cast<int>(probes.size()) / 6) << "of " << probes.size();
}

// The exported bitmap holds the glyphs at one pixel per glyph pixel whatever the screen's
// scale: it is the same file as at 100 %.
TEST_F(ScaledWindowTest, TheExportedBitmapIsNotScaled) {
    ClickCell(65);
    ClickCell(200);  // the cursor on slot 3: 58 pixels are copied
    const QString path = work_dir_.filePath(QStringLiteral("name.bmp"));
    services_.QueueFile(path);
    Action(QStringLiteral("exportasbitmap"))->trigger();
    const QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(425, 17));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(saved.pixel(x, y), qRgb(tag_, 65, 16 * x + y)) << x << "," << y;
            ASSERT_EQ(saved.pixel(16 + x, y), qRgb(tag_, 200, 16 * x + y)) << x << "," << y;
        }
    }
    EXPECT_EQ(saved.pixel(100, 5), qRgb(192, 192, 192));
}

}  // namespace
}  // namespace glyphwick::testing
