/*
 * Feeds picture and palette bytes to the TGA, PCX and Quake palette parsers and checks the pixels,
 * colours or error text that come back. Well-formed input is built by the helpers from
 * support/GameDataFiles.h or by hand, so the expected picture is known before parsing. Broken
 * input starts from the same good bytes and is then patched or cut at a known offset. Each refusal
 * is matched on a part of its message, which shows that the parser stopped for the intended reason
 * and not at some earlier check.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "gamedata/PcxImage.h"
#include "gamedata/QuakePalette.h"
#include "gamedata/TgaImage.h"
#include "support/GameDataFiles.h"

namespace glyphwick {
namespace {

using testing::DistinctPalette;
using testing::Le16;
using testing::PaletteBytes;
using testing::PatternGlyphs;
using testing::PcxBytes;
using testing::TgaBytes;

// Overwrites bytes in place: as many are taken out as are put in, so the length and all later
// offsets stay as they were. The array comes in by value, so the caller's good picture can be
// reused for the next case.
QByteArray Patched(QByteArray bytes, qsizetype at, const QByteArray& with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

// Every pixel different, some runs of equal pixels for the RLE encoder, alpha from 0 to 255.
QImage Picture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool run = x >= width / 2 && y % 3 == 0;
            picture.setPixel(
                x, y,
                run ? qRgba(9, 8, 7, 200)
                    : qRgba(x * 5 % 256, y * 11 % 256, (x + y) % 256, (x * y + 3) % 256));
        }
    }
    return picture;
}

TEST(TgaImageTest, ReadsPlainAndRunLengthPicturesOfBothDepthsInEitherRowOrder) {
    const QImage picture = Picture(37, 21);
    // A 24-bit file has no room for alpha, so the picture expected back from it is the same one
    // with alpha forced to 255. The 32-bit files must return the original alpha.
    QImage opaque = picture;
    for (int y = 0; y < opaque.height(); ++y) {
        for (int x = 0; x < opaque.width(); ++x) {
            opaque.setPixel(x, y, opaque.pixel(x, y) | 0xFF000000u);
        }
    }
    for (int type : {2, 10}) {
        for (int depth : {24, 32}) {
            for (bool top_down : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << ", " << depth << " bits, top-down " << top_down);
                DataResult<TgaImage> tga =
                    TgaImage::Parse(TgaBytes(picture, type, depth, top_down), 64);
                ASSERT_TRUE(tga.Ok()) << tga.Error().toStdString();
                EXPECT_EQ(tga.Value().Image().format(), QImage::Format_ARGB32);
                EXPECT_EQ(tga.Value().Image(), depth == 32 ? picture : opaque);
            }
        }
    }
    // The image ID field is skipped.
    QByteArray with_id = TgaBytes(picture, 2, 32, true);
    // Byte 0 of the header holds the length of the image ID, which sits between the 18-byte header
    // and the pixels. Both have to change together: with the length left at 0, "abc" would be read
    // as pixel data.
    with_id[0] = 3;
    with_id.insert(18, "abc");
    const QByteArray kept = with_id;
    EXPECT_EQ(TgaImage::Parse(with_id, 64).Value().Image(), picture);
    // Bytes that are not handed over stay as they were; those handed over become the picture
    // (a font's 256 KiB are not copied).
    EXPECT_EQ(with_id, kept);
    // The copy in kept still shares this array's buffer. Detaching gives with_id a buffer of its
    // own, which the parser can take over without copying; the address noted next is that of this
    // buffer.
    with_id.detach();
    const char* own_bytes = with_id.constData();
    DataResult<TgaImage> handed = TgaImage::Parse(std::move(with_id), 64);
    ASSERT_TRUE(handed.Ok());
    EXPECT_EQ(handed.Value().Image(), picture);
    // Equal addresses show that the pixels were moved to the very start of the handed-over buffer,
    // over the 21 bytes of header and ID, and that no second buffer was allocated for them.
    EXPECT_EQ(reinterpret_cast<const char*>(handed.Value().Image().constBits()), own_bytes);
}

TEST(TgaImageTest, RefusesOtherKindsAndBrokenPictures) {
    // Both pictures have 8 x 4 = 32 pixels of 4 bytes. The plain file is therefore 18 + 128 = 146
    // bytes long, which is where the 127 of 128 and the 0 of 32 in the messages below come from.
    const QByteArray plain = TgaBytes(Picture(8, 4), 2, 32, false);
    const QByteArray rle = TgaBytes(Picture(8, 4), 10, 32, false);
    struct Case {
        const char* what;
        QByteArray bytes;
        int max_side;
        const char* message;
    };
    // Header offsets patched here: 0 is the ID length, 1 the colour map flag, 2 the type, 12 and
    // 14 the width and height (two bytes, low byte first), 16 the bits per pixel. Width 65 is one
    // past the limit of 64 given to the parser. The 65535 x 65535 case would need about 17 GB at 4
    // bytes a pixel, so the size must be refused before memory is asked for.
    const Case cases[] = {
        {"header cut", plain.left(17), 64, "too short for a TGA picture (17 bytes)"},
        // The pixels would fit, but not after an image ID longer than the file.
        {"image ID past the end", Patched(plain, 0, QByteArray(1, '\xFF')), 64,
         "ends inside its image ID field (255 bytes)"},
        {"run-length image ID past the end", Patched(rle, 0, QByteArray(1, '\xFF')), 64,
         "ends inside its image ID field (255 bytes)"},
        {"colour-mapped type", Patched(plain, 2, QByteArray(1, 1)), 64, "of type 1"},
        {"grey type", Patched(plain, 2, QByteArray(1, 3)), 64, "of type 3"},
        {"colour map", Patched(plain, 1, QByteArray(1, 1)), 64, "with a colour map"},
        {"16 bits", Patched(plain, 16, QByteArray(1, 16)), 64, "of 16 bits per pixel"},
        {"odd depth", Patched(plain, 16, QByteArray(1, 31)), 64, "of 31 bits per pixel"},
        {"zero width", Patched(plain, 12, Le16(0)), 64, "size 0 x 4 pixels is out of range"},
        {"too wide", Patched(plain, 12, Le16(65)), 64, "size 65 x 4 pixels is out of range"},
        {"huge", Patched(Patched(plain, 12, Le16(65535)), 14, Le16(65535)), 1024,
         "out of range (1 to 1024 a side)"},
        {"plain pixels cut", plain.left(plain.size() - 1), 64, "pixels end early (127 of 128"},
        {"run-length data cut", rle.left(rle.size() - 1), 64, "run-length data ends after"},
        {"run-length header only", rle.left(18), 64, "ends after 0 of 32 pixels"},
    };
    for (const Case& c : cases) {
        DataResult<TgaImage> tga = TgaImage::Parse(c.bytes, c.max_side);
        EXPECT_FALSE(tga.Ok()) << c.what;
        EXPECT_NE(tga.Error().indexOf(QLatin1String(c.message)), -1)
            << c.what << ": " << tga.Error().toStdString();
    }
}

TEST(PcxImageTest, DecodesRunsAndTakesThePaletteFromTheEnd) {
    const IndexedImage glyphs = PatternGlyphs(128, 128, 16);
    const Palette palette = DistinctPalette();
    DataResult<PcxImage> pcx = PcxImage::Parse(PcxBytes(glyphs, palette), 1024);
    ASSERT_TRUE(pcx.Ok()) << pcx.Error().toStdString();
    EXPECT_EQ(pcx.Value().Image().width, 128);
    EXPECT_EQ(pcx.Value().Image().height, 128);
    EXPECT_EQ(pcx.Value().Image().indices, glyphs.indices);
    EXPECT_EQ(pcx.Value().Colours(), palette);

    // Rows padded to an even length, and a run that goes on from one row into the next.
    QByteArray header(128, '\0');
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = 8;
    // The corners stored in the header are inclusive: with the minimum left at 0, a maximum of 2
    // and 1 means 3 columns and 2 rows.
    header.replace(8, 2, Le16(2));  // 3 x 2 pixels, rows of 4 bytes
    header.replace(10, 2, Le16(1));
    header[65] = 1;
    header.replace(66, 2, Le16(4));
    // 1 2 3 | run of four 7s: the pad byte, then the whole second row | pad 0x63
    const QByteArray data("\x01\x02\x03\xC4\x07\x63", 6);
    // The palette bytes follow the data directly, without the mark byte that PcxBytes puts before
    // them. The parser has to accept that and find the palette by counting 768 bytes back from the
    // end.
    DataResult<PcxImage> padded = PcxImage::Parse(header + data + PaletteBytes(palette), 1024);
    ASSERT_TRUE(padded.Ok()) << padded.Error().toStdString();
    EXPECT_EQ(padded.Value().Image().indices, QByteArray("\x01\x02\x03\x07\x07\x07", 6));
}

TEST(PcxImageTest, RefusesOtherKindsAndBrokenPictures) {
    const QByteArray good = PcxBytes(PatternGlyphs(16, 8, 2), DistinctPalette());
    // Rows that take more than a palette's 768 bytes.
    const QByteArray big = PcxBytes(PatternGlyphs(128, 128, 16), DistinctPalette());
    // Keeps the cut files below meaningful. Even with 769 bytes removed, more than 128 + 768 bytes
    // remain, so the parser gets past its check for the smallest possible file and has to notice
    // that the last 768 bytes belong to the rows.
    ASSERT_GT(big.size(), 128 + 2 * 769);
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    // The good picture is 16 x 8 with its corners at 0,0 and 15,7. A left edge of 20 gives 15 - 20
    // + 1 = -4 columns, and a right edge of 4000 gives 4001. The shortest case is one byte less
    // than a header and a palette. Cutting 100 bytes off the end leaves 768 - 100 = 668 for the
    // palette.
    const Case cases[] = {
        {"too short", good.left(128 + 767), "too short for a PCX picture with a palette"},
        {"not a PCX", Patched(good, 0, QByteArray(1, 0x0B)), "not a PCX picture (first byte 0x0b)"},
        {"version 3", Patched(good, 1, QByteArray(1, 3)), "version 3"},
        {"no RLE", Patched(good, 2, QByteArray(1, 0)), "encoding 0"},
        {"4 bits", Patched(good, 3, QByteArray(1, 4)), "4 bits per pixel"},
        {"3 planes", Patched(good, 65, QByteArray(1, 3)), "3 planes"},
        {"backwards", Patched(good, 4, Le16(20)), "size -4 x 8 pixels is out of range"},
        {"too big", Patched(good, 8, Le16(4000)), "size 4001 x 8 pixels is out of range"},
        {"short rows", Patched(good, 66, Le16(15)),
         "rows of 15 bytes are shorter than its width 16"},
        {"data cut", good.left(128 + 20) + good.right(768), "picture data ends after"},
        {"data cut, palette marked", good.left(128 + 20) + good.right(769),
         "picture data ends after"},
        // The rows are whole; the file ends inside the palette after them, or right after them.
        {"palette cut", big.left(big.size() - 100),
         "its palette is cut short: after the picture data there is room for 668 of its 768 "
         "bytes"},
        {"palette mark only", big.left(big.size() - 768), "there is room for 0 of its 768 bytes"},
        {"no palette", big.left(big.size() - 769), "there is room for 0 of its 768 bytes"},
    };
    for (const Case& c : cases) {
        DataResult<PcxImage> pcx = PcxImage::Parse(c.bytes, 1024);
        EXPECT_FALSE(pcx.Ok()) << c.what;
        EXPECT_NE(pcx.Error().indexOf(QLatin1String(c.message)), -1)
            << c.what << ": " << pcx.Error().toStdString();
    }
}

TEST(QuakePaletteTest, IsExactly768BytesOfRgb) {
    const Palette palette = DistinctPalette();
    DataResult<Palette> read = QuakePalette::Parse(PaletteBytes(palette));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value(), palette);
    // Red, green and blue differ in this entry (1, 254, 49), so reading the channels in another
    // order would show here.
    EXPECT_EQ(read.Value()[1], qRgb(1, 254, 48 | 1));
    // An empty file and the sizes one byte either side of 768: a longer file is refused, not cut
    // to fit.
    for (qsizetype size : {0, 767, 769}) {
        DataResult<Palette> wrong = QuakePalette::Parse(QByteArray(size, '\x01'));
        EXPECT_FALSE(wrong.Ok()) << size;
        EXPECT_NE(wrong.Error().indexOf(QStringLiteral("this one %1").arg(size)), -1);
    }
}

}  // namespace
}  // namespace glyphwick
