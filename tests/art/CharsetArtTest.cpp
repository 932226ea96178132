// The committed charset bitmaps: file format, cell layout, colours, and that the generator
// still produces exactly these bytes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

namespace {

// The macro must expand to a string literal, since QStringLiteral works only on literals. Paths
// are joined with an explicit '/', so the directory needs no trailing slash.
const QString kDataDir = QStringLiteral(GLYPHWICK_ART_DATA_DIR);

// Paths are relative both to kDataDir and to the generator's output directory, so a name added
// here must exist in both trees under the same subdirectory.
const char* const kCharsetFiles[] = {
    "q3a/q3-white.bmp",  "q3a/q3-red.bmp",    "q3a/q3-black.bmp", "q3a/q3-magenta.bmp",
    "q3a/q3-green.bmp",  "q3a/q3-yellow.bmp", "q3a/q3-blue.bmp",  "q3a/q3-cyan.bmp",
    "qw/quakeworld.bmp", "q2/quake2.bmp",     "hex/hexen.bmp",    "generic/ascii.bmp",
};
const char* const kQuakeFamilyFiles[] = {"qw/quakeworld.bmp", "q2/quake2.bmp", "hex/hexen.bmp"};

constexpr int kSide = 256;
constexpr int kHeaderSize = 54;
// 54 + 256 * 256 * 3 = 196662 bytes. BMP rows are padded to a multiple of 4 bytes, but 256 * 3 =
// 768 already is one, so no padding enters the sum or the offsets in Charset::At.
constexpr qsizetype kFileSize = kHeaderSize + kSide * kSide * 3;

// A file that cannot be opened gives an empty array, so callers notice a missing file through a
// size or emptiness check.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts at the highest byte and shifts down to the lowest: 36 00 03 00 (hex) becomes 0x00030036 =
// 196662. The caller must ensure that offset + 3 lies inside the array.
std::uint32_t Le32(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // The elements are char, which may be signed; without the cast a byte of 0x80 or more
        // would be sign-extended and overwrite the higher bytes.
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

std::uint16_t Le16(const QByteArray& bytes, int offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                      (static_cast<std::uint8_t>(bytes[offset + 1]) << 8));
}

// Channels hold 0 to 255 but are ints, so the tone tests can multiply by 100 and add margins
// without wrapping.
struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A charset bitmap already checked to be a 256 x 256 24-bit BMP; rows are stored bottom-up
// unless the height is negative.
class Charset {
  public:
    // Loading cannot report failure here; callers assert Loaded() before the first At(), which
    // does no bounds check of its own.
    explicit Charset(const char* relative_path)
        : bytes_(ReadFile(kDataDir + QLatin1Char('/') + QLatin1String(relative_path))) {}

    // Checks the size only; the header fields are checked by the format test. The exact size is
    // what keeps At() in bounds: pixel 65535 ends at byte 54 + 65535 * 3 + 2 = 196661, the last
    // one.
    bool Loaded() const { return bytes_.size() == kFileSize; }

    // Here y counts from the top of the picture whatever the storage order; x and y must be 0 to
    // 255.
    Pixel At(int x, int y) const {
        // The height field is signed, so it has to be reinterpreted before its sign can be tested.
        // In a bottom-up file y = 0 is stored row 255.
        const bool bottom_up = static_cast<std::int32_t>(Le32(bytes_, 22)) > 0;
        const int row = bottom_up ? kSide - 1 - y : y;
        const int offset = kHeaderSize + (row * kSide + x) * 3;
        // BMP stores each pixel as blue, green, red, hence the reversed offsets.
        return {static_cast<std::uint8_t>(bytes_[offset + 2]),
                static_cast<std::uint8_t>(bytes_[offset + 1]),
                static_cast<std::uint8_t>(bytes_[offset])};
    }

    // Calls visit(x, y, pixel) for each pixel of a cell, in cell coordinates.
    void ForEachInCell(int cell, const std::function<void(int, int, Pixel)>& visit) const {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Cells run row by row, 16 to a row: cell 65 is column 1, row 4, so its top left
                // pixel is (16, 64).
                visit(x, y, At(16 * (cell % 16) + x, 16 * (cell / 16) + y));
            }
        }
    }

  private:
    QByteArray bytes_;
};

