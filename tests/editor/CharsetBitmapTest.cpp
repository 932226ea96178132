#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "editor/CharsetBitmap.h"
#include "support/BmpBuilder.h"
#include "support/TestCharsets.h"
#include "support/Unprivileged.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace glyphwick {
namespace {

using testing::BmpSpec;
using testing::BuildBmp;
using testing::MakeCharset;
using testing::Row24;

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
    // A BMP header that claims a picture of 8192 x 8192 pixels, far more than a map needs.
    QByteArray huge = Encode(MakeCharset(1, 4, 4), "BMP");
    const qint32 side = 8192;
    huge.replace(18, 4, reinterpret_cast<const char*>(&side), 4);
    huge.replace(22, 4, reinterpret_cast<const char*>(&side), 4);

    struct Case {
        const char* what;
        CharsetLoadResult result;
        QString reason;  // part of the error
    };
    const Case cases[] = {
        {"missing file", CharsetBitmap::Load(dir.filePath("none.bmp")), "does not exist"},
        {"a folder", CharsetBitmap::Load(dir.path()), "folder"},
        {"not a picture", CharsetBitmap::LoadFromData(QByteArray("just some text")), ""},
        {"empty", CharsetBitmap::LoadFromData(QByteArray()), ""},
        {"huge", CharsetBitmap::LoadFromData(huge), "too large"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result.bitmap.has_value()) << c.what;
        EXPECT_FALSE(c.result.error.isEmpty()) << c.what;
        EXPECT_TRUE(c.result.error.contains(c.reason))
            << c.what << ": " << c.result.error.toStdString();
    }
}

#ifndef _WIN32
TEST(CharsetBitmapTest, AFifoOrDeviceIsRefusedWithoutBlocking) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("device.bmp");
    ASSERT_TRUE(QFile::link("/dev/zero", link));
    // Opening either for reading would wait for a writer, or read forever.
    for (const QString& path : {fifo, link}) {
        const CharsetLoadResult result = CharsetBitmap::Load(path);
        EXPECT_FALSE(result.bitmap.has_value());
        EXPECT_TRUE(result.error.contains("not a regular file")) << result.error.toStdString();
    }
}

TEST(CharsetBitmapTest, AnUnreadableFileSaysSoInsteadOfNotFound) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) |
                                                      QFileDevice::ExeOther |
                                                      QFileDevice::ReadOther));
    const QString path = dir.filePath("locked.bmp");
    ASSERT_TRUE(MakeCharset(1).save(path, "BMP"));
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    const std::optional<QString> error =
        testing::RunUnprivileged([&] { return CharsetBitmap::Load(path).error; });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "permission denied");
}
#endif

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlue = qRgb(0x40, 0x80, 0xc0);

// Bitmaps that lie about their data, and the map each must give: what the file supplies,
// black for every pixel it does not and for every index beyond its palette. Colour 0 of
// the palettes is white, so black is not merely the colour of index 0.
struct BrokenBitmap {
    const char* what;
    QByteArray bytes;
    std::function<QRgb(int x, int y)> expected;  // on the 256 x 256 map
};

