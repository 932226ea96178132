/*
 * Builds the pop-up menus in the constructor and then hands out menus and actions by strip index,
 * by mode or by objectName. Small helpers give every menu, item and separator its name as it is
 * made, and the lookup by name rests on that. The mode items come from the catalogue kModeItems,
 * and mode_actions_ is filled at the same indices, which is how a mode leads back to its action.
 * No action is connected to a handler here: the actions carry names, captions, check marks and
 * shortcuts, and callers fetch them to react to them.
 */
#include "window/PopupMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <utility>

namespace glyphwick {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The action that stands for the menu inside a parent menu gets the same name, so Action() can
// return a sub-menu as well as an item. The parent owns the menu.
QMenu* MakeMenu(QWidget* parent, const QString& name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// The action made by addAction is a child of the menu, which is what lets findChild in Action()
// reach it.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// Qt makes a separator as an action of its own, so it can carry a name like an item.
void AddSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

}  // namespace

// Entries appear in the order they are added, so moving a call moves the entry on screen. The
// object names are fixed keys and stay outside translate(), so lookups work the same in every
// language; only captions change.
PopupMenus::PopupMenus(QWidget* owner) : QObject(owner) {
    file_ =
        MakeMenu(owner, QStringLiteral("File"), QCoreApplication::translate("PopupMenus", "&File"));
    AddItem(file_, QStringLiteral("NewName"),
            QCoreApplication::translate("PopupMenus", "&New Name"));
    AddItem(file_, QStringLiteral("OpenName"),
            QCoreApplication::translate("PopupMenus", "&Open Name\u2026"));
    AddItem(file_, QStringLiteral("SaveName"),
            QCoreApplication::translate("PopupMenus", "&Save Name"));
    AddItem(file_, QStringLiteral("exportasbitmap"),
            QCoreApplication::translate("PopupMenus", "&Export name as Bitmap"));
    AddItem(file_, QStringLiteral("exportaspicture"),
            QCoreApplication::translate("PopupMenus", "Export name as &Picture\u2026"));
    AddItem(file_, QStringLiteral("gradient"),
            QCoreApplication::translate("PopupMenus", "Gra&dient\u2026"));
    AddItem(file_, QStringLiteral("saveingamespy"),
            QCoreApplication::translate("PopupMenus", "Save Name in &GameSpy\u00AE"));
    AddSeparator(file_, QStringLiteral("blankbar1"));
    AddItem(file_, QStringLiteral("Exit"), QCoreApplication::translate("PopupMenus", "&Exit"));

    // The Game menu: the three sub-menus in catalogue order, a separator, the plain items.
    select_game_ = MakeMenu(owner, QStringLiteral("SelectGame"),
                            QCoreApplication::translate("PopupMenus", "&Game"));
    // Points at the sub-menu made last, so catalogue entries that follow each other with the same
    // sub-menu name share one menu. Names in the order A, A, B give two sub-menus; A, B, A would
    // give A twice, so entries of one sub-menu must stay together in the catalogue.
    QMenu* submenu = nullptr;
    bool separated = false;
    for (std::size_t i = 0; i < kModeItems.size(); ++i) {
        const ModeItemInfo& info = kModeItems[i];
        QMenu* target = select_game_;
        if (!info.submenu.empty()) {
            const QString name = FromView(info.submenu);
            if (submenu == nullptr || submenu->objectName() != name) {
                submenu = MakeMenu(select_game_, name, FromView(info.submenu_caption));
                select_game_->addMenu(submenu);
            }
            target = submenu;
        } else if (!separated) {
            // Only the first item without a sub-menu gets this separator, which divides the plain
            // items from the sub-menus above them.
            AddSeparator(select_game_, QStringLiteral("blankbar2"));
            separated = true;
        }
        // The separator goes into the Game menu itself, not into target, so it stands directly
        // above this item only when the item has no sub-menu.
        if (info.item == kFirstCurrentGame) {
            AddSeparator(select_game_, QStringLiteral("blankbar4"));
        }
        // Stored under the catalogue index, which ModeAction() relies on.
        mode_actions_[i] = AddItem(target, FromView(info.object_name), FromView(info.caption));
    }
    // The name as every game writes it.
    AddSeparator(select_game_, QStringLiteral("blankbar5"));
    AddItem(select_game_, QStringLiteral("EveryGame"),
            QCoreApplication::translate("PopupMenus", "Every game\u2026"));
    // Where the glyphs of the map come from: the game's own font or the built-in art.
    AddSeparator(select_game_, QStringLiteral("blankbar3"));
    AddItem(select_game_, QStringLiteral("GameFolder"),
            QCoreApplication::translate("PopupMenus", "Game folder\u2026"));
    // A QActionGroup is exclusive by default, so checking one source unchecks the other. Neither
    // is checked here; the menu shows no mark until a choice is set from outside.
    auto* glyph_source = new QActionGroup(select_game_);
    for (const auto& [name, caption] :
         {std::pair{QStringLiteral("GameFont"),
                    QCoreApplication::translate("PopupMenus", "The game's font")},
          std::pair{QStringLiteral("BuiltInArt"),
                    QCoreApplication::translate("PopupMenus", "Built-in art")}}) {
        QAction* action = AddItem(select_game_, name, caption);
        action->setCheckable(true);
        glyph_source->addAction(action);
    }
    // How the DarkPlaces mode writes the glyphs outside ASCII: for the game's utf8_enable.
    AddSeparator(select_game_, QStringLiteral("blankbar5"));
    QMenu* text_form = MakeMenu(select_game_, QStringLiteral("DarkPlacesText"),
                                QCoreApplication::translate("PopupMenus", "DarkPlaces text"));
    select_game_->addMenu(text_form);
    // A separate group, so that choosing a text form leaves the mark on the glyph source alone.
    auto* forms = new QActionGroup(text_form);
    for (const auto& [name, caption] :
         {std::pair{QStringLiteral("XonoticUtf8"),
                    QCoreApplication::translate("PopupMenus", "Xonotic (UTF-8)")},
          std::pair{QStringLiteral("ClassicDarkPlaces"),
                    QCoreApplication::translate("PopupMenus", "Classic DarkPlaces")}}) {
        QAction* action = AddItem(text_form, name, caption);
        action->setCheckable(true);
        forms->addAction(action);
    }

    about_ = MakeMenu(owner, QStringLiteral("About"),
                      QCoreApplication::translate("PopupMenus", "&About/Help"));
    AddItem(about_, QStringLiteral("AboutHelp"),
            QCoreApplication::translate("PopupMenus", "&About"));
    AddItem(about_, QStringLiteral("EmailMe"),
            QCoreApplication::translate("PopupMenus", "&Email me"));
    AddItem(about_, QStringLiteral("HelpMe"), QCoreApplication::translate("PopupMenus", "&Help"));
    AddItem(about_, QStringLiteral("GotoHomepage"),
            QCoreApplication::translate("PopupMenus", "&Glyphwick Homepage"));
    AddItem(about_, QStringLiteral("gshomepage"),
            QCoreApplication::translate("PopupMenus", "&GameSpy\u00AE Homepage"));

    // This caption does not go through translate(), so it reads the same in every language.
    notepad_ = MakeMenu(owner, QStringLiteral("Notepad"), QStringLiteral("Notepad"));
    AddItem(notepad_, QStringLiteral("OpenConfigInNotepad"),
            QCoreApplication::translate("PopupMenus", "&Open Generated Config in Notepad"));
    AddItem(notepad_, QStringLiteral("OpenGWKINNotepad"),
            QCoreApplication::translate("PopupMenus", "O&pen GWK Source in Notepad"));
}

QMenu* PopupMenus::MenuOfItem(int item) const {
    switch (item) {
        case 0:
            return file_;
        case 1:
            return select_game_;
        case 2:
            return about_;
        case 3:
            return notepad_;
        default:
            return nullptr;
    }
}

// Searches the catalogue for the item and returns the action at the same index, or nullptr when
// the catalogue does not hold it.
QAction* PopupMenus::ModeAction(ModeItem item) const {
    for (std::size_t i = 0; i < kModeItems.size(); ++i) {
        if (kModeItems[i].item == item) {
            return mode_actions_[i];
        }
    }
    return nullptr;
}

// findChild also searches the children of children, so items inside the sub-menus are found
// through select_game_. The menus are tried in strip order and the first match is returned.
QAction* PopupMenus::Action(const QString& name) const {
    for (QMenu* menu : {file_, select_game_, about_, notepad_}) {
        if (auto* action = menu->findChild<QAction*>(name)) {
            return action;
        }
    }
    return nullptr;
}

// Each name in the table must be one the constructor gives to an item, since the action found is
// used at once. Renaming an item there means changing it here too.
void PopupMenus::AddShortcuts(QWidget* window) const {
    const std::pair<const char*, QKeySequence> item_keys[] = {
        {"NewName", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"OpenName", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"SaveName", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"HelpMe", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, keys] : item_keys) {
        QAction* action = Action(QString::fromLatin1(name));
        action->setShortcut(keys);
        // Shortcuts of a hidden pop-up menu only fire for a widget they are added to.
        window->addAction(action);
    }
}

}  // namespace glyphwick
