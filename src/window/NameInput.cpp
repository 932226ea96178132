/*
 * Turns keys, pasted text, dropped files, undo and redo into operations on the name. They pass
 * through Run, which clears the hint, performs the operation and then refreshes the views, so a
 * hint for the user must be set after Run returns. Change adds two steps for operations that start
 * afresh: it drops a pending `^` and records the operation in the history. Typing and Backspace
 * record for themselves, because they may still need that `^`. The typing, history and opener
 * objects all work on the same editor.
 */
#include "window/NameInput.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

#include "editor/NameEditor.h"
#include "editor/Twips.h"
#include "input/NameHistory.h"
#include "input/NameOpener.h"
#include "input/NameTyping.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "platform/Services.h"
#include "window/CaptionFrame.h"
#include "window/ClassicControls.h"
#include "window/NamePreview.h"

namespace glyphwick {

namespace {

// Modifiers a typed character may come with: none (Shift aside), AltGr as Windows reports
// it (Ctrl+Alt), and on macOS Option, which types characters there. Ctrl or Alt alone are
// the commands' keys.
bool TypesText(Qt::KeyboardModifiers modifiers) {
    // The mask drops Shift and the keypad flag: Shift+A leaves nothing held and types, while
    // Ctrl+Z leaves Ctrl alone and does not.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier)) {
        return true;
    }
#ifdef Q_OS_MACOS
    return held == Qt::AltModifier;
#else
    return false;
#endif
}

bool Printable(const QString& text) {
    // Arrow keys and bare modifiers carry no text. The test is needed because all_of is true for
    // an empty list.
    if (text.isEmpty()) {
        return false;
    }
    // Whole code points are tested, since a character stored as two surrogates would fail if each
    // half were looked at alone.
    const QList<uint> codes = text.toUcs4();
    return std::all_of(codes.begin(), codes.end(), [](uint code) { return QChar::isPrint(code); });
}

// Qt passes a key that a control ignores up to its parent, so a key pressed in a text box can
// still arrive here and must not place a glyph. With no focus widget the casts give null and the
// answer is false.
bool TextBoxHasFocus() {
    const QWidget* focus = QApplication::focusWidget();
    return qobject_cast<const QLineEdit*>(focus) != nullptr ||
           qobject_cast<const QTextEdit*>(focus) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(focus) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
}

}  // namespace

NameInput::NameInput(NameEditor& editor, GameModes& modes, Services& services, Parts parts)
    : QObject(parts.window),
      editor_(editor),
      modes_(modes),
      services_(services),
      parts_(std::move(parts)) {
    // Comes before the opener, which is built on it.
    typing_ = std::make_unique<NameTyping>(editor_, modes);
    history_ = std::make_unique<NameHistory>(editor_, modes);
    opener_ =
        std::make_unique<NameOpener>(editor_, modes, *typing_, services_, parts_.sidebar_dirs);
    opener_->SetDialogFolders(parts_.folders);
    // The controls come first, because BuildActions connects to the alternate_box_ made here.
    BuildControls(parts_.preview_frame);
    BuildActions(parts_.window);
}

// Defined here, where NameTyping, NameHistory and NameOpener are complete types, as deleting them
// requires.
NameInput::~NameInput() = default;

