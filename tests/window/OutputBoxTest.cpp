/*
 * Checks that control and unassigned bytes are shown as one visible symbol each, while copying
 * from the box gives the characters behind the symbols. The one-to-one mapping is what lets a
 * selection in the shown text stand for the same range of bytes.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "window/OutputBox.h"
#include "window/VisibleText.h"

namespace glyphwick {
namespace {

TEST(VisibleTextTest, ControlCharactersBecomeOneVisibleSymbolEach) {
    struct Case {
        // A std::string rather than a char pointer, because the zero byte needs an explicit
        // length: a plain literal would end before it.
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"", ""},
        {"A b~", "A b~"},
        {std::string("\x00", 1), QStringLiteral("\u2400")},
        {"\x03\t\n\r\x1f", QStringLiteral("\u2403\u2409\u240A\u240D\u241F")},
        {"\x7f", QStringLiteral("\u2421")},
        // The five bytes the code page leaves unassigned.
        {"\x81\x8d\x8f\x90\x9d", QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")},
        // Assigned bytes of 0x80-0x9F and the upper half are their characters.
        {"\x80\x99\xa0\xe9\xff", QStringLiteral("\u20AC\u2122\u00A0\u00E9\u00FF")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VisibleText(c.bytes), c.shown) << c.shown.toStdString();
    }
}

TEST(OutputBoxTest, CopiesTheRealTextOfTheSelectionNotTheSymbols) {
    OutputBox box;
    box.resize(300, 20);
    const std::string bytes = "^7\x03x\t\x81y";
    box.SetBytes(bytes);
    EXPECT_EQ(box.text().size(), static_cast<qsizetype>(bytes.size()));
    EXPECT_EQ(box.text().indexOf(QLatin1Char('\t')), -1);

    // Emptied first, so text left from earlier cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    // Byte 0x81 is shown as U+FFFD but copied as U+0081, so the symbol never reaches the
    // clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("^7\u0003x\t\u0081y"));

    box.setSelection(2, 3);  // the ETX, x and the tab
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\u0003x\t"));
    EXPECT_TRUE(box.isReadOnly());
}

}  // namespace
}  // namespace glyphwick
