/*
 * Checks that loading a charset picture gives a 256 x 256 map whose pixels are fully determined by
 * the file, or an error that says why not. Pictures of other sizes are laid on black from the top
 * left corner, and damaged ones keep what they hold. Two builders supply the bad input, one for
 * files that must be refused and one for files that load in part with a known result, and several
 * tests share them. The partial ones are also loaded in separate processes with different heap
 * fills, to catch pixels that were never written.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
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

// Encodes in memory, so the tests can feed LoadFromData without a file. The buffer writes straight
// into bytes, which is returned by value.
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
    // A step of 5 samples 52 positions each way and still touches each of the 16-pixel cells.
    for (int y = 0; y < 256; y += 5) {
        for (int x = 0; x < 256; x += 5) {
            ASSERT_EQ(blank.Surface().pixel(x, y), qRgb(0, 0, 0));
        }
    }
    // Its glyphs, copied either way, are black cells too.
    QImage black_cell(16, 16, QImage::Format_RGB32);
    black_cell.fill(Qt::black);
    // Glyph returns a new picture and CopyGlyph fills one given to it, here a null image that it
    // has to size itself. Cell 17 starts at (16, 16), and cell 255 is the last one in the bottom
    // right corner.
    EXPECT_EQ(blank.Glyph(CharsetBitmap::CellOrigin(17)), black_cell);
    QImage copied;
    blank.CopyGlyph(CharsetBitmap::CellOrigin(255), copied);
    EXPECT_EQ(copied, black_cell);
    EXPECT_TRUE(blank == CharsetBitmap());
}

TEST(CharsetBitmapTest, LoadsAFileUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.bmp");
    const QImage source = MakeCharset(3);
    ASSERT_TRUE(source.save(path, "BMP"));
    const CharsetLoadResult loaded = CharsetBitmap::Load(path);
    ASSERT_TRUE(loaded.bitmap.has_value()) << loaded.error.toStdString();
    // Converted first because comparing two images also compares their formats, and the surface
    // may be held in another one than the source.
    EXPECT_EQ(loaded.bitmap->Surface().convertToFormat(QImage::Format_RGB32), source);
}

TEST(CharsetBitmapTest, OtherSizesArePlacedOneToOneOnBlack) {
    struct Case {
        int width;
        int height;
    };
    // The comparison relies on MakeCharset giving the same pixel at the same place whatever the
    // size, so one large picture can stand for all the smaller ones.
    const QImage full = MakeCharset(5, 300, 300);
    // The sizes cover a picture smaller both ways, one larger both ways, one of full width but
    // only ten rows, and a single pixel.
    for (const Case c : {Case{40, 20}, Case{300, 270}, Case{256, 10}, Case{1, 1}}) {
        const auto bitmap =
            CharsetBitmap::LoadFromData(Encode(MakeCharset(5, c.width, c.height), "BMP"));
        ASSERT_TRUE(bitmap.bitmap.has_value());
        const QImage& surface = bitmap.bitmap->Surface();
        ASSERT_EQ(surface.size(), QSize(256, 256));
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                // For 300 x 270 this holds across the whole map, so the result must be the top
                // left part of the picture, neither scaled nor centred. For 40 x 20, everything
                // from column 40 or row 20 on must be black.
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
    // Transparent pixels have no visible colour of their own. PNG is used because it keeps the
    // alpha channel, and the one opaque white pixel shows that real content survives.
    picture.fill(Qt::transparent);
    picture.setPixel(3, 4, qRgba(255, 255, 255, 255));
    const auto loaded = CharsetBitmap::LoadFromData(Encode(picture, "PNG"));
    ASSERT_TRUE(loaded.bitmap.has_value());
    EXPECT_EQ(loaded.bitmap->Surface().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(loaded.bitmap->Surface().pixel(3, 4), qRgb(255, 255, 255));
}

// Files that cannot give a map, each refused with its reason before a picture of the size
// its header declares is allocated.
std::vector<std::pair<const char*, QByteArray>> RefusedBitmaps() {
    // Four rows of 768 bytes, far fewer than a full map needs. It serves the cases where the
    // header, and not the amount of data, decides.
    QByteArray rows24;
    for (int y = 0; y < 4; ++y) {
        rows24 += Row24(256, qRgb(0x40, 0x80, 0xc0));
    }
    // 1 KiB declaring 4096 x 4096 pixels of 32 bits: 64 MiB of pixel data.
    BmpSpec declares_64_mib;
    declares_64_mib.width = declares_64_mib.height = 4096;
    declares_64_mib.bits = 32;
    // The 54 bytes taken off are the file header of 14 and the info header of 40, which leaves the
    // 970 bytes of pixels that the error message quotes.
    declares_64_mib.pixels = QByteArray(1024 - 54, '\x80');

    BmpSpec widest;
    widest.width = widest.height = 65535;
    widest.pixels = rows24;

    // Cut short, and larger than the map: not loaded as far as it goes.
    BmpSpec larger_cut;
    larger_cut.width = 300;
    larger_cut.height = 300;
    larger_cut.pixels = QByteArray(300 * 900, '\x80');
    // A row is 300 x 3 = 900 bytes, already a multiple of four, so no padding is added. One row of
    // 300 is missing: 269100 of 270000 bytes, which the message shows as 262.8 of 263.7 KiB.
    larger_cut.cut_to = 54 + 299 * 900;

    BmpSpec offset_past_end;
    offset_past_end.pixels = rows24;
    // The offset tells where the pixels begin. Past the end of the file it leaves none, although
    // the rows are in fact there.
    offset_past_end.pixel_offset = 100000;

    BmpSpec no_whole_row;
    no_whole_row.pixels = rows24;
    // 700 bytes are less than one row of 768. This is refused, while the 24-bit bitmap below that
    // is cut after one whole row loads with damage.
    no_whole_row.cut_to = 54 + 700;

    BmpSpec rle_without_pixels;
    rle_without_pixels.bits = 8;
    rle_without_pixels.compression = 1;
    rle_without_pixels.palette = {qRgb(255, 255, 255)};
    // The length is given because the data consists of zero bytes, and a plain string constructor
    // would stop at the first.
    rle_without_pixels.pixels = QByteArray("\x00\x00\x00", 3);  // an end of row, then cut

    // An OS/2 header of 16 x 16 pixels that gives its own size as 2 GiB: Qt seeks there for
    // the palette.
    QByteArray header_past_end("BM", 2);
    // Appends a number in little-endian order, as the format stores it, in as many bytes as its
    // type has. The type in each call below therefore fixes the width of the field.
    auto put = [&header_past_end](auto value) {
        const auto le = qToLittleEndian(value);
        header_past_end.append(reinterpret_cast<const char*>(&le), sizeof le);
    };
    put(quint32{0});
    put(quint32{0});
    // The pixels start after 14 bytes of file header and the 12 of an OS/2 header, so everything
    // but the header's own size is consistent.
    put(quint32{26});
    put(quint32{0x7fff0000});
    put(qint16{16});
    put(qint16{16});
    put(quint16{1});
    put(quint16{24});
    header_past_end += QByteArray(16 * 48, '\x80');

    // A Qt bitmap whose header claims 8192 x 8192 pixels, far more than a map needs.
    QByteArray huge = Encode(MakeCharset(1, 4, 4), "BMP");
    // Width and height are 32-bit fields at offsets 18 and 22 of the file. Only these are changed,
    // so the rest is a valid bitmap of 4 x 4 pixels.
    const qint32 side = qToLittleEndian<qint32>(8192);
    huge.replace(18, 4, reinterpret_cast<const char*>(&side), 4);
    huge.replace(22, 4, reinterpret_cast<const char*>(&side), 4);

    // The error test picks these entries by position to pair them with their messages, so a new
    // one belongs at the end, and moving one means changing the indices there.
    return {
        {"4096 x 4096 x 32 in 1 KiB", BuildBmp(declares_64_mib)},
        {"65535 x 65535", BuildBmp(widest)},
        {"300 x 300 cut short", BuildBmp(larger_cut)},
        {"pixel offset past the end", BuildBmp(offset_past_end)},
        {"not one whole row", BuildBmp(no_whole_row)},
        {"RLE8 cut before a pixel", BuildBmp(rle_without_pixels)},
        {"header size past the end", header_past_end},
        {"8192 x 8192", huge},
    };
}

TEST(CharsetBitmapTest, UnreadableInputIsAnErrorWithAReason) {
    QTemporaryDir dir;
    // Kept in a variable of its own because the cases below point to its text and read its bytes.
    std::vector<std::pair<const char*, QByteArray>> refused = RefusedBitmaps();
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
        {refused[0].first, CharsetBitmap::LoadFromData(refused[0].second),
         "the file is damaged: its 4096 x 4096 pixels need 64.0 MiB, and it holds 970 bytes"},
        {refused[1].first, CharsetBitmap::LoadFromData(refused[1].second),
         "the picture is too large (65535 x 65535 pixels)"},
        {refused[2].first, CharsetBitmap::LoadFromData(refused[2].second),
         "the file is damaged: its 300 x 300 pixels need 263.7 KiB, and it holds 262.8 KiB"},
        {refused[3].first, CharsetBitmap::LoadFromData(refused[3].second),
         "the file is damaged: it holds none of its pixels"},
        {refused[4].first, CharsetBitmap::LoadFromData(refused[4].second),
         "the file is damaged: it holds none of its pixels"},
        {refused[5].first, CharsetBitmap::LoadFromData(refused[5].second),
         "the file is damaged: it holds none of its pixels"},
        {refused[6].first, CharsetBitmap::LoadFromData(refused[6].second),
         "the file is damaged: it holds none of its pixels"},
        {refused[7].first, CharsetBitmap::LoadFromData(refused[7].second),
         "the picture is too large (8192 x 8192 pixels)"},
    };
    // The loads have already run while the array was built, so what is printed here has to name
    // the case itself.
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
    // A pipe that nobody writes to: opening it for reading would block, and the test would hang
    // instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("device.bmp");
    // The link is a plain name for a device, so the file type has to be judged on the link's
    // target. Links are not refused as such; the message has to be about what they lead to.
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
    // A temporary directory is open to its owner only. Others must be able to pass through it, or
    // the failure would come from the folder and not from the file the test is about.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) |
                                                      QFileDevice::ExeOther |
                                                      QFileDevice::ReadOther));
    const QString path = dir.filePath("locked.bmp");
    ASSERT_TRUE(MakeCharset(1).save(path, "BMP"));
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    // Root can read a file whatever its permissions are, so the load runs as an ordinary user;
    // otherwise the test would depend on who starts it.
    const std::optional<QString> error =
        testing::RunUnprivileged([&] { return CharsetBitmap::Load(path).error; });
    // Fatal, since the next line reads the value.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "permission denied");
}
#endif

// qRgb sets alpha to 255, and MapIs compares the full 32-bit values, so these match only opaque
// pixels.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlue = qRgb(0x40, 0x80, 0xc0);
const QRgb kRed = qRgb(0xc0, 0x20, 0x10);

// Bitmaps that lie about their data, and the map each must give: what the file supplies,
// black for every pixel it does not and for every index beyond its palette. Colour 0 of
// the palettes is white, so black is not merely the colour of index 0.
struct BrokenBitmap {
    const char* what;
    QByteArray bytes;
    // Takes map coordinates with row 0 at the top. Bitmaps usually store the bottom row first, so
    // the first row in the file is y = 255 here.
    std::function<QRgb(int x, int y)> expected;  // on the 256 x 256 map
    QString damage;                              // what the load says is missing
};

// Most specs are copies of an earlier one with a few fields replaced, so a change to cut24,
// rle_without_end or rle_beyond_palette also reaches the cases derived from it.
std::vector<BrokenBitmap> BrokenBitmaps() {
    QByteArray rows24;
    for (int y = 0; y < 256; ++y) {
        rows24 += Row24(256, kBlue);
    }
    BmpSpec cut24;
    cut24.pixels = rows24;
    // Beyond the 54 header bytes, 946 remain: one row of 768 and 178 bytes of the next. Only the
    // whole row counts in 24-bit data, so y = 255 is blue and the started row stays black.
    cut24.cut_to = 1000;  // the header, one row of 768 bytes and part of the next

    BmpSpec top_down_cut = cut24;
    // A negative height means the rows are stored from the top down. The three whole rows are then
    // y = 0 to 2, the missing ones are at the bottom, and the 500 bytes of the fourth row are
    // dropped.
    top_down_cut.height = -256;
    top_down_cut.cut_to = 54 + 3 * 768 + 500;

    BmpSpec cut8;
    cut8.bits = 8;
    cut8.palette = {kWhite, kBlue};
    cut8.pixels = QByteArray(256 * 256, '\x01');
    // File header, info header, two palette entries of four bytes, then the pixels. Here the
    // started row keeps its 100 pixels at y = 245, yet the damage text counts it among the 246
    // rows that are lacking.
    cut8.cut_to = 14 + 40 + 8 + 10 * 256 + 100;  // ten whole rows and 100 pixels

    BmpSpec rle_without_end;
    rle_without_end.bits = 8;
    rle_without_end.compression = 1;
    rle_without_end.palette = {kWhite, kBlue};
    for (int run = 0; run < 10; ++run) {
        // Ten runs of 16 fill 160 of the 256 pixels in the bottom row. No row is complete, so the
        // damage names all 256 rows although part of one is shown.
        rle_without_end.pixels += QByteArray("\x10\x01", 2);  // 16 pixels of index 1
    }

    BmpSpec rle_beyond_palette = rle_without_end;
    // 16 pixels of index 1, 16 of index 200, end of line, end of bitmap.
    rle_beyond_palette.pixels = QByteArray("\x10\x01\x10\xc8\x00\x00\x00\x01", 8);

    // Jumps and an early end leave pixels out, which the format allows: nothing is missing.
    BmpSpec rle_skipping = rle_beyond_palette;
    // 4 pixels, a jump 2 right and 1 up, 4 pixels, end of line, 3 pixels, end of bitmap.
    rle_skipping.pixels =
        QByteArray("\x04\x01\x00\x02\x02\x01\x04\x01\x00\x00\x03\x01\x00\x01", 14);

    // A run past the end of its row is cut there; it does not spill into another row.
    BmpSpec rle_past_row_end = rle_beyond_palette;
    rle_past_row_end.width = 16;
    rle_past_row_end.height = 2;
    rle_past_row_end.palette = {kWhite, kBlue, kRed};
    // The second run asks for 0x14 = 20 pixels in a row of 16, and its last four are dropped. The
    // first row in the stream is the lower one, so y = 1 is blue and y = 0 red.
    rle_past_row_end.pixels = QByteArray("\x10\x01\x00\x00\x14\x02\x00\x00\x00\x01", 10);

    // Two whole rows in RLE4, then an absolute run of 8 pixels cut after 4 of them.
    BmpSpec rle4_cut;
    rle4_cut.bits = 4;
    rle4_cut.compression = 2;
    rle4_cut.palette = {kWhite, kBlue};
    for (int row = 0; row < 2; ++row) {
        // In RLE4 a run's byte holds two indices of four bits, here both 1. Two runs of 0x80 = 128
        // pixels make a row of 256, and the two zero bytes end it.
        rle4_cut.pixels += QByteArray("\x80\x11\x80\x11\x00\x00", 6);
    }
    // Eight pixels would need four bytes, but only two follow, so four pixels are drawn at the
    // start of y = 253.
    rle4_cut.pixels += QByteArray("\x00\x08\x11\x11", 4);

    BmpSpec nibbles_beyond_palette;
    nibbles_beyond_palette.bits = 4;
    nibbles_beyond_palette.palette = {kWhite};
    // The high four bits are the left pixel: index 0 gives white in even columns, and index 15,
    // beyond a palette of one, gives black in odd ones. A row takes 128 bytes.
    nibbles_beyond_palette.pixels = QByteArray(256 * 128, '\x0f');  // indices 0, 15, 0, 15...

    return {
        {"24-bit data cut short", BuildBmp(cut24),
         [](int, int y) { return y == 255 ? kBlue : kBlack; },
         "it lacks the top 255 of its 256 rows of pixels"},
        {"top-down 24-bit data cut short", BuildBmp(top_down_cut),
         [](int, int y) { return y < 3 ? kBlue : kBlack; },
         "it lacks the bottom 253 of its 256 rows of pixels"},
        {"8-bit data cut short", BuildBmp(cut8),
         [](int x, int y) { return y >= 246 || (y == 245 && x < 100) ? kBlue : kBlack; },
         "it lacks the top 246 of its 256 rows of pixels"},
        {"RLE8 without an end mark", BuildBmp(rle_without_end),
         [](int x, int y) { return y == 255 && x < 160 ? kBlue : kBlack; },
         "it lacks the top 256 of its 256 rows of pixels"},
        {"RLE8 index beyond the palette", BuildBmp(rle_beyond_palette),
         [](int x, int y) { return y == 255 && x < 16 ? kBlue : kBlack; }, ""},
        {"RLE8 jumping and ending early", BuildBmp(rle_skipping),
         [](int x, int y) {
             // Four pixels at x = 0 to 3 leave the position at x = 4. The jump moves it to x = 6
             // one row up, where four more reach x = 9, and the end of line goes to the start of y
             // = 253 for the last three.
             return (y == 255 && x < 4) || (y == 254 && x >= 6 && x < 10) || (y == 253 && x < 3)
                        ? kBlue
                        : kBlack;
         },
         ""},
        {"RLE8 run past the end of a row", BuildBmp(rle_past_row_end),
         [](int x, int y) {
             // The picture is only 16 x 2, so the rest of the map is black, including the place
             // just right of the row where the surplus pixels would have landed.
             if (x >= 16 || y >= 2) {
                 return kBlack;
             }
             return y == 1 ? kBlue : kRed;
         },
         ""},
        {"RLE4 cut inside an absolute run", BuildBmp(rle4_cut),
         [](int x, int y) { return y >= 254 || (y == 253 && x < 4) ? kBlue : kBlack; },
         "it lacks the top 254 of its 256 rows of pixels"},
        {"4-bit index beyond a palette of one", BuildBmp(nibbles_beyond_palette),
         [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; }, ""},
    };
}

// Compares every pixel; reports the first few that differ.
::testing::AssertionResult MapIs(const QImage& map, const std::function<QRgb(int, int)>& expected) {
    // Checked first, because reading a pixel outside an image gives no valid colour and would
    // print a warning for each.
    if (map.size() != QSize(256, 256)) {
        return ::testing::AssertionFailure() << "the map is not 256 x 256";
    }
    int wrong = 0;
    auto failure = ::testing::AssertionFailure();
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb got = map.pixel(x, y);
            // The counter goes up for every pixel that differs, since it is reached whenever the
            // first condition holds. The limit of three applies only to the details, so the total
            // in the message is the full number.
            if (got != expected(x, y) && ++wrong <= 3) {
                failure << "(" << x << "," << y << ") is " << std::hex << got << " not "
                        << expected(x, y) << std::dec << "; ";
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    // The colours are streamed in hexadecimal, and each entry switches back to decimal, so this
    // count is decimal too.
    return failure << wrong << " pixels wrong";
}

TEST(CharsetBitmapTest, BrokenBitmapsGiveWhatTheyHoldAndBlackForTheRest) {
    for (const BrokenBitmap& broken : BrokenBitmaps()) {
        SCOPED_TRACE(broken.what);
        const CharsetLoadResult loaded = CharsetBitmap::LoadFromData(broken.bytes);
        // Fatal, but it leaves the whole test, so the bitmaps after a refused one are not tried in
        // that run.
        ASSERT_TRUE(loaded.bitmap.has_value()) << loaded.error.toStdString();
        EXPECT_TRUE(MapIs(loaded.bitmap->Surface(), broken.expected));
        EXPECT_EQ(loaded.damage, broken.damage);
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
        // The two values are bitwise complements. glibc fills new memory with the complement of
        // the setting, so the pair still gives two different fills, and a pixel nobody wrote
        // cannot match the expected colour in both.
        for (const int fill : {0x55, 0xaa}) {
            SCOPED_TRACE(fill);
            const QString dump = dir.filePath(QStringLiteral("pixels-%1").arg(fill));
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Set in the child's environment because the allocator reads it when the process
            // starts; changing it in this process would come too late.
            environment.insert("MALLOC_PERTURB_", QString::number(fill));
            // The same for the sanitizer's allocator, which ignores glibc's setting.
            const QString asan = environment.value("ASAN_OPTIONS");
            // Options are separated by colons, and those already set are kept in front. The limit
            // of 1 << 24 bytes, 16 MiB, is well above the 256 KiB of the map, so its whole buffer
            // gets filled.
            environment.insert("ASAN_OPTIONS",
                               (asan.isEmpty() ? QString() : asan + ":") +
                                   QStringLiteral("malloc_fill_byte=%1:max_malloc_fill_size=%2")
                                       .arg(fill)
                                       .arg(1 << 24));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(GLYPHWICK_CHARSET_PIXEL_DUMP), {path, dump});
            // A minute at most, so a load that never ends fails the test instead of blocking the
            // run. The exit code is looked at only once the process has finished.
            ASSERT_TRUE(process.waitForFinished(60000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            QFile file(dump);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray pixels = file.readAll();
            // Four bytes for each of 65536 pixels. The image below is laid over this memory
            // without a copy, so the size has to be right first, and pixels has to live as long as
            // map.
            ASSERT_EQ(pixels.size(), 256 * 256 * 4);
            const QImage map(reinterpret_cast<const uchar*>(pixels.constData()), 256, 256,
                             QImage::Format_RGB32);
            EXPECT_TRUE(MapIs(map, broken.expected));
        }
    }
}

// Run-length streams that supply every pixel of their picture give the map Qt's own reader
// gives: runs, absolute runs of odd and even length with their padding, nibble pairs, a
// picture smaller than the map and one wider than it.
TEST(CharsetBitmapTest, RunLengthBitmapsGiveWhatQtsReaderGives) {
    // Seven colours, and the indices in the stream are taken modulo 7, so none points beyond the
    // palette and both readers have to agree on each pixel.
    const std::vector<QRgb> palette = {
        kWhite,        kBlue,         qRgb(200, 10, 10), qRgb(10, 200, 10),
        qRgb(0, 0, 0), qRgb(9, 9, 9), qRgb(77, 0, 77)};
    // Mixes the two kinds of run by position, so that lengths and indices vary from row to row. In
    // row 0 of a wide picture it writes a run of 1 pixel of index 0, a run of 2 of index 1, and
    // then an absolute run of 6 starting at x = 3 with indices 3, 4, 5, 6, 0 and 1.
    auto stream = [](int width, int height, bool nibbles) {
        QByteArray pixels;
        for (int y = 0; y < height; ++y) {
            int x = 0;
            int step = 0;
            while (x < width) {
                const int left = width - x;
                // An absolute run needs at least three pixels, because after a zero byte the
                // values 0, 1 and 2 mean end of line, end of bitmap and jump. Near the end of a
                // row with fewer left, an ordinary run is written instead.
                if (step % 3 == 2 && left >= 3) {
                    // An absolute run of 3 to 6 pixels.
                    const int count = std::min(left, 3 + (y + x) % 4);
                    pixels += '\0';
                    pixels += static_cast<char>(count);
                    QByteArray indices;
                    for (int i = 0; i < count; ++i) {
                        const int index = (x + i + y) % 7;
                        if (!nibbles) {
                            indices += static_cast<char>(index);
                        } else if (i % 2 == 0) {
                            // The even pixel opens a new byte in its high half, and the odd one
                            // that follows is added to the low half. Five pixels thus take three
                            // bytes, the last half empty.
                            indices += static_cast<char>(index << 4);
                        } else {
                            indices.back() = static_cast<char>(indices.back() | index);
                        }
                    }
                    pixels += indices;
                    // Absolute runs are padded to an even number of bytes. Without the extra byte
                    // the reader would take the next run's length from the wrong place.
                    if (indices.size() % 2 != 0) {
                        pixels += '\0';
                    }
                    x += count;
                } else {
                    const int count = std::min(left, 1 + (x + y) % 9);
                    const int index = (x + y) % 7;
                    pixels += static_cast<char>(count);
                    // In RLE4 the pixels of a run alternate between the two halves of this byte,
                    // the high one first, so two different indices are used to test the order.
                    pixels += static_cast<char>(nibbles ? (index << 4) | ((index + 1) % 7) : index);
                    x += count;
                }
                ++step;
            }
            // Written after the last row as well, followed by the end of the bitmap, so the stream
            // is complete and no damage may be reported.
            pixels += QByteArray("\0\0", 2);
        }
        return pixels + QByteArray("\0\1", 2);
    };
    for (const int bits : {8, 4}) {
        // The first size leaves most of the map black. The second is wider than the map, so
        // columns 256 to 299 must be read and dropped without shifting the next row.
        for (const QSize size : {QSize(37, 21), QSize(300, 5)}) {
            SCOPED_TRACE(::testing::Message()
                         << bits << " bits, " << size.width() << 'x' << size.height());
            BmpSpec spec;
            spec.width = size.width();
            spec.height = size.height();
            spec.bits = bits;
            spec.compression = bits == 8 ? 1 : 2;
            spec.palette = palette;
            spec.pixels = stream(size.width(), size.height(), bits == 4);
            const QByteArray bytes = BuildBmp(spec);
            const QImage by_qt =
                QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
            // Makes sure that Qt's reader understood the stream. A null image would otherwise be
            // compared as if it were the standard.
            ASSERT_EQ(by_qt.size(), size);
            const CharsetLoadResult loaded = CharsetBitmap::LoadFromData(bytes);
            ASSERT_TRUE(loaded.bitmap.has_value()) << loaded.error.toStdString();
            EXPECT_EQ(loaded.damage, QString());
            EXPECT_TRUE(MapIs(loaded.bitmap->Surface(), [&](int x, int y) {
                return x < size.width() && y < size.height() ? by_qt.pixel(x, y) : kBlack;
            }));
        }
    }
}

// Loading never has Qt print on standard error, whatever the file says.
TEST(CharsetBitmapTest, HostileBitmapsLoadWithoutQtWarnings) {
    // Static because the handler is a plain function pointer, so its lambda cannot capture
    // anything and reaches only static storage.
    static std::vector<QString> messages;
    // The list outlives the test, so a repeated run in the same process would otherwise start with
    // old messages.
    messages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            messages.push_back(text);
        });
    // The checks in both loops are not fatal, so a failure cannot leave the test before the
    // previous handler is put back.
    for (const auto& [what, bytes] : RefusedBitmaps()) {
        EXPECT_FALSE(CharsetBitmap::LoadFromData(bytes).bitmap.has_value()) << what;
    }
    for (const BrokenBitmap& broken : BrokenBitmaps()) {
        EXPECT_TRUE(CharsetBitmap::LoadFromData(broken.bytes).bitmap.has_value()) << broken.what;
    }
    // Restored before the comparison, so that messages from anything later go where they went
    // before.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, std::vector<QString>());
}

TEST(CharsetBitmapTest, CellOriginsFollowTheGrid) {
    // Cells are numbered along rows of 16, each 16 pixels wide and high. Cell 130 is 8 x 16 + 2,
    // so it lies in row 8 and column 2, at (32, 128); 15 and 16 show the step from the end of one
    // row to the next.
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
