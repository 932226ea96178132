#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <string>

#include "window/WindowFixture.h"

namespace glyphwick::testing {
namespace {

// The colour list as the user works it: the highlighted entry, the entry the keys move from
// and what a click or a key asks of the model.
class ColourListTest : public WindowFixture {
  protected:
    QListWidget* List() const { return Find<QListWidget>(QStringLiteral("List1")); }
    // The highlighted row, -1 for none (and -2 for more than one).
    int Highlighted() const {
        const QList<QListWidgetItem*> items = List()->selectedItems();
        if (items.isEmpty()) {
            return -1;
        }
        return items.size() == 1 ? List()->row(items.constFirst()) : -2;
    }
    void ClickRow(int row) {
        QListWidget* list = List();
        list->scrollToItem(list->item(row));
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    // Junk in place of a charset of the data folder; the old bytes are returned.
    QByteArray Spoil(const char* relative) {
        QFile file(data_dir_.filePath(QLatin1String(relative)));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        file.resize(0);
        file.write("not a bitmap");
        return bytes;
    }
    void Restore(const char* relative, const QByteArray& bytes) {
        QFile file(data_dir_.filePath(QLatin1String(relative)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

// Whichever way a colour is asked for, a change the model refuses (its charset cannot be
// read) leaves the code in force and the list on that colour, not on the one asked for.
TEST_F(ColourListTest, AColourChangeThatFailsLeavesTheListOnTheColourInUse) {
    enum class Way { kClick, kKeyDown, kTyped, kPasted };
    struct Case {
        const char* mode;
        const char* spoiled;  // the charset the new colour needs
        Way way;
        int white_row;
    };
    const Case cases[] = {
        {"Q3A", "q3a/q3-red.bmp", Way::kClick, 0},
        {"Q3A", "q3a/q3-red.bmp", Way::kKeyDown, 0},
        {"Q3A", "q3a/q3-red.bmp", Way::kTyped, 0},
        {"Q3A", "q3a/q3-red.bmp", Way::kPasted, 0},
        // The games played today tint the white art; Down from White is "Half white".
        {"DarkPlaces", "q3a/q3-white.bmp", Way::kClick, 7},
        {"DarkPlaces", "q3a/q3-white.bmp", Way::kKeyDown, 7},
        {"DarkPlaces", "q3a/q3-white.bmp", Way::kTyped, 7},
        {"DarkPlaces", "q3a/q3-white.bmp", Way::kPasted, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " way " + std::to_string(static_cast<int>(c.way)));
        Action(QLatin1String(c.mode))->trigger();
        ASSERT_EQ(editor_.Mode().color_code, "^7");
        ASSERT_EQ(Highlighted(), c.white_row);
        services_.messages.clear();
        const QByteArray kept = Spoil(c.spoiled);
        switch (c.way) {
            case Way::kClick:
                ClickRow(1);  // Red
                break;
            case Way::kKeyDown:
                List()->setFocus();
                Key(Qt::Key_Down);
                break;
            case Way::kTyped:
                Find(QStringLiteral("Picture3"))->setFocus();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("^1"));
                break;
            case Way::kPasted:
                services_.clipboard.push_back(QStringLiteral("^1A"));
                Find<QAction>(QStringLiteral("Paste"))->trigger();
                break;
        }
        Restore(c.spoiled, kept);
        ASSERT_FALSE(services_.messages.empty());
        EXPECT_TRUE(services_.messages.front().text.startsWith(QStringLiteral("ERROR - ")))
            << services_.messages.front().text.toStdString();
        EXPECT_EQ(editor_.Mode().color_code, "^7");
        EXPECT_EQ(Highlighted(), c.white_row);
        EXPECT_EQ(List()->currentRow(), c.white_row);
    }
}

// In the DarkPlaces list the colour in force stays highlighted through every change, so the
// arrows move from it; they pass over "Other colour…", which only Enter or a click opens.
TEST_F(ColourListTest, KeysMoveFromTheColourInForceAndPassOverThePicker) {
    constexpr int kGrey = 9;
    constexpr int kPicker = 10;
    Action(QStringLiteral("DarkPlaces"))->trigger();
    ASSERT_EQ(List()->item(kPicker)->text(), QStringLiteral("Other colour\u2026"));
    EXPECT_EQ(Highlighted(), 7);  // White, the start colour

    ClickRow(1);
    EXPECT_EQ(editor_.Mode().color_code, "^1");
    EXPECT_EQ(Highlighted(), 1);
    ASSERT_EQ(QApplication::focusWidget(), List());
    Key(Qt::Key_Down);
    EXPECT_EQ(editor_.Mode().color_code, "^2");
    EXPECT_EQ(Highlighted(), 2);
    Key(Qt::Key_Up);
    EXPECT_EQ(editor_.Mode().color_code, "^1");
    EXPECT_EQ(Highlighted(), 1);

    // End lands on the picker: the focus frame goes there, the colour and highlight stay.
    Key(Qt::Key_End);
    EXPECT_EQ(List()->currentRow(), kPicker);
    EXPECT_TRUE(services_.colour_requests.empty());
    EXPECT_EQ(editor_.Mode().color_code, "^1");
    EXPECT_EQ(Highlighted(), 1);
    Key(Qt::Key_Up);
    EXPECT_EQ(editor_.Mode().color_code, "^9");
    EXPECT_EQ(Highlighted(), kGrey);
    Key(Qt::Key_Down);
    EXPECT_TRUE(services_.colour_requests.empty());
    EXPECT_EQ(Highlighted(), kGrey);

    // Enter on it opens the dialog; the picked code is a row of its own, highlighted.
    services_.QueueColour(0x3366CC);
    Key(Qt::Key_Return);
    ASSERT_EQ(services_.colour_requests.size(), 1U);
    EXPECT_EQ(editor_.Mode().color_code, "^x36C");
    ASSERT_EQ(List()->count(), 12);
    EXPECT_EQ(Highlighted(), 11);
    EXPECT_EQ(List()->currentRow(), 11);
    Key(Qt::Key_Up);  // onto the picker again
    EXPECT_EQ(services_.colour_requests.size(), 1U);
    EXPECT_EQ(Highlighted(), 11);
    Key(Qt::Key_Home);
    EXPECT_EQ(editor_.Mode().color_code, "^0");
    EXPECT_EQ(Highlighted(), 0);

    // A click on it opens the dialog too; cancelled, nothing changes.
    ClickRow(kPicker);
    EXPECT_EQ(services_.colour_requests.size(), 2U);
    EXPECT_EQ(editor_.Mode().color_code, "^0");
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_TRUE(services_.messages.empty());
}

}  // namespace
}  // namespace glyphwick::testing
