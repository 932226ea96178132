/*
 * Tests what a screen reader and a user without a mouse meet in the window. The accessibility
 * tests take a widget's interface by object name, check the names, roles and states of its
 * children, press them through the action interface and compare the result with the editor or the
 * open popup. The keyboard tests send key events instead and follow the focus and the highlighted
 * menu entry. Both build on WindowFixture for the window, the model and the click and key helpers,
 * and a mode chosen in a test stays in force for its later steps.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "WindowFixture.h"
#include "games/ModeCatalog.h"
#include "window/CharacterMap.h"
#include "window/ColourStudioLink.h"
#include "window/GradientPanel.h"
#include "window/PopupMenus.h"

namespace glyphwick::testing {
namespace {

class AccessibilityTest : public WindowFixture {
  protected:
    // EXPECT, not ASSERT, because gtest's ASSERT macros can only return from a void function; a
    // missing interface is reported and null is returned.
    QAccessibleInterface* Of(const QString& name) const {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find(name));
        EXPECT_NE(accessible, nullptr) << name.toStdString();
        return accessible;
    }

    static std::vector<QString> ChildNames(QAccessibleInterface* accessible) {
        std::vector<QString> names;
        for (int i = 0; i < accessible->childCount(); ++i) {
            names.push_back(accessible->child(i)->text(QAccessible::Name));
        }
        return names;
    }

    // Presses by way of the action interface, as assistive software does, with no mouse event
    // involved. A failed ASSERT leaves this helper only; the calling test goes on.
    static void Press(QAccessibleInterface* accessible) {
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(AccessibilityTest, TheMenuStripIsAMenuBarOfItsFourItemsInScreenOrder) {
    QAccessibleInterface* strip = Of(QStringLiteral("Picture7"));
    EXPECT_EQ(strip->role(), QAccessible::MenuBar);
    EXPECT_EQ(strip->text(QAccessible::Name), "Menu strip");
    ASSERT_EQ(strip->childCount(), 4);
    EXPECT_EQ(ChildNames(strip), (std::vector<QString>{"File", "Game", "Notepad", "Help"}));
    // The popup's object name is not always the item's label: Game opens SelectGame and Help opens
    // About. The Alt letters follow the labels.
    const struct {
        int child;
        const char* menu;
        const char* keys;
    } items[] = {{0, "File", "Alt+F"},
                 {1, "SelectGame", "Alt+G"},
                 {2, "Notepad", "Alt+N"},
                 {3, "About", "Alt+H"}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.menu);
        QAccessibleInterface* child = strip->child(item.child);
        EXPECT_EQ(child->role(), QAccessible::MenuItem);
        EXPECT_TRUE(child->state().hasPopup);
        // The tree has to agree in both directions: the child names the strip as its parent, and
        // the strip finds the child at the index it was taken from.
        EXPECT_EQ(child->parent(), strip);
        EXPECT_EQ(strip->indexOfChild(child), item.child);
        EXPECT_EQ(child->text(QAccessible::Accelerator), item.keys);
        // Where the item is on screen, and the item found there.
        EXPECT_EQ(strip->childAt(child->rect().center().x(), child->rect().center().y()), child);
        Press(child);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName(), QString::fromLatin1(item.menu));
        // An open popup would still be the active one when the next item is pressed, so each is
        // closed before the loop goes on.
        ClosePopups();
    }
}

TEST_F(AccessibilityTest, MapCellsAreNamedByTheirTextAndNumberInEveryMode) {
    QAccessibleInterface* map = Of(QStringLiteral("CharMapBG"));
    EXPECT_EQ(map->role(), QAccessible::List);
    EXPECT_EQ(map->text(QAccessible::Name), "Character map");
    ASSERT_EQ(map->childCount(), 256);
    struct Case {
        ModeItem mode;
        int cell;
        const char* name;
    };
    // Char numbers count from 1, so cell 65 is number 66. The RivCtf mode names a cell by its
    // hexadecimal number: 65 is 41 and 255 is FF. The last row goes back to QuakeWorld after
    // StarCraft, which shows that the names follow the mode in both directions.
    const Case cases[] = {
        {ModeItem::kQuake3Arena, 65, "A, char number 66"},
        {ModeItem::kQuake3Arena, 0, "space, char number 1"},
        {ModeItem::kQuakeWorld, 9, "\u240A, char number 10"},  // a line feed, made visible
        {ModeItem::kRivCtfVikingServerMod, 65, "41, char number 66"},
        {ModeItem::kRivCtfVikingServerMod, 255, "FF, char number 256"},
        {ModeItem::kStarCraft, 64, "A, char number 65"},  // the generic table writes n + 1
        {ModeItem::kStarCraft, 255, "space, char number 256"},
        {ModeItem::kQuakeWorld, 65, "A, char number 66"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The length is passed along with the pointer, so the name needn't end in a null byte.
        Action(QString::fromLatin1(InfoOf(c.mode).object_name.data(),
                                   static_cast<qsizetype>(InfoOf(c.mode).object_name.size())))
            ->trigger();
        // The cell is asked for after the switch, while the map's own interface is kept from
        // before the loop and must stay valid through the mode changes.
        QAccessibleInterface* cell = map->child(c.cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(cell->role(), QAccessible::ListItem);
    }
}

TEST_F(AccessibilityTest, CellsArePressedFoundAndFollowTheArrowKeys) {
    QAccessibleInterface* map = Of(QStringLiteral("CharMapBG"));
    ASSERT_EQ(map->childCount(), 256);
    // This press also sets the cell from which the arrow keys start further down.
    Press(map->child(66));
    EXPECT_EQ(CellShownIn(1), 66);

    // Found where the screen shows them, cell 0 winning where hotspots overlap.
    const auto* shown = Find<CharacterMap>(QStringLiteral("CharMapBG"));
    for (const int cell : {0, 17, 255}) {
        const QPoint centre = shown->mapToGlobal(CharacterMap::CellRect(cell).center());
        // Interfaces are compared as pointers, so the map has to hand out the same object for a
        // cell each time it is asked.
        EXPECT_EQ(map->childAt(centre.x(), centre.y()), map->child(cell)) << cell;
        EXPECT_EQ(map->child(cell)->rect().center(), centre) << cell;
    }
    const QPoint overlap = shown->mapToGlobal(QPoint(16, 16));  // cells 0, 1, 16 and 17
    EXPECT_EQ(map->childAt(overlap.x(), overlap.y()), map->child(0));

    // The keys walk from the cell last used; the walked-to cell has the focus.
    Find(QStringLiteral("CharMapBG"))->setFocus();
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    ASSERT_NE(map->focusChild(), nullptr);
    // Right adds 1 and Down adds a row of 16, so the walk from 66 ends on 83.
    EXPECT_EQ(map->focusChild(), map->child(66 + 1 + 16));
    EXPECT_TRUE(map->child(83)->state().focused);
    EXPECT_FALSE(map->child(66)->state().focused);
}

TEST_F(AccessibilityTest, PreviewSlotsTellTheirGlyphTextAndTheCursor) {
    QAccessibleInterface* preview = Of(QStringLiteral("Picture3"));
    EXPECT_EQ(preview->role(), QAccessible::List);
    ASSERT_EQ(preview->childCount(), 25);
    ClickCell(65);
    ClickCell(66);
    // What the slot writes, the colour code included.
    EXPECT_EQ(preview->child(0)->text(QAccessible::Name), "Slot 1: ^7A");
    EXPECT_EQ(preview->child(1)->text(QAccessible::Name), "Slot 2: ^7B");
    EXPECT_EQ(preview->child(2)->text(QAccessible::Name), "Slot 3: empty");
    EXPECT_EQ(preview->child(24)->text(QAccessible::Name), "Slot 25: empty");
    // The cursor stands on slot 3.
    EXPECT_TRUE(preview->child(2)->state().selected);
    EXPECT_FALSE(preview->child(0)->state().selected);

    Press(preview->child(0));
    // SlotCursor counts slots from 1 and the interface counts children from 0, so pressing child 0
    // puts the cursor on 1.
    EXPECT_EQ(editor_.SlotCursor(), 1);
    EXPECT_TRUE(preview->child(0)->state().selected);

    // What the name check says about a glyph is its description: a line feed breaks the
    // Quake II name line.
    Action(QStringLiteral("Quake2"))->trigger();
    // The letter is there for contrast: it must get no description, which shows that the finding
    // is attached to the glyph that causes it and not to the whole name.
    ClickCell('A');
    ClickCell(9);
    EXPECT_EQ(preview->child(1)->text(QAccessible::Name), QStringLiteral("Slot 2: \u240A"));
    EXPECT_TRUE(preview->child(1)->text(QAccessible::Description).contains("line feed"))
        << preview->child(1)->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(preview->child(0)->text(QAccessible::Description).isEmpty());
}

TEST_F(AccessibilityTest, TheColourListNamesItsEightColours) {
    QAccessibleInterface* list = Of(QStringLiteral("List1"));
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Quake III Arena colours");
    std::vector<QString> names;
    // An item view's children are its items (and perhaps its headers and scroll bars).
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->role() == QAccessible::ListItem) {
            names.push_back(list->child(i)->text(QAccessible::Name));
        }
    }
    // Order counts as well as content, since the vector is compared element by element in list
    // order.
    EXPECT_EQ(names, (std::vector<QString>{"White", "Red", "Black", "Magenta", "Green", "Yellow",
                                           "Blue", "Cyan"}));
}

// Every control a user can reach or press has a name a screen reader can say.
TEST_F(AccessibilityTest, EveryControlThatTakesTheFocusOrAPressHasAName) {
    // Names are gathered and compared once at the end, so a failure lists all the nameless
    // controls found and not just the first.
    std::vector<QString> unnamed;
    int seen = 0;
    // A std::function, because the lambda calls itself by this name and captures it by reference.
    std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node,
                                                                int depth) {
        const QAccessibleActionInterface* actions = node->actionInterface();
        const bool pressable = actions != nullptr && !actions->actionNames().isEmpty();
        // Either is enough: a menu item or a cell may offer a press without being able to take the
        // focus.
        const bool reachable = node->state().focusable || pressable;
        if (reachable && !node->state().invisible) {
            ++seen;
            if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                const QObject* object = node->object();
                // Items drawn inside a widget may have no QObject behind them; they appear as "?"
                // in the failure text.
                unnamed.push_back(object != nullptr ? object->objectName() : QStringLiteral("?"));
            }
        }
        // The window is depth 0. Nodes at depth 8 are still checked, but their children are not
        // visited, which bounds the recursion.
        for (int i = 0; depth < 8 && i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) {
                visit(child, depth + 1);
            }
        }
    };
    visit(QAccessible::queryAccessibleInterface(window_.get()), 0);
    // More than the 256 map cells, 25 preview slots and 4 strip items, 285 in all, must be seen.
    // Without this a walk that reached nothing would pass.
    EXPECT_GT(seen, 256 + 25 + 4);
    EXPECT_EQ(unnamed, std::vector<QString>{});
}

using KeyboardTest = WindowFixture;

// Every command of the four menus runs from the keyboard: Alt and the strip's letter, the
// arrow keys (Right into a sub-menu) and Enter.
TEST_F(KeyboardTest, EveryMenuCommandRunsFromTheKeyboard) {
    const std::pair<Qt::Key, const char*> menus[] = {{Qt::Key_F, "File"},
                                                     {Qt::Key_G, "SelectGame"},
                                                     {Qt::Key_N, "Notepad"},
                                                     {Qt::Key_H, "About"}};
    int run = 0;
    for (const auto& [letter, menu_name] : menus) {
        const auto* menu = window_->findChild<QMenu*>(QString::fromLatin1(menu_name));
        ASSERT_NE(menu, nullptr);
        std::vector<std::pair<QAction*, QAction*>> commands;  // (entry in the menu, command)
        // An entry with a sub-menu is replaced by the commands inside it, each paired with the
        // entry that leads there. For a plain command both halves of the pair are the same action,
        // which later tells whether Right is needed.
        for (QAction* entry : menu->actions()) {
            if (entry->menu() != nullptr) {
                for (QAction* inner : entry->menu()->actions()) {
                    commands.emplace_back(entry, inner);
                }
            } else if (!entry->isSeparator() && entry->isEnabled()) {
                // The game-font commands are off here: this window has no game fonts.
                commands.emplace_back(entry, entry);
            }
        }
        for (const auto& [entry, command] : commands) {
            SCOPED_TRACE(command->objectName().toStdString());
            // Each from the start mode, where every command is on.
            modes_->Choose(ModeItem::kQuake3Arena);
            window_->Refresh();
            window_->activateWindow();
            // Set up before the first key, so the count covers the whole keyboard route to this
            // command.
            QSignalSpy triggered(command, &QAction::triggered);
            Key(letter, Qt::AltModifier);
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(open, nullptr);
            // The highlight is tested before each Down, so an entry that is already active needs
            // no step. The limit of 40 turns an entry that can't be reached into a failed
            // assertion below instead of an endless loop.
            for (int step = 0; step < 40 && open->activeAction() != entry; ++step) {
                QTest::keyClick(open, Qt::Key_Down);
            }
            ASSERT_EQ(open->activeAction(), entry);
            if (entry != command) {
                // Right opens the sub-menu, which then becomes the active popup and has to receive
                // the next keys itself.
                QTest::keyClick(open, Qt::Key_Right);
                auto* inner = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(inner, nullptr);
                ASSERT_EQ(inner, entry->menu());
                for (int step = 0; step < 20 && inner->activeAction() != command; ++step) {
                    QTest::keyClick(inner, Qt::Key_Down);
                }
                ASSERT_EQ(inner->activeAction(), command);
                open = inner;
            }
            // Return goes to the menu that holds the command, which is the inner one after a step
            // to the right.
            QTest::keyClick(open, Qt::Key_Return);
            EXPECT_EQ(triggered.count(), 1);
            // The gradient panel holds the window until it is closed.
            if (GradientPanel* panel = window_->Studio().Panel();
                panel != nullptr && panel->isVisible()) {
                panel->reject();
            }
            ClosePopups();
            ++run;
        }
    }
    // 27 commands (the two of DarkPlaces text and Gradient and Export name as Picture among
    // them), the five games played today, and Every game.
    EXPECT_EQ(run, 33);
}

// Tab walks every control that takes input, in the order they read.
TEST_F(KeyboardTest, TabReachesEveryControlInReadingOrder) {
    ClickCell(10);  // a finding makes the name check line a control
    Find(QStringLiteral("CharMapBG"))->setFocus();
    std::vector<QString> order;
    for (int step = 0; step < 10; ++step) {
        // The name is noted before Tab is pressed, so the list starts with the map itself. The
        // tenth Tab leaves the last control, and the check after the loop expects it to wrap round
        // to the map.
        order.push_back(QApplication::focusWidget()->objectName());
        Key(Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QString>{"CharMapBG", "Picture3", "Command1", "List1", "Text2",
                                           "Command2", "Text3", "Command3", "Text4", "NameCheck"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CharMapBG");
}

}  // namespace
}  // namespace glyphwick::testing