void NameInput::BuildControls(QWidget* preview_frame) {
    // In the preview frame's caption band, right-aligned: the alternate-half toggle and, left
    // of it, a short hint after a key that did nothing.
    const int band = TwipsToPixels(240);
    // Leaves the same margin on the right as the caption has on the left.
    const int right = preview_frame->width() - CaptionFrame::kCaptionLeft;
    alternate_box_ = new QCheckBox(QCoreApplication::translate("MainWindow", "Coloured half (Ins)"),
                                   preview_frame);
    alternate_box_->setObjectName(QStringLiteral("AlternateHalf"));
    alternate_box_->setToolTip(QCoreApplication::translate(
        "MainWindow", "Typed letters place the coloured copies of the glyphs (cell + 128)"));
    // Insert toggles it from anywhere; the tab order stays the window's.
    alternate_box_->setFocusPolicy(Qt::NoFocus);
    SetColours(alternate_box_, QPalette::Window, kLightGrey, QPalette::WindowText, kBlack);
    // Filled like the frame's caption, so the frame's line does not run through it.
    alternate_box_->setBackgroundRole(QPalette::Window);
    alternate_box_->setAutoFillBackground(true);
    const int box_width = alternate_box_->sizeHint().width() + 2;
    alternate_box_->setGeometry(right - box_width, 0, box_width, band);

    // Starts with no width; ShowHint sizes it to the text in hand.
    hint_ = MakeLabel(preview_frame, QStringLiteral("TypingHint"), QString(),
                      QRect(right - box_width, 0, 0, band), kBlack);
    SetColours(hint_, QPalette::Window, kLightGrey, QPalette::WindowText, kBlack);
    hint_->setAutoFillBackground(true);
    hint_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hint_->hide();
    alternate_box_->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Type the coloured half"));
    hint_->setAccessibleName(QCoreApplication::translate("MainWindow", "Typing hint"));
}

