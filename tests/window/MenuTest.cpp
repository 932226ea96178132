/*
 * Checks the window's popup menus against a table of expected names, captions and nesting, then
 * opens them by mouse and by keyboard. The table is compared recursively, so submenus follow the
 * same rules as top-level menus. The opening tests ask the application for its active popup, which
 * is shared state, so they close popups after each case before trying the next.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <vector>

#include "WindowFixture.h"
#include "window/MenuStrip.h"
#include "window/PopupMenus.h"

namespace glyphwick::testing {
namespace {

using MenuTest = WindowFixture;

// One expected menu row. An empty caption marks a separator and an empty submenu a plain item. The
// type contains a vector of itself, so menus can nest to any depth.
struct Entry {
    QString name;
    QString caption;  // empty: a separator
    std::vector<Entry> submenu;
};

// One expected top-level menu: the object name it is looked up by, its title with the access-key
// marker, and its rows from top to bottom.
struct MenuSpec {
    QString name;
    QString title;
    std::vector<Entry> entries;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The order of rows within a menu is part of what is checked. The order of the menus themselves is
// not, since they are looked up by name.
const std::vector<MenuSpec>& ExpectedMenus() {
    static const std::vector<MenuSpec> menus = {
        {"File",
         "&File",
         {{"NewName", "&New Name", {}},
          {"OpenName", QStringLiteral("&Open Name\u2026"), {}},
          {"SaveName", "&Save Name", {}},
          {"exportasbitmap", "&Export name as Bitmap", {}},
          {"exportaspicture", "Export name as &Picture\u2026", {}},
          {"gradient", "Gra&dient\u2026", {}},
          {"saveingamespy", QStringLiteral("Save Name in &GameSpy\u00AE"), {}},
          {"blankbar1", "", {}},
          {"Exit", "&Exit", {}}}},
        {"SelectGame",
         "&Game",
         {{"LoadQuakeWorld",
           "QuakeWorld (Quake)",
           {{"QuakeWorld", "QuakeWorld", {}}, {"QuakeWorldMOD", "QuakeWorld MOD", {}}}},
          {"LoadQ2",
           "Quake II",
           {{"Quake2", "Quake2", {}},
            {"RivCTFandVikingServerMOD", "RivCTF/Viking Server MOD", {}}}},
          {"LoadHexen2",
           "Hexen II",
           {{"Hexen2", "Hexen II", {}}, {"Hexen2MOD", "Hexen II MOD", {}}}},
          {"blankbar2", "", {}},
          {"ICQ", "ICQ", {}},
          {"Q3A", "Quake3: Arena/Q3Demo", {}},
          {"StarCraft", "StarCraft", {}},
          {"UnrealTournament", "Unreal Tournament", {}},
          {"blankbar4", "", {}},
          {"OpenArena", "OpenArena", {}},
          {"Ioquake3", "ioquake3/Quake3e", {}},
          {"DarkPlaces", "DarkPlaces (Xonotic)", {}},
          {"ETLegacy", "Enemy Territory: Legacy", {}},
          {"UrbanTerror", "Urban Terror", {}},
          {"blankbar5", "", {}},
          {"EveryGame", QStringLiteral("Every game\u2026"), {}},
          {"blankbar3", "", {}},
          {"GameFolder", QStringLiteral("Game folder\u2026"), {}},
          {"GameFont", "The game's font", {}},
          {"BuiltInArt", "Built-in art", {}},
          {"blankbar5", "", {}},
          {"DarkPlacesText",
           "DarkPlaces text",
           {{"XonoticUtf8", "Xonotic (UTF-8)", {}},
            {"ClassicDarkPlaces", "Classic DarkPlaces", {}}}}}},
        {"About",
         "&About/Help",
         {{"AboutHelp", "&About", {}},
          {"EmailMe", "&Email me", {}},
          {"HelpMe", "&Help", {}},
          {"GotoHomepage", "&Glyphwick Homepage", {}},
          {"gshomepage", QStringLiteral("&GameSpy\u00AE Homepage"), {}}}},
        {"Notepad",
         "Notepad",
         {{"OpenConfigInNotepad", "&Open Generated Config in Notepad", {}},
          {"OpenGWKINNotepad", "O&pen GWK Source in Notepad", {}}}},
    };
    return menus;
}

void ExpectEntries(const QMenu* menu, const std::vector<Entry>& expected) {
    const QList<QAction*> actions = menu->actions();
    // Protects the indexing below. A failed ASSERT leaves only this call, so the caller goes on to
    // its remaining entries.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Entry& entry = expected[i];
        const QAction* action = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(entry.name.toStdString());
        EXPECT_EQ(action->objectName(), entry.name);
        EXPECT_EQ(action->isSeparator(), entry.caption.isEmpty());
        // The text of a separator is not compared; its name and its kind still are.
        if (!entry.caption.isEmpty()) {
            EXPECT_EQ(action->text(), entry.caption);
        }
        EXPECT_EQ(action->menu() != nullptr, !entry.submenu.empty());
        if (action->menu() != nullptr) {
            // A submenu and the action that opens it carry the same object name, so one table
            // entry serves for both.
            EXPECT_EQ(action->menu()->objectName(), entry.name);
            ExpectEntries(action->menu(), entry.submenu);
        }
    }
}

TEST_F(MenuTest, EveryMenuHoldsItsItemsInOrderWithTheirNamesAndCaptions) {
    // Indexed by item number, not by position on the strip: item 3, Notepad, stands to the left of
    // item 2, Help. The array needs a name for each index below kItemCount.
    const char* const by_item[] = {"File", "SelectGame", "About", "Notepad"};
    for (int item = 0; item < MenuStrip::kItemCount; ++item) {
        const QMenu* menu = window_->Menus().MenuOfItem(item);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(by_item[item]));
    }
    for (const MenuSpec& spec : ExpectedMenus()) {
        SCOPED_TRACE(spec.name.toStdString());
        const auto* menu = window_->findChild<QMenu*>(spec.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), spec.title);
        ExpectEntries(menu, spec.entries);
    }
}

// Both the hotspot and the caption must react, and the menu's corner must land on the exact point
// clicked. File's frame starts at 8 and is 49 pixels wide, so it ends at 56, and Game's starts at
// 80. A click at 60 falls between them and opens nothing.
TEST_F(MenuTest, AClickOnAnItemOrItsCaptionPopsUpItsMenuAtThePointer) {
    struct Case {
        QPoint point;  // in the strip's pixels
        const char* menu;
    };
    const Case cases[] = {
        {{12, 4}, "File"},                                  // the File hotspot, left of its caption
        {{30, 10}, "File"},                                 // the caption "&File"
        {{125, 17}, "SelectGame"}, {{175, 10}, "Notepad"},  // the caption "&Notepad"
        {{153, 3}, "Notepad"},     {{240, 10}, "About"},    // "&Help", the About/Help menu
        {{300, 10}, nullptr},                               // the bare strip
        {{60, 10}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x() << "," << c.point.y());
        const QWidget* strip = Find(QStringLiteral("Picture7"));
        ClickAt(strip, c.point);
        QWidget* popup = QApplication::activePopupWidget();
        if (c.menu == nullptr) {
            EXPECT_EQ(popup, nullptr);
        } else {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->objectName(), QString::fromLatin1(c.menu));
            // A popup is a top-level window, so its position is in screen coordinates and the
            // clicked point is mapped to match.
            EXPECT_EQ(popup->pos(), strip->mapToGlobal(c.point));
        }
        // Without this, a menu left open would still be the active popup in the next case, and the
        // cases that expect none would fail.
        ClosePopups();
    }
}

// The letters follow the captions on the strip, not the menu names: H, from Help, opens About, and
// G, from Game, opens SelectGame.
TEST_F(MenuTest, AltAndTheAccessLetterOpensTheMenu) {
    struct Case {
        Qt::Key key;
        const char* menu;
    };
    const Case cases[] = {{Qt::Key_F, "File"},
                          {Qt::Key_G, "SelectGame"},
                          {Qt::Key_N, "Notepad"},
                          {Qt::Key_H, "About"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // Shortcuts reach only the active window, and opening and closing a popup in the case
        // before may have changed which one that is.
        window_->activateWindow();
        Key(c.key, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName(), QString::fromLatin1(c.menu));
        ClosePopups();
    }
}

// The items are numbered 0 to 3, so 4 is the first index without a menu. The method is called
// directly with it, and it must show one message and open no popup.
TEST_F(MenuTest, AnUnknownItemIndexOnlyReportsIt) {
    window_->PopUpMenu(4, QPoint(10, 10));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages.front().text, "Unknown Menu.");
    EXPECT_EQ(services_.messages.front().buttons, MessageButtons::kOk);
}

}  // namespace
}  // namespace glyphwick::testing
