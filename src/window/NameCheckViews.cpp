/*
 * Runs the name check on the editor's name and spreads the result: text for the line, marks for
 * the preview. Refresh works everything out again from the editor and the modes, so it has to
 * follow a change to either. A checkable action replaces the preview's slots with those of
 * AsOthersSeeIt, and a request from the line opens the message box.
 */
#include "window/NameCheckViews.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/NameCheck.h"
#include "check/OthersSeeIt.h"
#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/NameFileFormat.h"
#include "platform/Services.h"
#include "window/NameCheckLine.h"
#include "window/NameInput.h"
#include "window/NamePreview.h"

namespace glyphwick {

// The window is the parent of this object and of the action and deletes both. The other parts are
// held by reference and must outlive their use here.
NameCheckViews::NameCheckViews(NameEditor& editor, GameModes& modes, Services& services,
                               NameCheckLine& line, NamePreview& preview, NameInput& input,
                               QWidget* window)
    : QObject(window),
      editor_(editor),
      modes_(modes),
      services_(services),
      line_(line),
      preview_(preview) {
    others_see_ =
        new QAction(QCoreApplication::translate("MainWindow", "As &others see it"), window);
    others_see_->setObjectName(QStringLiteral("AsOthersSeeIt"));
    others_see_->setCheckable(true);
    others_see_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    others_see_->setToolTip(QCoreApplication::translate(
        "MainWindow", "Shows the name as the game's server passes it on to the other players"));
    // Being on the window makes the shortcut work without the menu open; the next line also puts
    // the action in the preview's menu, which input must already have built.
    window->addAction(others_see_);
    input.AddPreviewAction(others_see_);
    connect(others_see_, &QAction::toggled, this, [this] { RefreshOthersSee(); });
    connect(&line_, &NameCheckLine::DetailsRequested, this, &NameCheckViews::ShowDetails);
}

void NameCheckViews::Refresh() {
    RefreshCheck();
    RefreshOthersSee();
}

void NameCheckViews::RefreshOthersSee() {
    // The command gets both marks appended, so the result is worked out for the longer line, not
    // for the bare command.
    const std::string line =
        editor_.CommandLine() + std::string(kSaveEndMark) + std::string(kVersionMark);
    std::optional<OthersSeeIt> seen = AsOthersSeeIt(editor_, line);
    // Disabling keeps the check mark, so the view comes back by itself once there is a result
    // again.
    others_see_->setEnabled(seen.has_value());
    if (!seen || !others_see_->isChecked()) {
        preview_.ShowSlots(std::nullopt);
        return;
    }
    preview_.ShowSlots(std::move(seen->shown));
}

void NameCheckViews::RefreshCheck() {
    const NameCheck check = NameCheck::Run(editor_);
    line_.Show(check);
    // Game data passed over while looking for the font is told here rather than in a box.
    const std::optional<GameModes::FontNote> note = modes_.FontNoteNow();
    line_.SetNote(note ? note->summary : QString(), note ? note->details : QString());
    std::vector<NamePreview::Mark> marks;
    marks.reserve(check.Findings().size());
    for (const NameFinding& finding : check.Findings()) {
        marks.push_back({finding.glyphs, finding.severity == Severity::kError, Describe(finding)});
    }
    preview_.SetMarks(std::move(marks));
}

void NameCheckViews::ShowDetails() {
    if (line_.Details().isEmpty()) {
        return;
    }
    MessageRequest request;
    request.title = QCoreApplication::translate("MainWindow", "Name check");
    request.text = line_.Details();
    // Lines of a message are parted by carriage returns, as in NameInput::Paste.
    request.text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    request.icon = line_.HasErrors() ? MessageIcon::kWarning : MessageIcon::kInformation;
    // Read before the box opens, so that a note is dismissed only if it was there when the text
    // was taken.
    const bool note = line_.ShowsNote();
    services_.ShowMessage(request);
    if (note) {
        modes_.DismissFontNote();
        // Checks again so that the line drops the dismissed note; the slots of the preview do not
        // depend on it.
        RefreshCheck();
    }
}

}  // namespace glyphwick
