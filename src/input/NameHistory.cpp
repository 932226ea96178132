#include "input/NameHistory.h"

#include <QUndoCommand>
#include <utility>

#include "names/NameCodec.h"

namespace glyphwick {

namespace {
// Far more steps than anyone takes back; each holds two copies of 25 small slots.
constexpr int kUndoLimit = 1000;
}  // namespace

class NameHistory::Step : public QUndoCommand {
  public:
    Step(NameHistory& history, const QString& text, Snapshot before, Snapshot after)
        : QUndoCommand(text),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { history_.Apply(before_); }
    void redo() override {
        // Pushing runs redo once; the operation itself has done it already.
        if (first_redo_) {
            first_redo_ = false;
            return;
        }
        history_.Apply(after_);
    }

  private:
    NameHistory& history_;
    Snapshot before_;
    Snapshot after_;
    bool first_redo_ = true;
};

NameHistory::NameHistory(NameEditor& editor, GameModes& modes)
    : editor_(editor), modes_(modes), settled_cursor_(editor.SlotCursor()) {
    stack_.setUndoLimit(kUndoLimit);
}

NameHistory::Snapshot NameHistory::Take() const {
    const NameEditor::State& state = editor_.SaveState();
    // Most steps leave the mode as it was: they share one copy of it.
    if (!last_mode_ || !modes_.ShowsNow(*last_mode_)) {
        last_mode_ = std::make_shared<const GameModes::Moment>(modes_.Now());
    }
    return {state.name_slots, state.slot_cursor, state.raw_source_text, last_mode_};
}

void NameHistory::Apply(const Snapshot& snapshot) {
    modes_.ReturnTo(*snapshot.mode);
    NameEditor::State state = editor_.SaveState();
    state.name_slots = snapshot.name_slots;
    state.slot_cursor = snapshot.cursor;
    state.raw_source_text = snapshot.raw_source_text;
    // The Command Line box wraps that text as the mode entered again writes it.
    NameEditor::ComposeCommandLine(state.mode, snapshot.raw_source_text, state.command_line_text);
    editor_.RestoreState(std::move(state));
    // DarkPlaces glyphs placed before the user switched the form of its text are written in
    // the form in force.
    if (const auto* codec = dynamic_cast<const NameCodec*>(editor_.Mode().format);
        codec != nullptr && codec->Item() == ModeItem::kDarkPlaces) {
        const GlyphForm other =
            codec->Form() == GlyphForm::kBytes ? GlyphForm::kPrivateUtf8 : GlyphForm::kBytes;
        editor_.ChangeFormat(NameCodec::Of(ModeItem::kDarkPlaces, other), *codec);
    }
    // The glyphs come back in the font the map shows now, not the one they were placed in.
    editor_.RedrawGlyphs();
    settled_cursor_ = snapshot.cursor;
}

void NameHistory::Commit(const QString& text, Snapshot before) {
    Snapshot after = Take();
    settled_cursor_ = after.cursor;
    if (after.name_slots == before.name_slots && GameModes::SameMode(*after.mode, *before.mode)) {
        return;
    }
    stack_.push(new Step(*this, text, std::move(before), std::move(after)));
}

void NameHistory::Undo() {
    stack_.undo();
}

void NameHistory::Redo() {
    stack_.redo();
}

}  // namespace glyphwick
