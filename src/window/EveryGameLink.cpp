/*
 * Fills one list of rows with the current name as each mode writes it, and serves the window's
 * copy and use requests from that list. Show and Refresh both refill the list before passing it
 * on, and a request finds its row by mode item.
 */
#include "window/EveryGameLink.h"

#include <QWidget>
#include <string>

#include "editor/NameEditor.h"
#include "input/NameTyping.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "output/OutputCommands.h"
#include "window/EveryGameWindow.h"
#include "window/NameInput.h"

namespace glyphwick {

EveryGameLink::EveryGameLink(NameEditor& editor, GameModes& modes, OutputCommands& output,
                             NameInput& input, QWidget* window)
    : QObject(window),
      editor_(editor),
      modes_(modes),
      output_(output),
      input_(input),
      parent_window_(window) {}

void EveryGameLink::Show() {
    if (window_ == nullptr) {
        window_ = new EveryGameWindow(parent_window_);
        connect(window_, &EveryGameWindow::CopyRequested, this, [this](ModeItem item) {
            if (const GameRow* row = Row(item)) {
                // A copy, so the operation does not depend on rows_, which the next fill
                // overwrites.
                const GameRow copied = *row;
                input_.Run([&] {
                    output_.CopyCommand(NameCodec::Of(copied.item), copied.command_line,
                                        copied.name.raw);
                });
            }
        });
        connect(window_, &EveryGameWindow::UseRequested, this, &EveryGameLink::UseMode);
    }
    // Filled before it is shown, so that it opens at the size of what it shows.
    FillEveryGame(modes_.CurrentCodec(), editor_.RawSource(), rows_);
    window_->Show(rows_, modes_.CurrentItem());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void EveryGameLink::Refresh() {
    // A closed window is left as it is; Show fills the rows again before it reappears.
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    FillEveryGame(modes_.CurrentCodec(), editor_.RawSource(), rows_);
    window_->Show(rows_, modes_.CurrentItem());
}

// The pointer is good only until rows_ is filled again; nullptr means no row has that mode.
const GameRow* EveryGameLink::Row(ModeItem item) const {
    for (const GameRow& row : rows_) {
        if (row.item == item) {
            return &row;
        }
    }
    return nullptr;
}

void EveryGameLink::UseMode(ModeItem item) {
    const GameRow* row = Row(item);
    if (row == nullptr) {
        return;
    }
    // Taken before the mode changes, since a refill of rows_ would leave row dangling.
    const std::string raw = row->name.raw;
    input_.Change(QStringLiteral("Game Mode"), [&] {
        // The mode comes first, so the bytes are placed in a new name under the mode they were
        // written for. If Choose returns false, the name stays untouched.
        if (modes_.Choose(item)) {
            editor_.NewName();
            input_.CancelCaret();
            input_.Typing().PlaceName(raw, NameCodec::Of(item).Table() == TableKind::kHexadecimal);
        }
    });
}

}  // namespace glyphwick
