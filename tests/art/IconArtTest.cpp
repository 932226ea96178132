// The committed icons: the sizes a desktop looks for, a Windows icon file that holds the
// small and large pictures, and that tools/iconart still draws exactly these pictures.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

namespace {

const QString kIconDir = QStringLiteral(GLYPHWICK_ART_DATA_DIR "/icons");
// Each side stands for one icon-N.png, read by the scaling test and expected from the generator.
constexpr int kPngSides[] = {16, 32, 48, 64, 128, 256};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Brings both sides of a comparison to one pixel format, so that how a PNG stores its colours does
// not matter, only the pixels.
QImage Rgba(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Reads a little-endian field of 1 to 4 bytes; the caller must have checked that it lies inside
// the array.
std::uint32_t Le(const QByteArray& bytes, qsizetype offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

// The side comes from the directory entry, not from the decoded picture, so the two can be checked
// separately.
struct IcoEntry {
    int side = 0;
    QImage image;
};

// Reads an icon directory whose images are PNG; an empty list when the file is malformed.
std::vector<IcoEntry> ReadIco(const QByteArray& ico) {
    // The 6-byte header is three 16-bit fields: a reserved 0, type 1 for icons, and the entry
    // count. The size test comes first so that the reads stay in bounds, and it also turns a
    // missing file into an empty list.
    if (ico.size() < 6 || Le(ico, 0, 2) != 0 || Le(ico, 2, 2) != 1) {
        return {};
    }
    const auto count = static_cast<qsizetype>(Le(ico, 4, 2));
    std::vector<IcoEntry> entries;
    for (qsizetype i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the header, so entry 2 starts at 6 + 32 = 38.
        const qsizetype entry = 6 + 16 * i;
        if (entry + 16 > ico.size()) {
            return {};
        }
        const auto size = static_cast<qsizetype>(Le(ico, entry + 8, 4));
        const auto offset = static_cast<qsizetype>(Le(ico, entry + 12, 4));
        if (offset + size > ico.size()) {
            return {};
        }
        const int side = static_cast<int>(Le(ico, entry, 1));
        // One byte cannot hold 256, so the format writes it as 0. Data that does not decode as PNG
        // still adds an entry, with a null image.
        entries.push_back({side == 0 ? 256 : side, QImage::fromData(ico.mid(offset, size), "PNG")});
    }
    return entries;
}

TEST(Icons, EveryLargerSizeEnlargesASmallDrawingByAWholeFactor) {
    const QImage icon16 = Rgba(QImage(kIconDir + "/icon-16.png"));
    const QImage icon32 = Rgba(QImage(kIconDir + "/icon-32.png"));
    ASSERT_EQ(icon16.size(), QSize(16, 16));
    ASSERT_EQ(icon32.size(), QSize(32, 32));
    for (const int side : kPngSides) {
        SCOPED_TRACE(side);
        const QImage icon = Rgba(QImage(kIconDir + QStringLiteral("/icon-%1.png").arg(side)));
        ASSERT_EQ(icon.size(), QSize(side, side));
        // 64, 128 and 256 are 2, 4 and 8 times the 32 pixel drawing, while 48 is not a multiple of
        // 32 and comes from the 16 pixel one, times 3. Side 16 is checked for size only.
        if (side % 32 == 0) {
            // scaled() defaults to the fast transformation, which does not blend, so a whole
            // factor repeats each pixel as a square block.
            EXPECT_EQ(icon, icon32.scaled(side, side)) << "each pixel an equal square";
        } else if (side > 16) {
            EXPECT_EQ(icon, icon16.scaled(side, side)) << "each pixel an equal square";
        }
    }
}

TEST(Icons, TheWindowsIconHoldsTheSmallAndLargePictures) {
    const std::vector<IcoEntry> entries = ReadIco(ReadFile(kIconDir + "/glyphwick.ico"));
    // Must stop the test on a mismatch, since the loop indexes the four sides by entry number; the
    // order in the file matters too.
    ASSERT_EQ(entries.size(), 4U);
    const int sides[] = {16, 32, 48, 256};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(sides[i]);
        EXPECT_EQ(entries[i].side, sides[i]);
        const QImage png = Rgba(QImage(kIconDir + QStringLiteral("/icon-%1.png").arg(sides[i])));
        EXPECT_EQ(Rgba(entries[i].image), png);
    }
}

TEST(Icons, TheScalableIconIsThe32PixelDrawing) {
    const QByteArray svg = ReadFile(kIconDir + "/icon.svg");
    // The text must begin with the svg element itself, with no XML declaration or comment before
    // it.
    ASSERT_TRUE(svg.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 32 32\""));
    EXPECT_TRUE(svg.contains("shape-rendering=\"crispEdges\""));
    EXPECT_TRUE(svg.contains("fill=\"#ffff00\"")) << "the yellow G";
    EXPECT_TRUE(svg.contains("fill=\"#ff0000\"")) << "the red 2";
}

TEST(IconGenerator, ReproducesTheCommittedIcons) {
#ifndef GLYPHWICK_ICONART
    GTEST_SKIP() << "iconart is not built (GLYPHWICK_BUILD_TOOLS is off)";
#else
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(GLYPHWICK_ICONART), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    const QString hint = QStringLiteral("regenerate data/icons with iconart data/icons");
    for (const int side : kPngSides) {
        const QString name = QStringLiteral("/icon-%1.png").arg(side);
        SCOPED_TRACE(name.toStdString());
        const QImage fresh(out.path() + name);
        // A picture that failed to load is null and must not reach the comparison, where another
        // null image would match it.
        ASSERT_FALSE(fresh.isNull());
        // Pixels are compared, not file bytes, so a different PNG compression does not fail the
        // test.
        EXPECT_EQ(Rgba(fresh), Rgba(QImage(kIconDir + name))) << hint.toStdString();
    }
    EXPECT_EQ(Rgba(QImage(out.path() + "/logo.png")), Rgba(QImage(kIconDir + "/logo.png")));
    // The SVG is text and is compared byte for byte, unlike the pictures.
    EXPECT_EQ(ReadFile(out.path() + "/icon.svg"), ReadFile(kIconDir + "/icon.svg"));
    const std::vector<IcoEntry> fresh = ReadIco(ReadFile(out.path() + "/glyphwick.ico"));
    const std::vector<IcoEntry> committed = ReadIco(ReadFile(kIconDir + "/glyphwick.ico"));
    // Equal counts make it valid to index both lists with i below.
    ASSERT_EQ(fresh.size(), committed.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(fresh[i].side, committed[i].side);
        EXPECT_EQ(Rgba(fresh[i].image), Rgba(committed[i].image));
    }
#endif
}

}  // namespace