// The non-black pixels of one cell.
struct Ink {
    int count = 0;
    // The start values lie outside the cell's 0 to 15 on the wrong side, so the first ink pixel
    // sets all four edges.
    int left = 16;
    int top = 16;
    int right = -1;
    int bottom = -1;
    long r_sum = 0;
    long g_sum = 0;
    long b_sum = 0;

    // The edges are inclusive, hence the + 1. Without ink they still hold their start values and
    // would give -16, so that case returns 0.
    int Width() const { return count == 0 ? 0 : right - left + 1; }
    int Height() const { return count == 0 ? 0 : bottom - top + 1; }
    // Each pixel is counted once, so the count equals the box area only if the box has no black
    // gap: 24 pixels in a 2 by 12 box are a solid bar. An empty cell does not qualify.
    bool FillsItsBox() const { return count > 0 && count == Width() * Height(); }
    // Averages over ink only, rounded down; a cell without ink gives black instead of dividing by
    // zero.
    Pixel Mean() const {
        return count == 0 ? Pixel{}
                          : Pixel{static_cast<int>(r_sum / count), static_cast<int>(g_sum / count),
                                  static_cast<int>(b_sum / count)};
    }
};

// Anything not exactly black is ink, so outlines and dark shades count towards the box and the
// mean too.
Ink InkOf(const Charset& charset, int cell) {
    Ink ink;
    charset.ForEachInCell(cell, [&ink](int x, int y, Pixel pixel) {
        if (pixel.IsBlack()) {
            return;
        }
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ink.r_sum += pixel.r;
        ink.g_sum += pixel.g;
        ink.b_sum += pixel.b;
    });
    return ink;
}

TEST(CharsetFiles, AreUncompressed24BitBitmapsOf256By256) {
    for (const char* name : kCharsetFiles) {
        SCOPED_TRACE(name);
        const QByteArray bytes = ReadFile(kDataDir + QLatin1Char('/') + QLatin1String(name));
        // Must stop the test on a mismatch, because the header reads below index the array
        // unchecked.
        ASSERT_EQ(bytes.size(), kFileSize);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(Le32(bytes, 2), static_cast<std::uint32_t>(kFileSize));     // bfSize
        EXPECT_EQ(Le32(bytes, 10), static_cast<std::uint32_t>(kHeaderSize));  // pixel offset
        EXPECT_EQ(Le32(bytes, 14), 40U);                                      // BITMAPINFOHEADER
        EXPECT_EQ(Le32(bytes, 18), static_cast<std::uint32_t>(kSide));
        // The committed files must be bottom-up, although Charset::At would also read a negative
        // height.
        EXPECT_EQ(static_cast<std::int32_t>(Le32(bytes, 22)), kSide);
        EXPECT_EQ(Le16(bytes, 26), 1U);   // planes
        EXPECT_EQ(Le16(bytes, 28), 24U);  // bits per pixel
        EXPECT_EQ(Le32(bytes, 30), 0U);   // BI_RGB, no compression
    }
}

// What a cell must show. Bars are solid rectangles: '|' and '-' are the only such glyphs among
// their neighbours, so a map shifted by one cell fails.
enum class Expect { kBlank, kInk, kVerticalBar, kHorizontalBar };

struct CellCase {
    const char* file;
    int cell;
    Expect expect;
};

