#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "editor/CharsetBitmap.h"
#include "support/TestCharsets.h"

namespace glyphwick {
namespace {

using testing::MakeCharset;

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(CharsetBitmapTest, DefaultIsAnAllBlackFullSizeMap) {
    const CharsetBitmap blank;
    ASSERT_EQ(blank.Surface().size(), QSize(256, 256));
    for (int y = 0; y < 256; y += 5) {
        for (int x = 0; x < 256; x += 5) {
            ASSERT_EQ(blank.Surface().pixel(x, y), qRgb(0, 0, 0));
        }
    }
}

TEST(CharsetBitmapTest, LoadsAFileUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.bmp");
    const QImage source = MakeCharset(3);
    ASSERT_TRUE(source.save(path, "BMP"));
    const CharsetLoadResult loaded = CharsetBitmap::Load(path);
    ASSERT_TRUE(loaded.bitmap.has_value()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.bitmap->Surface().convertToFormat(QImage::Format_RGB32), source);
}

TEST(CharsetBitmapTest, OtherSizesArePlacedOneToOneOnBlack) {
    struct Case {
        int width;
        int height;
    };
    const QImage full = MakeCharset(5, 300, 300);
    for (const Case c : {Case{40, 20}, Case{300, 270}, Case{256, 10}, Case{1, 1}}) {
        const auto bitmap =
            CharsetBitmap::LoadFromData(Encode(MakeCharset(5, c.width, c.height), "BMP"));
        ASSERT_TRUE(bitmap.bitmap.has_value());
        const QImage& surface = bitmap.bitmap->Surface();
        ASSERT_EQ(surface.size(), QSize(256, 256));
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const bool inside = x < c.width && y < c.height;
                const QRgb expected = inside ? full.pixel(x, y) : qRgb(0, 0, 0);
                ASSERT_EQ(surface.pixel(x, y), expected)
                    << c.width << 'x' << c.height << " at " << x << ',' << y;
            }
        }
    }
}

TEST(CharsetBitmapTest, TransparentPixelsBecomeBlack) {
    QImage picture(256, 256, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(3, 4, qRgba(255, 255, 255, 255));
    const auto loaded = CharsetBitmap::LoadFromData(Encode(picture, "PNG"));
    ASSERT_TRUE(loaded.bitmap.has_value());
    EXPECT_EQ(loaded.bitmap->Surface().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(loaded.bitmap->Surface().pixel(3, 4), qRgb(255, 255, 255));
}

TEST(CharsetBitmapTest, UnreadableInputIsAnErrorWithAReason) {
    QTemporaryDir dir;
    // A BMP header that claims a picture of 60000 x 60000 pixels.
    QByteArray huge = Encode(MakeCharset(1, 4, 4), "BMP");
    const qint32 side = 60000;
    huge.replace(18, 4, reinterpret_cast<const char*>(&side), 4);
    huge.replace(22, 4, reinterpret_cast<const char*>(&side), 4);

    const std::vector<std::pair<const char*, CharsetLoadResult>> cases = {
        {"missing file", CharsetBitmap::Load(dir.filePath("none.bmp"))},
        {"a folder", CharsetBitmap::Load(dir.path())},
        {"not a picture", CharsetBitmap::LoadFromData(QByteArray("just some text"))},
        {"empty", CharsetBitmap::LoadFromData(QByteArray())},
        {"huge", CharsetBitmap::LoadFromData(huge)},
    };
    for (const auto& [what, result] : cases) {
        EXPECT_FALSE(result.bitmap.has_value()) << what;
        EXPECT_FALSE(result.error.isEmpty()) << what;
    }
}

TEST(CharsetBitmapTest, CellOriginsFollowTheGrid) {
    const std::vector<std::pair<int, QPoint>> cases = {
        {0, {0, 0}},   {1, {16, 0}},     {15, {240, 0}},
        {16, {0, 16}}, {130, {32, 128}}, {255, {240, 240}},
    };
    for (const auto& [n, origin] : cases) {
        EXPECT_EQ(CharsetBitmap::CellOrigin(n), origin) << n;
    }
}

}  // namespace
}  // namespace glyphwick
