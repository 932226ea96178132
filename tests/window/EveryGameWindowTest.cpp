// Game > Every game…: the name as each game writes it, refreshed by each click; its Copy
// buttons and "Use this mode", by mouse and by keyboard.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "window/EveryGameWindow.h"
#include "window/OutputBox.h"

namespace glyphwick::testing {
namespace {

// Finds the parts of a row by object name, which is a prefix followed by the mode's own action
// name, such as EveryGameLine_Q3A. Renaming a mode's action therefore breaks these lookups.
class EveryGameWindowTest : public WindowFixture {
  protected:
    // Enters DarkPlaces in the colour "^x37C" and opens the window.
    EveryGameWindow* OpenOnADarkPlacesName() {
        // The mode has to come first, as the code "^x37C" belongs to DarkPlaces and not to the
        // default mode.
        Action(QStringLiteral("DarkPlaces"))->trigger();
        EXPECT_TRUE(modes_->ChooseCode("^x37C"));
        Action(QStringLiteral("EveryGame"))->trigger();
        EveryGameWindow* every = window_->EveryGame();
        EXPECT_NE(every, nullptr);
        // EXPECT does not stop the test, so the pointer is checked again before use. Callers
        // assert that it is not null for the same reason.
        EXPECT_TRUE(every != nullptr && every->isVisible());
        return every;
    }