// In the generic map a cell holds the byte one above its index, so byte 0x7C = 124 is in cell 123.
// In the Quake family the alternate glyph is 128 cells on: '|' at 124 and 252, '-' at 45 and 173.
const CellCase kCellCases[] = {
    {"q3a/q3-white.bmp", 32, Expect::kBlank},          // space
    {"q3a/q3-white.bmp", 160, Expect::kBlank},         // no-break space
    {"q3a/q3-white.bmp", 65, Expect::kInk},            // A
    {"q3a/q3-white.bmp", 255, Expect::kInk},           // y diaeresis
    {"q3a/q3-white.bmp", 124, Expect::kVerticalBar},   // |
    {"q3a/q3-white.bmp", 45, Expect::kHorizontalBar},  // -
    {"q3a/q3-white.bmp", 10, Expect::kHorizontalBar},  // insert cursor
    {"q3a/q3-white.bmp", 11, Expect::kInk},            // overstrike cursor
    {"q3a/q3-black.bmp", 65, Expect::kInk},            // black letters show by their outline
    {"q3a/q3-black.bmp", 32, Expect::kBlank},
    {"qw/quakeworld.bmp", 32, Expect::kBlank},
    {"qw/quakeworld.bmp", 160, Expect::kBlank},
    {"qw/quakeworld.bmp", 124, Expect::kVerticalBar},
    {"qw/quakeworld.bmp", 252, Expect::kVerticalBar},  // brown |
    {"qw/quakeworld.bmp", 45, Expect::kHorizontalBar},
    {"qw/quakeworld.bmp", 30, Expect::kHorizontalBar},  // separator bar, middle piece
    {"qw/quakeworld.bmp", 11, Expect::kInk},
    {"q2/quake2.bmp", 32, Expect::kBlank},
    {"q2/quake2.bmp", 124, Expect::kVerticalBar},
    {"q2/quake2.bmp", 173, Expect::kHorizontalBar},  // alternate -
    {"hex/hexen.bmp", 160, Expect::kBlank},
    {"hex/hexen.bmp", 124, Expect::kVerticalBar},
    {"hex/hexen.bmp", 45, Expect::kHorizontalBar},
    {"generic/ascii.bmp", 255, Expect::kBlank},         // the table's trailing space
    {"generic/ascii.bmp", 123, Expect::kVerticalBar},   // byte 0x7C
    {"generic/ascii.bmp", 44, Expect::kHorizontalBar},  // byte 0x2D
    {"generic/ascii.bmp", 64, Expect::kInk},            // byte 0x41, A
    {"generic/ascii.bmp", 0, Expect::kInk},             // byte 0x01 as a control picture
    {"generic/ascii.bmp", 254, Expect::kInk},           // byte 0xFF
};

TEST(CharsetFiles, CellsHoldTheExpectedKindOfGlyph) {
    for (const CellCase& c : kCellCases) {
        SCOPED_TRACE(std::string(c.file) + " cell " + std::to_string(c.cell));
        const Charset charset(c.file);
        ASSERT_TRUE(charset.Loaded());
        const Ink ink = InkOf(charset, c.cell);
        switch (c.expect) {
            case Expect::kBlank:
                EXPECT_EQ(ink.count, 0);
                break;
            case Expect::kInk:
                // A minimum above 1 keeps a few stray pixels from passing as a glyph.
                EXPECT_GE(ink.count, 12);
                break;
            case Expect::kVerticalBar:
                // Also rejects an empty cell, whose 0 by 0 box would satisfy the ratio check
                // below.
                EXPECT_TRUE(ink.FillsItsBox());
                EXPECT_GE(ink.Height(), 2 * ink.Width());
                break;
            case Expect::kHorizontalBar:
                EXPECT_TRUE(ink.FillsItsBox());
                EXPECT_GE(ink.Width(), 2 * ink.Height());
                break;
        }
    }
}

TEST(CharsetFiles, BackgroundIsBlack) {
    // Glyphs sit on black: in every map more than half of all pixels are black.
    for (const char* name : kCharsetFiles) {
        SCOPED_TRACE(name);
        const Charset charset(name);
        ASSERT_TRUE(charset.Loaded());
        int black = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                black += charset.At(x, y).IsBlack() ? 1 : 0;
            }
        }
        EXPECT_GT(black, kSide * kSide / 2);
    }
}