void NameInput::BuildActions(QWidget* window) {
    const auto make_action = [window](const QString& name, const QString& caption,
                                      const QList<QKeySequence>& keys) {
        auto* action = new QAction(caption, window);
        action->setObjectName(name);
        action->setShortcuts(keys);
        // An action on the window answers its shortcut even while no menu shows it. The preview's
        // menu uses the same object, so enabling or disabling it counts for both.
        window->addAction(action);
        return action;
    };
    undo_action_ =
        make_action(QStringLiteral("Undo"), QCoreApplication::translate("MainWindow", "&Undo"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo_action_ = make_action(
        QStringLiteral("Redo"), QCoreApplication::translate("MainWindow", "&Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QList<QKeySequence> paste_keys = QKeySequence::keyBindings(QKeySequence::Paste);
    // Ctrl+V is added where the platform's own list lacks it, and put first because a menu shows
    // the first shortcut.
    if (!paste_keys.contains(QKeySequence(Qt::CTRL | Qt::Key_V))) {
        paste_keys.prepend(QKeySequence(Qt::CTRL | Qt::Key_V));
    }
    paste_action_ = make_action(QStringLiteral("Paste"),
                                QCoreApplication::translate("MainWindow", "&Paste"), paste_keys);
    // There is nothing to undo yet; Refresh later sets both from the history.
    undo_action_->setEnabled(false);
    redo_action_->setEnabled(false);
    connect(undo_action_, &QAction::triggered, this, &NameInput::Undo);
    connect(redo_action_, &QAction::triggered, this, &NameInput::Redo);
    connect(paste_action_, &QAction::triggered, this, &NameInput::Paste);

    preview_menu_ = new QMenu(window);
    preview_menu_->setObjectName(QStringLiteral("PreviewMenu"));
    preview_menu_->addAction(undo_action_);
    preview_menu_->addAction(redo_action_);
    preview_menu_->addSeparator();
    preview_menu_->addAction(paste_action_);
    NamePreview* preview = parts_.preview;
    // With this policy the preview emits a signal instead of handling the request itself. The
    // signal's position is local to the preview, so it is mapped to the screen for the popup.
    preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(preview, &QWidget::customContextMenuRequested, this,
            [this, preview](QPoint at) { preview_menu_->popup(preview->mapToGlobal(at)); });

    // A mouse click and the Insert key both end in this signal, so the typing state cannot drift
    // from the box.
    connect(alternate_box_, &QCheckBox::toggled, this, [this](bool on) {
        typing_->SetAlternate(on);
        // The next key should type, wherever the pointer left the focus.
        hint_->hide();
    });
}

// Needs the menu from BuildActions, so it can be called once the constructor has finished. Each
// added action gets its own separator.
void NameInput::AddPreviewAction(QAction* action) {
    preview_menu_->addSeparator();
    preview_menu_->addAction(action);
}

// The hint goes first because it speaks of the key before; the refresh comes last so that the
// views show the finished operation. The operation runs before this returns, which lets callers
// capture locals by reference.
void NameInput::Run(const std::function<void()>& operation) {
    ShowHint(QString());
    operation();
    parts_.refresh();
}

// The pending `^` is dropped before Record starts, so that it does not become part of the recorded
// step.
void NameInput::Change(const QString& step, const std::function<void()>& operation) {
    Run([&] {
        CancelCaret();
        history_->Record(step, operation);
    });
}

void NameInput::CancelCaret() {
    typing_->CancelCaret();
}

void NameInput::Refresh() {
    undo_action_->setEnabled(history_->CanUndo());
    redo_action_->setEnabled(history_->CanRedo());
    // Hidden where the mode has none: on the fixed grey palette a disabled box looks like an
    // enabled one, and Insert says why it does nothing.
    alternate_box_->setHidden(!typing_->AlternateAvailable());
}

void NameInput::ShowHint(const QString& hint) {
    hint_->setText(hint);
    if (hint.isEmpty()) {
        hint_->hide();
        return;
    }
    const int width = hint_->fontMetrics().horizontalAdvance(hint) + 6;
    // A visible toggle keeps a gap of 4 pixels; a hidden one gives up its place. With the toggle
    // at x 300 and 120 wide, the hint ends at 296 or at 420.
    const int right =
        alternate_box_->x() + (alternate_box_->isHidden() ? alternate_box_->width() : -4);
    hint_->setGeometry(right - width, 0, width, alternate_box_->height());
    hint_->show();
}

// Returns true when the key was used, even if it could do nothing but beep; false leaves it to the
// caller.
bool NameInput::Key(QKeyEvent* event) {
    if (TextBoxHasFocus()) {
        return false;
    }
    // Shift counts here, unlike in TypesText, so Shift+Insert, a paste key on some platforms, does
    // not flip the toggle.
    const bool plain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
                               Qt::ShiftModifier)) == Qt::NoModifier;
    if (event->key() == Qt::Key_Backspace && plain) {
        bool done = false;
        // Not through Change: Backspace takes back a `^` still waiting for its digit.
        Run([&] {
            history_->Record(QStringLiteral("Backspace"), [&] { done = typing_->Backspace(); });
        });
        // Checked after Run, which would otherwise clear the hint.
        if (!done) {
            QApplication::beep();
            ShowHint(QCoreApplication::translate("MainWindow", "No glyph before the cursor"));
        }
        return true;
    }
    if (event->key() == Qt::Key_Insert && plain) {
        if (typing_->AlternateAvailable()) {
            // Flips the box rather than calling typing_ directly; its toggled signal passes the
            // new state on.
            alternate_box_->toggle();
        } else {
            QApplication::beep();
            ShowHint(QCoreApplication::translate("MainWindow", "This mode has no coloured half"));
        }
        return true;
    }
    // Uses the text of the event, not the key code, so the keyboard layout has already been
    // applied. Control characters, such as the one Shift+Backspace carries, fail Printable.
    if (TypesText(event->modifiers()) && Printable(event->text())) {
        TypeText(event->text());
        return true;
    }
    return false;
}

// Records directly instead of going through Change, which would cancel a `^` for which this very
// character may be the digit.
void NameInput::TypeText(const QString& text) {
    NameTyping::Outcome outcome;
    Run([&] {
        history_->Record(QStringLiteral("Typing"), [&] { outcome = typing_->Type(text); });
    });
    // A refused character takes precedence over the colour hint, as there is room for one hint
    // only.
    if (outcome.refused > 0) {
        QApplication::beep();
        ShowHint(
            QCoreApplication::translate("MainWindow", "No glyph for \u201C%1\u201D in this mode")
                .arg(text));
    } else if (typing_->CaretPending()) {
        ShowHint(QCoreApplication::translate("MainWindow", "%1 choose the colour")
                     .arg(QString::fromStdString(modes_.CurrentCodec().TypedCodes())));
    }
}

void NameInput::Paste() {
    const QString text = services_.ClipboardText();
    // Returns before Change, so an empty clipboard records no step and leaves a pending `^`
    // waiting.
    if (text.isEmpty()) {
        QApplication::beep();
        ShowHint(QCoreApplication::translate("MainWindow", "The clipboard holds no text"));
        return;
    }
    NameTyping::Outcome outcome;
    Change(QStringLiteral("Paste"), [&] { outcome = typing_->Paste(text); });
    // What was left out is collected here and told in one box, with a sentence for each count
    // above zero. A lines_left_out of 2 puts "the 2 lines after it" into the first sentence.
    QStringList told;
    if (outcome.lines_left_out > 0) {
        told << QCoreApplication::translate(
            "MainWindow",
            "Only the first line of the pasted text was pasted; the %n lines after it were left "
            "out.",
            nullptr, outcome.lines_left_out);
    }
    if (outcome.controls > 0) {
        told << QCoreApplication::translate(
            "MainWindow", "%n control characters of the pasted text were left out.", nullptr,
            outcome.controls);
    }
    if (outcome.dropped > 0) {
        told << QCoreApplication::translate("MainWindow",
                                            "The name had no room for the last %n glyphs of "
                                            "the pasted text; they were left out.",
                                            nullptr, outcome.dropped);
    }
    if (outcome.refused > 0) {
        told << QCoreApplication::translate("MainWindow",
                                            "%n characters of the pasted text have no glyph in "
                                            "this mode and were left out.",
                                            nullptr, outcome.refused);
    }
    // Change has already refreshed the views, so the pasted name is on show when the box opens.
    if (!told.isEmpty()) {
        services_.ShowText(told.join(QLatin1Char('\r')));
    }
}

void NameInput::Undo() {
    // Goes through Run, not Change, because recording an undo as a step would alter the history
    // being walked. The pending `^` is dropped because it belongs to the name about to be
    // replaced.
    Run([&] {
        typing_->CancelCaret();
        history_->Undo();
    });
}

void NameInput::Redo() {
    Run([&] {
        typing_->CancelCaret();
        history_->Redo();
    });
}

void NameInput::OpenName() {
    Change(QStringLiteral("Open Name"), [&] { opener_->OpenName(); });
}

// The optional stays empty when the opener returns nothing, which becomes false. The views are
// refreshed in either case.
bool NameInput::OpenNameFile(const QString& path) {
    std::optional<NameTyping::Outcome> opened;
    Change(QStringLiteral("Open Name"), [&] { opened = opener_->OpenFile(path); });
    return opened.has_value();
}

namespace {

// The first local file of a drag, or an empty path.
QString DraggedFile(const QMimeData* mime) {
    // Looks at the first entry only: a web link followed by a file gives an empty path, and so
    // does a drag without mime data.
    if (mime == nullptr || !mime->hasUrls() || mime->urls().isEmpty() ||
        !mime->urls().constFirst().isLocalFile()) {
        return {};
    }
    return mime->urls().constFirst().toLocalFile();
}

}  // namespace

void NameInput::DragEnter(QDragEnterEvent* event) {
    if (DraggedFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Qt delivers the drop only if the drag was accepted here. Any local path will do at this
    // point; the opener decides later whether it can be read.
    event->acceptProposedAction();
}

void NameInput::Drop(QDropEvent* event) {
    // Copied out now, because the event and its mime data are gone when the delayed open runs. The
    // timer is tied to this object, so nothing runs if it is destroyed first.
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: a message box inside it would hold the other program's drag.
    QTimer::singleShot(0, this, [this, path] { OpenNameFile(path); });
}

}  // namespace glyphwick
