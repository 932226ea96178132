#pragma once

#include <QString>
#include <QUndoStack>
#include <array>
#include <memory>
#include <string>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"

namespace glyphwick {

// Undo and redo of the name and its mode. Each operation that changes a slot or the mode
// becomes one step holding the mode, the slots, the cursor and the Raw Source Code text before
// and after it: slots only mean what they show in the mode they were placed in, so undo and
// redo enter that mode again before they bring the slots back. A colour or a font chosen is
// no step of its own. Neither is a slot selection; the step after it takes it back too.
class NameHistory {
  public:
    NameHistory(NameEditor& editor, GameModes& modes);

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
        // Shared by the steps taken while the mode, its colour and its font stay the same.
        std::shared_ptr<const GameModes::Moment> mode;
    };
    class Step;

    Snapshot Take() const;
    void Apply(const Snapshot& snapshot);
    void Commit(const QString& text, Snapshot before);

    NameEditor& editor_;
    GameModes& modes_;
    QUndoStack stack_;
    // The cursor after the last step, undo or redo: where a step made after a slot selection
    // puts the cursor back to.
    int settled_cursor_;
    mutable std::shared_ptr<const GameModes::Moment> last_mode_;
};

}  // namespace glyphwick