TEST(Q3aCharsets, DifferOnlyInTheColourOfTheLetters) {
    // The white map's white pixels are the letters; everything else (the grey outline and the
    // black background) must be the same in every colour.
    struct Colour {
        const char* file;
        Pixel colour;
    };
    const Colour colours[] = {
        {"q3a/q3-red.bmp", {255, 0, 0}},       {"q3a/q3-black.bmp", {0, 0, 0}},
        {"q3a/q3-magenta.bmp", {255, 0, 255}}, {"q3a/q3-green.bmp", {0, 255, 0}},
        {"q3a/q3-yellow.bmp", {255, 255, 0}},  {"q3a/q3-blue.bmp", {0, 0, 255}},
        {"q3a/q3-cyan.bmp", {0, 255, 255}},
    };
    const Charset white("q3a/q3-white.bmp");
    ASSERT_TRUE(white.Loaded());
    const Pixel kWhite{255, 255, 255};
    int outline_pixels = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Pixel p = white.At(x, y);
            // Counts pixels that are neither letter nor background, which leaves the outline.
            outline_pixels += (!p.IsBlack() && !(p == kWhite)) ? 1 : 0;
        }
    }
    // Makes sure there is an outline to compare; without one the colour loop would prove nothing
    // about it.
    EXPECT_GT(outline_pixels, 1000);
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.file);
        const Charset charset(c.file);
        ASSERT_TRUE(charset.Loaded());
        // Counted rather than checked pixel by pixel, so a wrong map reports one number and not up
        // to 65536 failures.
        int mismatches = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Pixel base = white.At(x, y);
                // A white pixel must turn into the map's colour, and any other pixel must stay as
                // it is. For q3-black the letters become as black as the background, leaving only
                // the outline visible.
                const Pixel expected = base == kWhite ? c.colour : base;
                mismatches += charset.At(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(QuakeFamilyCharsets, UpperHalfRepeatsLowerHalfInTheAlternateColour) {
    // Cells 138-254 are copies of 10-126: the same shape, another colour.
    for (const char* name : kQuakeFamilyFiles) {
        const Charset charset(name);
        ASSERT_TRUE(charset.Loaded());
        for (int cell = 10; cell <= 126; ++cell) {
            SCOPED_TRACE(std::string(name) + " cell " + std::to_string(cell));
            int shape_mismatches = 0;
            int same_colour = 0;
            int ink = 0;
            charset.ForEachInCell(cell, [&](int x, int y, Pixel lower) {
                // 128 cells are eight full rows, so the partner has the same column and lies 128
                // pixels lower: cell 65 starts at (16, 64), cell 193 at (16, 192).
                const Pixel upper =
                    charset.At(16 * ((cell + 128) % 16) + x, 16 * ((cell + 128) / 16) + y);
                shape_mismatches += lower.IsBlack() != upper.IsBlack() ? 1 : 0;
                // Background is black in both halves and would count as an unchanged colour, so
                // only ink is compared.
                if (!lower.IsBlack()) {
                    ++ink;
                    same_colour += lower == upper ? 1 : 0;
                }
            });
            EXPECT_EQ(shape_mismatches, 0);
            // Not one ink pixel may keep its colour; blank cells such as the space pass.
            EXPECT_TRUE(ink == 0 || same_colour == 0);
        }
    }
}

// Tones by the mean colour of a cell's ink.
bool IsNeutral(Pixel p) {
    // Ratios are cross-multiplied to stay in integers: green at least 80% of red, blue at least
    // 60% of green. (200, 160, 96) just passes.
    return p.g * 100 >= p.r * 80 && p.b * 100 >= p.g * 60;
}
bool IsGold(Pixel p) {
    // Bright red, green at least 65% of it, blue at most half of green: (200, 130, 65) just
    // passes.
    return p.r >= 170 && p.g * 100 >= p.r * 65 && p.b * 100 <= p.g * 50;
}
bool IsBrownRed(Pixel p) {
    // Green may reach only 62% of red, below the 65% that gold needs, so no colour counts as both.
    return p.r >= 100 && p.g * 100 <= p.r * 62 && p.b <= p.g;
}
bool IsGreen(Pixel p) {
    return p.g >= p.r + 50 && p.g >= p.b + 50;
}
bool IsRed(Pixel p) {
    return p.r >= p.g + 100 && p.r >= p.b + 100;
}
bool IsYellow(Pixel p) {
    return p.r >= 150 && p.g >= 150 && p.b + 80 <= p.g;
}
bool IsBlue(Pixel p) {
    // Blue must lead by fixed margins, not ratios: (80, 100, 140) just passes.
    return p.b >= p.r + 60 && p.b >= p.g + 40;
}

// The cell range includes both ends; tone_name only labels failures.
struct ToneCase {
    const char* file;
    int first_cell;
    int last_cell;
    bool (*tone)(Pixel);
    const char* tone_name;
};

// Text ranges start at 33 and 161 because 32 and 160 are spaces, and the test demands ink in every
// listed cell.
const ToneCase kToneCases[] = {
    {"qw/quakeworld.bmp", 33, 126, IsNeutral, "normal text"},
    {"qw/quakeworld.bmp", 16, 27, IsGold, "gold brackets and digits"},
    {"qw/quakeworld.bmp", 161, 254, IsBrownRed, "brown text"},
    {"qw/quakeworld.bmp", 134, 134, IsGreen, "green LED"},
    {"qw/quakeworld.bmp", 135, 135, IsRed, "red LED"},
    {"qw/quakeworld.bmp", 136, 136, IsYellow, "yellow LED"},
    {"qw/quakeworld.bmp", 137, 137, IsBlue, "blue LED"},
    {"q2/quake2.bmp", 33, 126, IsNeutral, "normal text"},
    {"q2/quake2.bmp", 16, 27, IsGold, "gold brackets and digits"},
    {"q2/quake2.bmp", 161, 254, IsGreen, "green text"},
    {"q2/quake2.bmp", 135, 135, IsRed, "red LED"},
    {"hex/hexen.bmp", 33, 126, IsNeutral, "normal text"},
    {"hex/hexen.bmp", 16, 27, IsGold, "gold brackets and digits"},
    {"hex/hexen.bmp", 161, 254, IsBrownRed, "red text"},
    {"hex/hexen.bmp", 137, 137, IsBlue, "blue LED"},
};

TEST(QuakeFamilyCharsets, CellRangesHaveTheirTone) {
    for (const ToneCase& c : kToneCases) {
        const Charset charset(c.file);
        ASSERT_TRUE(charset.Loaded());
        for (int cell = c.first_cell; cell <= c.last_cell; ++cell) {
            SCOPED_TRACE(std::string(c.file) + " cell " + std::to_string(cell) + ": " +
                         c.tone_name);
            const Ink ink = InkOf(charset, cell);
            // The mean of a blank cell is black, which IsNeutral would accept, so emptiness has to
            // be caught first.
            ASSERT_GT(ink.count, 0);
            const Pixel mean = ink.Mean();
            EXPECT_TRUE(c.tone(mean)) << mean.r << "," << mean.g << "," << mean.b;
        }
    }
}

TEST(CharsetGenerator, ReproducesTheCommittedFilesByteForByte) {
#ifndef GLYPHWICK_CHARSETGEN
    GTEST_SKIP() << "the generator is not built (GLYPHWICK_BUILD_TOOLS is off)";
#else
    // The directory is deleted when this object goes out of scope, so it must outlive both the
    // generator run and the reads below.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(GLYPHWICK_CHARSETGEN), {QStringLiteral("--out"), out.path()});
    // Also false when the program could not be started or runs beyond 60 seconds. The exit status
    // and code mean something only after this, and the code only after a normal exit.
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    for (const char* name : kCharsetFiles) {
        SCOPED_TRACE(name);
        const QByteArray fresh = ReadFile(QDir(out.path()).filePath(QLatin1String(name)));
        const QByteArray committed = ReadFile(kDataDir + QLatin1Char('/') + QLatin1String(name));
        // Two unreadable files would compare equal as empty arrays, so the fresh one must have
        // content.
        ASSERT_FALSE(fresh.isEmpty());
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files' contents.
        EXPECT_TRUE(fresh == committed) << "regenerate data/ with glyphwick-charsetgen --out data";
    }
#endif
}

}  // namespace
