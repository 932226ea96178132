#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QWidget;

namespace glyphwick {

class DialogFolders;
class GameModes;
class NameEditor;
class NameHistory;
class NameOpener;
class NamePreview;
class NameTyping;
class Services;

// How the name is changed besides the map: typing, paste, undo and redo, reopening a saved
// name; and the controls for them (the "Coloured half (Ins)" box and the typing hint in the
// preview's caption band, the Undo, Redo and Paste actions and the preview's context menu).
// Every command of the window runs through Run or Change, so that each change of the name is
// one undo step and the window shows the model afterwards.
class NameInput : public QObject {
    Q_OBJECT

  public:
    struct Parts {
        QWidget* window;         // takes the shortcuts
        QWidget* preview_frame;  // its caption band takes the box and the hint
        NamePreview* preview;
        std::function<void()> refresh;  // shows the model in every view
        QStringList sidebar_dirs;       // the Open dialog's side bar: the games' config folders
        DialogFolders* folders;         // where the Open dialog starts; nullptr: the default
    };
    NameInput(NameEditor& editor, GameModes& modes, Services& services, Parts parts);
    ~NameInput() override;

    // Runs a model operation, then shows the model's new state.
    void Run(const std::function<void()>& operation);
    // Runs an operation that may change the name as one undoable step, then shows the model.
    void Change(const QString& step, const std::function<void()>& operation);
    // The controls' enabled state from the model.
    void Refresh();
    // Adds an action to the end of the preview's context menu.
    void AddPreviewAction(QAction* action);
    // A `^` typed and then left for another command is not a colour code any more.
    void CancelCaret();

    // A key the window's controls did not use: a character places its glyph, Backspace takes
    // the last one back, Insert turns the coloured half on and off. False when the key is not
    // for typing.
    bool Key(QKeyEvent* event);
    void Paste();
    void Undo();
    void Redo();
    // File > Open Name…
    void OpenName();
    // Reopens the name saved in path; false when nothing changed, after telling the user why.
    bool OpenNameFile(const QString& path);
    // A file dragged over the window and dropped on it is reopened.
    void DragEnter(QDragEnterEvent* event);
    void Drop(QDropEvent* event);

    const NameHistory& History() const { return *history_; }
    const NameTyping& Typing() const { return *typing_; }
    NameTyping& Typing() { return *typing_; }
    NameOpener& Opener() { return *opener_; }

  private:
    void BuildControls(QWidget* preview_frame);
    void BuildActions(QWidget* window);
    void TypeText(const QString& text);
    void ShowHint(const QString& hint);

    NameEditor& editor_;
    GameModes& modes_;
    Services& services_;
    Parts parts_;
    std::unique_ptr<NameTyping> typing_;
    std::unique_ptr<NameHistory> history_;
    std::unique_ptr<NameOpener> opener_;
    QLabel* hint_ = nullptr;
    QCheckBox* alternate_box_ = nullptr;
    QMenu* preview_menu_ = nullptr;
    QAction* undo_action_ = nullptr;
    QAction* redo_action_ = nullptr;
    QAction* paste_action_ = nullptr;
};

}  // namespace glyphwick
