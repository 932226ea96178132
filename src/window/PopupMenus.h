#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "games/ModeCatalog.h"

class QAction;
class QMenu;
class QWidget;

namespace glyphwick {

// The four pop-up menus of the menu strip with all their items. They are never shown as a
// menu bar. Every menu, sub-menu, item and separator carries its name as objectName.
class PopupMenus : public QObject {
    Q_OBJECT

  public:
    // The menus become children of owner, so they are modal to it and share its lifetime.
    explicit PopupMenus(QWidget* owner);

    // The menu of menu-strip item k: 0 File, 1 SelectGame, 2 About, 3 Notepad; else nullptr.
    QMenu* MenuOfItem(int item) const;
    QAction* ModeAction(ModeItem item) const;

    // The item or sub-menu action of that objectName; nullptr for an unknown name.
    QAction* Action(const QString& name) const;

    // The usual shortcuts (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q, F1) for the items they name, working
    // anywhere in window.
    void AddShortcuts(QWidget* window) const;

  private:
    QMenu* file_;
    QMenu* select_game_;
    QMenu* about_;
    QMenu* notepad_;
    std::array<QAction*, kModeItems.size()> mode_actions_{};
};

}  // namespace glyphwick
