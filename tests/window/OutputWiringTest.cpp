/*
 * Drives the window's menu items, copy buttons and shortcuts, and checks which effect each one has
 * on the fake services, which record requests, messages, addresses and clipboard texts in lists.
 * Tests enter a name by clicking cells, trigger a control and then read the newest record. The
 * export test goes further and compares the written bitmap with the preview on screen.
 */
#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <functional>

#include "WindowFixture.h"

namespace glyphwick::testing {
namespace {

using OutputWiringTest = WindowFixture;

// The cases run in order on one window and one set of services, so the lists keep growing and each
// check looks at back().
TEST_F(OutputWiringTest, MenuItemsAndCopyButtonsRunTheirOutputCommands) {
    ClickCell(65);
    ClickCell(66);
    // Each of the two glyphs carries its own colour code, so two clicked cells give six
    // characters.
    const QString raw = QStringLiteral("^7A^7B");
    struct Case {
        const char* control;  // a menu item, or a button when it starts with "Command"
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"SaveName", [&] { EXPECT_EQ(services_.file_requests.back().title, "Save As..."); }},
        {"exportasbitmap",
         [&] { EXPECT_EQ(services_.file_requests.back().title, "Export Bitmap..."); }},
        {"saveingamespy",
         [&] {
             EXPECT_EQ(services_.registry_calls.back().path,
                       "Software\\GameSpy\\GameSpy 3D\\Profiles\\^7A^7B");
         }},
        {"AboutHelp",
         [&] { EXPECT_TRUE(services_.messages.back().text.contains("maker@home.example")); }},
        {"EmailMe", [&] { EXPECT_EQ(services_.urls.back(), "mailto:maker@home.example"); }},
        {"HelpMe", [&] { EXPECT_EQ(services_.urls.back(), "https://home.example/help.html"); }},
        {"GotoHomepage", [&] { EXPECT_EQ(services_.urls.back(), "https://home.example/"); }},
        {"gshomepage", [&] { EXPECT_EQ(services_.urls.back(), "https://gamespy.example/"); }},
        {"OpenConfigInNotepad",
         [&] {
             EXPECT_EQ(services_.file_requests.back().title, "Open");
             EXPECT_EQ(services_.file_requests.back().filters.at(0).pattern, "*.cfg");
         }},
        {"OpenGWKINNotepad",
         [&] { EXPECT_EQ(QFileInfo(services_.edited_files.back()).fileName(), "name.dat"); }},
        {"Command2", [&] { EXPECT_EQ(services_.clipboard.back(), raw); }},
        {"Command3",
         [&] {
             EXPECT_EQ(services_.clipboard.back(),
                       QStringLiteral("name \"^7A^7B\" //GWK G2 v4.26"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Sums the sizes of the lists before the control is used. The total must grow afterwards,
        // so a control that does nothing fails here instead of passing on a record left by an
        // earlier case.
        const std::size_t effects = services_.file_requests.size() + services_.messages.size() +
                                    services_.urls.size() + services_.registry_calls.size() +
                                    services_.edited_files.size() + services_.clipboard.size();
        const QString name = QString::fromLatin1(c.control);
        if (name.startsWith(QStringLiteral("Command"))) {
            // The buttons are clicked with the mouse at a point inside them, while the menu items
            // are triggered as actions.
            ClickAt(name, QPoint(10, 8));
        } else {
            Action(name)->trigger();
        }
        ASSERT_GT(services_.file_requests.size() + services_.messages.size() +
                      services_.urls.size() + services_.registry_calls.size() +
                      services_.edited_files.size() + services_.clipboard.size(),
                  effects);
        c.expect();
    }
}

TEST_F(OutputWiringTest, TheExportedBitmapIsThePreviewAsShown) {
    ClickCell(65);
    ClickCell(200);  // the cursor on slot 3: 58 pixels are copied
    const QString path = work_dir_.filePath(QStringLiteral("name.bmp"));
    services_.QueueFile(path);
    Action(QStringLiteral("exportasbitmap"))->trigger();
    // Loaded back from disk, so the test covers the written file; a missing or unreadable one
    // gives a null image.
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    const QImage shown = Find(QStringLiteral("Picture3"))->grab().toImage();
    // The bitmap is as high as its 252-twip composition strip, 17 pixels, so the copied
    // 20 rows are cut there.
    ASSERT_EQ(saved.height(), 17);
    // Row 16, the last one compared, is the top of the selectors' row. The marker of slot 3 covers
    // x 32 to 48 there, so it must be in the file as well.
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < 58; ++x) {
            ASSERT_EQ(saved.pixel(x, y), shown.pixel(x, y)) << x << "," << y;
        }
    }
    // Column 100 lies right of the 58 copied ones, where the bitmap keeps its background.
    EXPECT_EQ(saved.pixelColor(100, 5), window_->ButtonFaceColour());
}

// No cell is clicked first, so saving has to open its dialog for an untouched name too. The sizes
// are asserted before front() because reading an empty list is undefined.
TEST_F(OutputWiringTest, CtrlSSavesAndF1OpensHelp) {
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(services_.file_requests.size(), 1u);
    EXPECT_EQ(services_.file_requests.front().title, "Save As...");
    Key(Qt::Key_F1);
    ASSERT_EQ(services_.urls.size(), 1u);
    EXPECT_EQ(services_.urls.front(), "https://home.example/help.html");
}

}  // namespace
}  // namespace glyphwick::testing
