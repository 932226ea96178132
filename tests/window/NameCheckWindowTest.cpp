#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include "WindowFixture.h"
#include "editor/PreviewStrip.h"
#include "platform/WholeFile.h"
#include "window/NameCheckLine.h"
#include "window/NamePreview.h"

namespace glyphwick::testing {
namespace {

using NameCheckWindowTest = WindowFixture;

constexpr QRgb kErrorMark = qRgb(220, 0, 0);
constexpr QRgb kWarningMark = qRgb(255, 140, 0);

// The pixel at the middle of the mark bar under slot n, as the preview shows it.
QRgb MarkPixel(const QImage& shown, int slot) {
    const QRect selector = PreviewStrip::SelectorRect(slot);
    return shown.pixel(selector.left() + 8, selector.bottom() - 1);
}

TEST_F(NameCheckWindowTest, SaveNameAsksBeforeWritingANameThatBreaksTheLine) {
    struct Case {
        const char* what;
        int cell;
        const char* byte_line;
        QByteArray saved_name;
    };
    const Case cases[] = {
        {"double quote", 34, "- the double quote at glyph 2", "A\"B"},
        {"line feed", 9, "- the line feed at glyph 2", "A\nB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services_.messages.clear();
        services_.file_requests.clear();
        Action(QStringLiteral("Quake2"))->trigger();
        ClickCell('A');
        ClickCell(c.cell);
        ClickCell('B');
        const QString path = work_dir_.filePath(QString::fromLatin1(c.what) + ".cfg");
        services_.QueueFile(path);

        // Ctrl+S, then Enter on the question: its default is Cancel.
        Key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(services_.messages.size(), 1u);
        const MessageRequest& question = services_.messages[0];
        EXPECT_TRUE(question.text.contains(QString::fromLatin1(c.byte_line)))
            << question.text.toStdString();
        EXPECT_EQ(question.yes_caption, "Save anyway");
        EXPECT_EQ(question.no_caption, "Cancel");
        EXPECT_EQ(question.DefaultAnswer(), MessageAnswer::kNo);
        EXPECT_TRUE(services_.file_requests.empty());
        EXPECT_FALSE(QFileInfo::exists(path));

        // Save anyway: the file gets the bytes as ever.
        services_.QueueAnswer(MessageAnswer::kYes);
        Action(QStringLiteral("SaveName"))->trigger();
        ASSERT_EQ(services_.file_requests.size(), 1u);
        const WholeFileRead saved = ReadWholeFile(path);
        ASSERT_EQ(saved.outcome, WholeFileRead::Outcome::kRead);
        EXPECT_EQ(saved.bytes,
                  "\r\nname \"" + c.saved_name + "\" //GWK G2 v4.26 // GWK G2 v4.26\r\n");
    }
}

TEST_F(NameCheckWindowTest, TheQuakeThreeTableNeverAsks) {
    for (int cell : {34, 9, 10, 13, 0, 65}) {
        ClickCell(cell);
    }
    services_.QueueFile(work_dir_.filePath(QStringLiteral("q3.cfg")));
    Action(QStringLiteral("SaveName"))->trigger();
    ASSERT_EQ(services_.file_requests.size(), 1u);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].buttons, MessageButtons::kOk);
}

TEST_F(NameCheckWindowTest, TheLineAndTheMarksFollowEveryClick) {
    auto* line = Find<NameCheckLine>(QStringLiteral("NameCheck"));
    auto* preview = Find<NamePreview>(QStringLiteral("Picture3"));
    const auto shown = [&] { return preview->grab().toImage(); };

    // A clean name: nothing on the line, no marks, nothing to tab to.
    ClickCell('a');
    EXPECT_TRUE(line->Summary().isEmpty());
    EXPECT_TRUE(line->toolTip().isEmpty());
    EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    const QImage clean_line = line->grab().toImage();
    for (int x = 0; x < clean_line.width(); x += 7) {
        ASSERT_EQ(clean_line.pixel(x, clean_line.height() / 2), qRgb(192, 192, 192));
    }
    EXPECT_EQ(MarkPixel(shown(), 1), preview->SelectorColour().rgb());

    // Twelve glyphs: the twelfth is cut, a warning under it only.
    for (char c : std::string_view("bcdefghijkl")) {
        ClickCell(static_cast<unsigned char>(c));
    }
    EXPECT_TRUE(line->Summary().startsWith("1 warning. ")) << line->Summary().toStdString();
    EXPECT_TRUE(line->toolTip().contains("glyph 12: a name keeps 35 bytes"));
    EXPECT_EQ(MarkPixel(shown(), 11), preview->SelectorColour().rgb());
    EXPECT_EQ(MarkPixel(shown(), 12), kWarningMark);

    // An accented glyph at glyph 2: an error there too (and a warning: it reaches the others
    // as a dot), and the line counts both kinds.
    ClickAt(preview, PreviewStrip::SelectorRect(2).center());
    ClickCell(0xC8);
    EXPECT_TRUE(line->Summary().startsWith("1 error, 2 warnings. "))
        << line->Summary().toStdString();
    EXPECT_EQ(MarkPixel(shown(), 2), kErrorMark);
    EXPECT_EQ(MarkPixel(shown(), 12), kWarningMark);
    // The cursor marker does not hide the mark of its slot.
    ClickAt(preview, PreviewStrip::SelectorRect(2).center());
    EXPECT_EQ(editor_.SlotCursor(), 2);
    EXPECT_EQ(MarkPixel(shown(), 2), kErrorMark);

    // Delete Character empties glyph 2 (one space instead of three bytes): the name fits in
    // 35 bytes again, and the check follows the slots at once.
    Key(Qt::Key_Delete);
    EXPECT_TRUE(line->Summary().isEmpty()) << line->Summary().toStdString();
    EXPECT_NE(MarkPixel(shown(), 2), kErrorMark);
    EXPECT_NE(MarkPixel(shown(), 12), kWarningMark);
}

TEST_F(NameCheckWindowTest, TheFindingsOpenFromTheKeyboardAndShowOverTheirGlyphs) {
    Action(QStringLiteral("QuakeWorld"))->trigger();
    for (char c : std::string_view("ab$$cdefghijklmnopq")) {
        ClickCell(static_cast<unsigned char>(c));
    }
    auto* line = Find<NameCheckLine>(QStringLiteral("NameCheck"));
    EXPECT_EQ(line->focusPolicy(), Qt::StrongFocus);
    line->setFocus();
    Key(Qt::Key_Return);
    ASSERT_EQ(services_.messages.size(), 1u);
    const MessageRequest& details = services_.messages[0];
    EXPECT_EQ(details.title, "Name check");
    const QStringList lines = details.text.split(QLatin1Char('\r'));
    EXPECT_EQ(lines.size(), line->Details().split(QLatin1Char('\n')).size());
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "NetQuake (WinQuake, Quakespasm): glyphs 16-19: the game keeps the first 15 bytes of a "
        "name.")))
        << details.text.toStdString();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("DarkPlaces: \"$$\" at glyphs 3 and 4: the console reads \"$$\" as one "
                       "\"$\".")))
        << details.text.toStdString();

    // The preview's tooltip over glyph 3 names what concerns that glyph alone.
    auto* preview = Find<NamePreview>(QStringLiteral("Picture3"));
    const QPoint at = PreviewStrip::GlyphBoxRect(3).center();
    QHelpEvent help(QEvent::ToolTip, at, preview->mapToGlobal(at));
    QApplication::sendEvent(preview, &help);
    EXPECT_TRUE(help.isAccepted());
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("DarkPlaces: \"$$\" at glyphs 3")))
        << QToolTip::text().toStdString();
    EXPECT_FALSE(QToolTip::text().contains(QStringLiteral("NetQuake")));
    QHelpEvent nothing(QEvent::ToolTip, PreviewStrip::GlyphBoxRect(1).center(),
                       preview->mapToGlobal(PreviewStrip::GlyphBoxRect(1).center()));
    QApplication::sendEvent(preview, &nothing);
    EXPECT_FALSE(nothing.isAccepted());
}

}  // namespace
}  // namespace glyphwick::testing