std::vector<BrokenBitmap> BrokenBitmaps() {
    QByteArray rows24;
    for (int y = 0; y < 256; ++y) {
        rows24 += Row24(256, kBlue);
    }
    BmpSpec cut24;
    cut24.pixels = rows24;
    cut24.cut_to = 1000;  // the header, one row of 768 bytes and part of the next

    BmpSpec offset_past_end;
    offset_past_end.pixels = rows24.left(3 * 768 + 100);
    offset_past_end.pixel_offset = 100000;

    BmpSpec cut8;
    cut8.bits = 8;
    cut8.palette = {kWhite, kBlue};
    cut8.pixels = QByteArray(256 * 256, '\x01');
    cut8.cut_to = 14 + 40 + 8 + 10 * 256 + 100;  // ten whole rows and 100 pixels

    BmpSpec rle_without_end;
    rle_without_end.bits = 8;
    rle_without_end.compression = 1;
    rle_without_end.palette = {kWhite, kBlue};
    for (int run = 0; run < 10; ++run) {
        rle_without_end.pixels += QByteArray("\x10\x01", 2);  // 16 pixels of index 1
    }

    BmpSpec rle_beyond_palette = rle_without_end;
    // 16 pixels of index 1, 16 of index 200, end of line, end of bitmap.
    rle_beyond_palette.pixels = QByteArray("\x10\x01\x10\xc8\x00\x00\x00\x01", 8);

    BmpSpec nibbles_beyond_palette;
    nibbles_beyond_palette.bits = 4;
    nibbles_beyond_palette.palette = {kWhite};
    nibbles_beyond_palette.pixels = QByteArray(256 * 128, '\x0f');  // indices 0, 15, 0, 15...

    return {
        {"24-bit data cut short", BuildBmp(cut24),
         [](int, int y) { return y == 255 ? kBlue : kBlack; }},
        // Qt reads on after the header when the offset cannot be reached.
        {"pixel offset past the end", BuildBmp(offset_past_end),
         [](int, int y) { return y >= 253 ? kBlue : kBlack; }},
        {"8-bit data cut short", BuildBmp(cut8),
         [](int x, int y) { return y >= 246 || (y == 245 && x < 100) ? kBlue : kBlack; }},
        {"RLE8 without an end mark", BuildBmp(rle_without_end),
         [](int x, int y) { return y == 255 && x < 160 ? kBlue : kBlack; }},
        {"RLE8 index beyond the palette", BuildBmp(rle_beyond_palette),
         [](int x, int y) { return y == 255 && x < 16 ? kBlue : kBlack; }},
        {"4-bit index beyond a palette of one", BuildBmp(nibbles_beyond_palette),
         [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; }},
    };
}

// Compares every pixel; reports the first few that differ.
::testing::AssertionResult MapIs(const QImage& map, const std::function<QRgb(int, int)>& expected) {
    if (map.size() != QSize(256, 256)) {
        return ::testing::AssertionFailure() << "the map is not 256 x 256";
    }
    int wrong = 0;
    auto failure = ::testing::AssertionFailure();
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb got = map.pixel(x, y);
            if (got != expected(x, y) && ++wrong <= 3) {
                failure << "(" << x << "," << y << ") is " << std::hex << got << " not "
                        << expected(x, y) << std::dec << "; ";
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return failure << wrong << " pixels wrong";
}

TEST(CharsetBitmapTest, BrokenBitmapsGiveWhatTheyHoldAndBlackForTheRest) {
    for (const BrokenBitmap& broken : BrokenBitmaps()) {
        SCOPED_TRACE(broken.what);
        const CharsetLoadResult loaded = CharsetBitmap::LoadFromData(broken.bytes);
        ASSERT_TRUE(loaded.bitmap.has_value()) << loaded.error.toStdString();
        EXPECT_TRUE(MapIs(loaded.bitmap->Surface(), broken.expected));
    }
}

// In fresh processes whose heap hands out memory filled with different bytes; before
// unwritten pixels were settled, each run showed its own fill.
TEST(CharsetBitmapTest, BrokenBitmapsLoadTheSameWhateverTheHeapHeld) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const BrokenBitmap& broken : BrokenBitmaps()) {
        SCOPED_TRACE(broken.what);
        const QString path = dir.filePath("broken.bmp");
        ASSERT_TRUE(testing::WriteFile(path, broken.bytes));
        for (const int fill : {0x55, 0xaa}) {
            SCOPED_TRACE(fill);
            const QString dump = dir.filePath(QStringLiteral("pixels-%1").arg(fill));
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("MALLOC_PERTURB_", QString::number(fill));
            // The same for the sanitizer's allocator, which ignores glibc's setting.
            const QString asan = environment.value("ASAN_OPTIONS");
            environment.insert("ASAN_OPTIONS",
                               (asan.isEmpty() ? QString() : asan + ":") +
                                   QStringLiteral("malloc_fill_byte=%1:max_malloc_fill_size=%2")
                                       .arg(fill)
                                       .arg(1 << 24));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(GLYPHWICK_CHARSET_PIXEL_DUMP), {path, dump});
            ASSERT_TRUE(process.waitForFinished(60000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            QFile file(dump);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray pixels = file.readAll();
            ASSERT_EQ(pixels.size(), 256 * 256 * 4);
            const QImage map(reinterpret_cast<const uchar*>(pixels.constData()), 256, 256,
                             QImage::Format_RGB32);
            EXPECT_TRUE(MapIs(map, broken.expected));
        }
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