    template <typename W>
    W* Part(EveryGameWindow* every, const QString& prefix, const char* mode) {
        W* widget = every->findChild<W*>(prefix + QString::fromLatin1(mode));
        EXPECT_NE(widget, nullptr) << prefix.toStdString() << mode;
        return widget;
    }
    std::string Line(EveryGameWindow* every, const char* mode) {
        auto* box = Part<OutputBox>(every, QStringLiteral("EveryGameLine_"), mode);
        // A missing row has already been reported by Part; the empty string lets the test go on
        // without touching a null pointer.
        return box != nullptr ? box->Bytes() : std::string();
    }
    QPushButton* Button(EveryGameWindow* every, const char* what, const char* mode) {
        // "Copy" and "Q3A" give EveryGameCopy_Q3A.
        return Part<QPushButton>(
            every, QStringLiteral("EveryGame") + QString::fromLatin1(what) + QLatin1Char('_'),
            mode);
    }
};

TEST_F(EveryGameWindowTest, EachClickShowsTheNameInEveryGameAndUseThisModeCarriesItOver) {
    EveryGameWindow* every = OpenOnADarkPlacesName();
    ASSERT_NE(every, nullptr);
    ClickCell('a');
    EXPECT_EQ(Line(every, "DarkPlaces"), "name \"^x37Ca\" //GWK G2 v4.26");
    // Q3A has no ^xRGB codes, so the row shows a colour of its own: 3, 7 and C are mostly blue,
    // which becomes ^4.
    EXPECT_EQ(Line(every, "Q3A"), "name \"^4a\" //GWK G2 v4.26");
    ClickCell('b');
    EXPECT_EQ(Line(every, "Q3A"), "name \"^4a^4b\" //GWK G2 v4.26");
    EXPECT_EQ(Line(every, "ICQ"), "ab");
    // Six bytes are two glyphs of a two-byte code and a letter each, as in "^4a^4b".
    EXPECT_EQ(every->BytesText(5), "6 / 35");
    EXPECT_FALSE(Button(every, "Use", "DarkPlaces")->isEnabled()) << "the mode in force";

    QTest::mouseClick(Button(every, "Use", "Q3A"), Qt::LeftButton);
    EXPECT_EQ(modes_->CurrentItem(), ModeItem::kQuake3Arena);
    EXPECT_EQ(editor_.RawSource(), "^4a^4b");
    EXPECT_EQ(editor_.CommandLineText(), "name \"^4a^4b\" //GWK G2 v4.26");
    // Two glyphs are placed, and the cursor stays behind them through the switch.
    EXPECT_EQ(editor_.SlotCursor(), 3);
    // The window follows the switch: the new mode's row is the one that cannot be used.
    EXPECT_FALSE(Button(every, "Use", "Q3A")->isEnabled());
    EXPECT_TRUE(Button(every, "Use", "DarkPlaces")->isEnabled());
    // The switch rewrote the name itself, so the DarkPlaces row now has ^4 and the finer ^x37C is
    // gone.
    EXPECT_EQ(Line(every, "DarkPlaces"), "name \"^4a^4b\" //GWK G2 v4.26");

    // Into the hexadecimal mode, whose name is digit pairs (blue is nearer the brown half
    // than the white one), and a mode without colours.
    QTest::mouseClick(Button(every, "Use", "RivCTFandVikingServerMOD"), Qt::LeftButton);
    EXPECT_EQ(modes_->CurrentItem(), ModeItem::kRivCtfVikingServerMod);
    // "a" is 0x61 and "b" is 0x62; the coloured half adds 0x80, which gives E1 and E2.
    EXPECT_EQ(editor_.RawSource(), "E1E2");
    QTest::mouseClick(Button(every, "Use", "StarCraft"), Qt::LeftButton);
    EXPECT_EQ(modes_->CurrentItem(), ModeItem::kStarCraft);
    // Coming from E1E2, the letters return to their plain form, so the half they were drawn from
    // is not carried along as other characters.
    EXPECT_EQ(editor_.RawSource(), "ab");
}

TEST_F(EveryGameWindowTest, CopyPutsTheRowsLineOnTheClipboardAndOffersQuakeWorldsTypedForm) {
    EveryGameWindow* every = OpenOnADarkPlacesName();
    ASSERT_NE(every, nullptr);
    ASSERT_TRUE(modes_->ChooseCode("^1"));
    ClickCell('a');
    ASSERT_TRUE(modes_->ChooseCode("^7"));
    ClickCell('$');
    QTest::mouseClick(Button(every, "Copy", "Q3A"), Qt::LeftButton);
    // Answers the question of the QuakeWorld row with its second entry. It must be queued before
    // the click, which is handled at once.
    services_.QueueItemChoice(1);
    QTest::mouseClick(Button(every, "Copy", "QuakeWorld"), Qt::LeftButton);
    // In the typed form a coloured "a" is written ^a and a dollar sign is doubled, so "^1a^7$"
    // comes out as ^a$$.
    EXPECT_EQ(services_.clipboard,
              std::vector<QString>({QStringLiteral("name \"^1a^7$\" //GWK G2 v4.26"),
                                    QStringLiteral("name \"^a$$\"")}));
    ASSERT_EQ(services_.item_requests.size(), 1U) << "only the QuakeWorld row asks";
    // The first entry offers the line with the raw byte 0xE1, seen here as U+00E1. Comparing the
    // end leaves any caption before it open.
    EXPECT_TRUE(services_.item_requests[0].items[0].endsWith(
        QStringLiteral("name \"\u00E1$\" //GWK G2 v4.26")));
}

TEST_F(EveryGameWindowTest, TheRowsWorkFromTheKeyboardAndNameThemselves) {
    EveryGameWindow* every = OpenOnADarkPlacesName();
    ASSERT_NE(every, nullptr);
    ClickCell('a');
    QPushButton* copy = Button(every, "Copy", "OpenArena");
    QPushButton* use = Button(every, "Use", "OpenArena");
    // Tab moves the focus, and focusWidget() reports it, just in the active window.
    every->activateWindow();
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), use) << "Tab goes from a row's Copy to its Use";
    // Space presses the button that has the focus, so the mode changes without the mouse.
    QTest::keyClick(use, Qt::Key_Space);
    EXPECT_EQ(modes_->CurrentItem(), ModeItem::kOpenArena);
    EXPECT_EQ(editor_.RawSource(), "^4a");

    // The underscore tells the parts of a row from the window's other widgets; parts that cannot
    // take the focus are passed over.
    for (QWidget* part : every->findChildren<QWidget*>()) {
        // The parts of the rows, which have no caption of their own that names their game.
        if (part->objectName().startsWith(QStringLiteral("EveryGame")) &&
            part->objectName().contains(QLatin1Char('_')) && part->focusPolicy() != Qt::NoFocus) {
            EXPECT_FALSE(part->accessibleName().isEmpty()) << part->objectName().toStdString();
        }
    }
    // The same pointer is used after the switch, so the rows must be refreshed in place and not
    // built anew.
    EXPECT_EQ(use->accessibleName(), "Use the mode OpenArena");
}

}  // namespace
}  // namespace glyphwick::testing
