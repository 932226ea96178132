/*
 * Turns selection requests, colour choices and gradient edits into operations on the editor, all
 * handed to NameInput. Selecting goes through Run, while a colour or gradient change goes through
 * Change with a label. The selecting paths cancel the caret first and notify the preview only
 * after Run.
 */
#include "window/ColourStudioLink.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "editor/NameEditor.h"
#include "modes/ColourStudio.h"
#include "modes/GameModes.h"
#include "window/GradientPanel.h"
#include "window/NameInput.h"
#include "window/NamePreview.h"

namespace glyphwick {

ColourStudioLink::ColourStudioLink(NameEditor& editor, GameModes& modes, Services& services,
                                   NameInput& input, NamePreview& preview,
                                   std::function<void()> refresh, QWidget* window)
    : QObject(window),
      editor_(editor),
      modes_(modes),
      services_(services),
      input_(input),
      preview_(preview),
      refresh_(std::move(refresh)),
      window_(window) {
    // A selection is no step of its own: the change after it takes it back with it.
    connect(&preview_, &NamePreview::SelectionRequested, this, [this](int anchor, int end) {
        input_.Run([&] {
            input_.CancelCaret();
            editor_.Select(anchor, end);
        });
        preview_.NotifySelection();
    });
    connect(&preview_, &NamePreview::SelectAllRequested, this, &ColourStudioLink::SelectAll);
    // A QShortcut acts by default for its parent's whole window, so Ctrl+A works from other
    // widgets too, unless the focused one claims the key first.
    auto* select_all = new QShortcut(QKeySequence::SelectAll, window_);
    connect(select_all, &QShortcut::activated, this, &ColourStudioLink::SelectAll);
}

void ColourStudioLink::ChooseColour(int row) {
    input_.Change(QStringLiteral("Colour"), [&] {
        const std::vector<GameModes::ColourRow> rows = modes_.ColourRows();
        // The range check comes first, so a row such as -1 counts as no picker and is not used as
        // an index.
        const bool picker = row >= 0 && row < static_cast<int>(rows.size()) &&
                            rows[static_cast<std::size_t>(row)].picker;
        // A copy, because ChooseColor may change the code it is compared with below.
        const std::string before = editor_.Mode().color_code;
        modes_.ChooseColor(row);
        // A colour chosen while glyphs are selected colours them; a cancelled picker does not.
        if (!picker || editor_.Mode().color_code != before) {
            // An ordinary row gets here even when its colour is already in force, so that colour
            // can still be put on a new selection.
            ColourStudio(editor_, modes_).PaintSelection();
        }
    });
}

void ColourStudioLink::OpenGradientPanel() {
    // Built on the first call and kept, so later calls reopen the same panel.
    if (panel_ == nullptr) {
        panel_ = new GradientPanel({editor_, modes_, services_, modes_.Settings(), refresh_,
                                    [this](const std::function<void()>& operation) {
                                        input_.Change(QStringLiteral("Gradient"), operation);
                                    }},
                                   window_);
    }
    input_.CancelCaret();
    panel_->Open();
}

void ColourStudioLink::SelectAll() {
    input_.Run([&] {
        input_.CancelCaret();
        editor_.SelectAll();
    });
    preview_.NotifySelection();
}

// Without a selection the description is set to an empty string, which removes the one told
// before.
void ColourStudioLink::Refresh() {
    preview_.setAccessibleDescription(
        editor_.HasSelection()
            ? QCoreApplication::translate("MainWindow", "Slots %1 to %2 selected")
                  .arg(editor_.SelectionFirst())
                  .arg(editor_.SelectionLast())
            : QString());
}

}  // namespace glyphwick
