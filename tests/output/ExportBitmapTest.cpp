/*
 * Exports the picture of a name and compares it pixel by pixel with what the slot cursor calls
 * for: columns of the strip up to the copied width, then the button face, in an image of 425 by
 * 17. The strip is synthetic and each pixel's colour tells its position, so a shifted or badly
 * scaled copy shows up as a wrong colour. Most export tests go through the editor, the file dialog
 * and the disk, while a few compose the image directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "OutputWorld.h"
#include "output/NameBitmap.h"
#include "platform/WholeFile.h"

namespace glyphwick {
namespace {

using testing::FakeServices;
using testing::OutputWorld;
using testing::ReadBytes;
using testing::WriteBytes;

// Its green is 208 and the strip's green is never above 1, so no strip pixel can pass for
// background.
const QColor kButtonFace(212, 208, 200);

// A strip larger than any copy, each pixel telling its position: red = x / 2, green = x % 2,
// blue = y (x < 512, y < 30).
QImage PositionStrip() {
    // Halving x keeps red within a byte (511 / 2 = 255), and green holds the bit this drops: x =
    // 21 gives red 10, green 1.
    QImage strip(512, 30, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            strip.setPixel(x, y, qRgb(x / 2, x % 2, y));
        }
    }
    return strip;
}

// Must stay the same formula as in PositionStrip, as the tests take their expected pixels from
// here.
QRgb PositionColour(int x, int y) {
    return qRgb(x / 2, x % 2, y);
}

// Services that note, when a message is shown, what the file holds at that moment.
class FileWatchingServices : public FakeServices {
  public:
    QString watched;
    std::vector<QByteArray> file_at_message;

    // The file is read before the message is passed on, so the stored bytes show its state at that
    // moment and not after the command has ended.
    MessageAnswer ShowMessage(const MessageRequest& request) override {
        file_at_message.push_back(ReadBytes(watched));
        return FakeServices::ShowMessage(request);
    }
};

// Places glyphs until the cursor is at slot_cursor (26: slot 25 filled).
void MoveCursorTo(NameEditor& editor, int slot_cursor) {
    // The position past the end is reached by filling the last slot, which moves the cursor on.
    if (slot_cursor == NameEditor::kCursorPastEnd) {
        editor.SelectSlot(NameEditor::kSlotCount);
        editor.ClickCell(65);
    } else {
        editor.SelectSlot(slot_cursor);
    }
}

TEST(NameBitmapTest, CopiedWidthRoundsHalvesToEven) {
    // Indexed by the cursor, so entry 0 is only padding. The width is 19.5 pixels per cursor step:
    // cursor 1 gives 19.5 and rounds up to 20, cursor 3 gives 58.5 and rounds down to 58, each
    // time to the even neighbour.
    const int expected[27] = {0,   20,  39,  58,  78,  98,  117, 136, 156, 176, 195, 214, 234, 254,
                              273, 292, 312, 332, 351, 370, 390, 410, 429, 448, 468, 488, 507};
    for (int cursor = 1; cursor <= 26; ++cursor) {
        EXPECT_EQ(CopiedWidth(cursor), expected[cursor]) << "SlotCursor " << cursor;
    }
}

TEST(NameBitmapTest, AStripOfAnyScaleGivesTheSameImage) {
    const QImage logical = PositionStrip();
    // Fast scaling repeats each pixel as a block of four equal ones. Smooth scaling would blend
    // neighbours and spoil the positions held in their colours.
    QImage doubled =
        logical.scaled(logical.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2.0);
    const QImage expected = ComposeNameBitmap(logical, kButtonFace, 7);
    EXPECT_EQ(expected.size(), QSize(425, 17));
    EXPECT_EQ(ComposeNameBitmap(doubled, kButtonFace, 7), expected);
    EXPECT_EQ(ComposeNameBitmap(doubled, kButtonFace, 7).devicePixelRatio(), 1.0);
}

class ExportBitmapTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(w.Ready()); }

    // Exports at the given cursor and reads the file back.
    QImage ExportAt(int slot_cursor, const QString& name) {
        // The cursor has to be in place before the export, because it sets the copied width, and
        // the file answer has to be queued before the dialog asks for it.
        MoveCursorTo(w.editor, slot_cursor);
        const QString path = w.PathOf(name);
        w.services.QueueFile(path);
        w.commands->ExportBitmap(PositionStrip(), kButtonFace);
        return QImage(path, "BMP");
    }

    OutputWorld w;
};

TEST_F(ExportBitmapTest, AsksWithTheExportDialogOfTheOriginal) {
    // No file is queued, so the dialog counts as cancelled.
    w.commands->ExportBitmap(PositionStrip(), kButtonFace);
    ASSERT_EQ(w.services.file_requests.size(), 1U);
    const FileDialogRequest& r = w.services.file_requests[0];
    EXPECT_EQ(r.kind, FileDialogKind::kSave);
    EXPECT_EQ(r.title, "Export Bitmap...");
    ASSERT_EQ(r.filters.size(), 1U);
    EXPECT_EQ(r.filters[0].description, "Bitmaps (*.Bmp)");
    EXPECT_EQ(r.filters[0].pattern, "*.BMP");
    EXPECT_EQ(r.filter_index, 1);
    EXPECT_EQ(r.default_suffix, "BMP");
    EXPECT_EQ(r.start_name, "");
    EXPECT_TRUE(r.confirm_overwrite);
    EXPECT_TRUE(r.path_must_exist);
    EXPECT_FALSE(r.file_must_exist);
    // Cancelled: no file, no message.
    EXPECT_TRUE(w.services.messages.empty());
    EXPECT_TRUE(testing::EntriesOf(w.Dir()).filter(QStringLiteral(".BMP")).isEmpty());
}

TEST_F(ExportBitmapTest, FileHoldsTheCopiedBlockOnTheButtonFace) {
    for (int cursor : {1, 2, 3, 5, 7, 13, 21, 25, 26}) {
        SCOPED_TRACE(cursor);
        const QImage image = ExportAt(cursor, QStringLiteral("name%1.bmp").arg(cursor));
        ASSERT_EQ(image.size(), QSize(425, 17));
        // Cursors 25 and 26 give 488 and 507, wider than the image, so the strip then fills it and
        // no button face is left.
        const int width = std::min(CopiedWidth(cursor), 425);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = x < width ? PositionColour(x, y) : kButtonFace.rgb();
                ASSERT_EQ(image.pixel(x, y), expected) << x << ',' << y;
            }
        }
    }
}

TEST_F(ExportBitmapTest, FileIsA24BitWindowsBitmap) {
    const QString path = w.PathOf("name.bmp");
    ExportAt(1, "name.bmp");
    const QByteArray bytes = ReadBytes(path);
    // A BMP file header of 14 bytes and an info header of 40 come first, so the fixed offsets
    // below are within the data.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    // BMP numbers are little-endian: 425 is stored as A9 01, which gives 169 + 256. Without the
    // unsigned cast, A9 would count as negative where char is signed.
    const auto u16 = [&](int at) {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                           << 8;
    };
    EXPECT_EQ(u16(18), 425);  // width
    EXPECT_EQ(u16(22), 17);   // height
    EXPECT_EQ(u16(28), 24);   // bits per pixel
}

TEST_F(ExportBitmapTest, EachExportStartsFromAClearedImage) {
    const QString path = w.PathOf("again.bmp");
    // The first export fills the full width, so anything left over from it would show to the right
    // of column 19 in the second, which copies just 20 columns.
    ExportAt(26, "again.bmp");
    w.services.messages.clear();
    const QImage second = ExportAt(1, "again.bmp");
    ASSERT_EQ(second.size(), QSize(425, 17));
    EXPECT_EQ(second.pixel(19, 0), PositionColour(19, 0));
    EXPECT_EQ(second.pixel(20, 0), kButtonFace.rgb());
    EXPECT_EQ(second.pixel(424, 16), kButtonFace.rgb());
    EXPECT_EQ(w.services.MessageTexts(),
              std::vector<QString>({"Exported bitmap to: " + ShownPath(path)}));
}

TEST_F(ExportBitmapTest, SuccessIsShownOnlyOnceTheFileIsWritten) {
    FileWatchingServices services;
    NameEditor editor(services);
    OutputCommands commands(editor, services, OutputSettings{});
    services.watched = w.PathOf("watched.bmp");
    // The old content does not begin with "BM", so finding "BM" when the message comes proves that
    // the new file was already in place.
    ASSERT_TRUE(WriteBytes(services.watched, "old bytes"));
    services.QueueFile(services.watched);
    commands.ExportBitmap(PositionStrip(), kButtonFace);
    ASSERT_EQ(services.file_at_message.size(), 1U);
    EXPECT_TRUE(services.file_at_message[0].startsWith("BM"));
    EXPECT_EQ(services.MessageTexts(),
              std::vector<QString>({"Exported bitmap to: " + ShownPath(services.watched)}));
}

// The name is completed before writing, so the bare name must not appear on disk as well.
TEST_F(ExportBitmapTest, ANameWithoutExtensionGetsBmp) {
    w.services.QueueFile(w.PathOf("plain"));
    w.commands->ExportBitmap(PositionStrip(), kButtonFace);
    EXPECT_EQ(QImage(w.PathOf("plain.BMP"), "BMP").size(), QSize(425, 17));
    EXPECT_FALSE(QFile::exists(w.PathOf("plain")));
}

TEST_F(ExportBitmapTest, ANarrowStripLeavesTheButtonFaceBeyondIt) {
    QImage strip(10, 5, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    // Cursor 26 asks for 507 columns but the strip has 10 by 5. Pixel (9, 4) is its last one; (10,
    // 0) and (0, 5) lie just past its right and lower edges.
    const QImage image = ComposeNameBitmap(strip, kButtonFace, 26);
    EXPECT_EQ(image.pixel(9, 4), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(10, 0), kButtonFace.rgb());
    EXPECT_EQ(image.pixel(0, 5), kButtonFace.rgb());
}

}  // namespace
}  // namespace glyphwick
