#pragma once

#include <QString>
#include <QUndoStack>
#include <array>
#include <string>

#include "editor/NameEditor.h"

namespace glyphwick {

// Undo and redo of the name. Each operation that changes a slot becomes one step holding
// the slots, the cursor and the Raw Source Code text before and after it. The mode is no part
// of a step: undoing across a mode switch brings the slots back as they were and leaves the
// mode as it is. A slot selection is no step of its own; the step after it takes it back too.
class NameHistory {
  public:
    explicit NameHistory(NameEditor& editor);

    // Runs an operation; when it changed a slot, records it as the step called text.
    template <typename Operation>
    void Record(const QString& text, Operation operation) {
        Snapshot before = Take();
        before.cursor = settled_cursor_;
        operation();
        Commit(text, std::move(before));
    }

    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }
    void Undo();
    void Redo();
    int Steps() const { return stack_.count(); }
    QUndoStack& Stack() { return stack_; }

  private:
    struct Snapshot {
        std::array<NameSlot, NameEditor::kSlotCount> name_slots;
        int cursor = 1;
        std::string raw_source_text;
    };
    class Step;

    Snapshot Take() const;
    void Apply(const Snapshot& snapshot);
    void Commit(const QString& text, Snapshot before);

    NameEditor& editor_;
    QUndoStack stack_;
    // The cursor after the last step, undo or redo: where a step made after a slot selection
    // puts the cursor back to.
    int settled_cursor_;
};

}  // namespace glyphwick
