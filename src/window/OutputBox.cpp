/*
 * Shows bytes as visible symbols but copies the text they stand for. SetBytes keeps the raw bytes
 * beside the shown text, and the copy key, the mouse selection and the context menu all go through
 * SelectedRealText. That maps the selection back by position, so VisibleText must give exactly one
 * character per byte.
 */
#include "window/OutputBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

#include "platform/Windows1252.h"
#include "window/VisibleText.h"

namespace glyphwick {

OutputBox::OutputBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void OutputBox::SetBytes(const std::string& bytes) {
    if (bytes == bytes_) {
        return;
    }
    bytes_ = bytes;
    setText(VisibleText(bytes_));
    // A long name shows from its start.
    setCursorPosition(0);
}

QString OutputBox::SelectedRealText() const {
    if (!hasSelectedText()) {
        return {};
    }
    const auto start = static_cast<std::size_t>(selectionStart());
    const auto length = static_cast<std::size_t>(selectedText().size());
    // substr throws when start lies past the end, but merely shortens a length that is too long.
    if (start >= bytes_.size()) {
        return {};
    }
    return windows1252::ToUnicode(std::string_view(bytes_).substr(start, length));
}

void OutputBox::CopySelection() {
    if (hasSelectedText()) {
        QGuiApplication::clipboard()->setText(SelectedRealText());
    }
}

void OutputBox::keyPressEvent(QKeyEvent* event) {
    // Caught before the base class, which would copy the shown symbols.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void OutputBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // The line edit has just offered the shown text as the X11 selection; offer the real one.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText()) {
        clipboard->setText(SelectedRealText(), QClipboard::Selection);
    }
}

void OutputBox::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
        // The line edit's own copy must be cut off first, or it would run as well and put the
        // symbols on the clipboard.
        disconnect(copy, &QAction::triggered, nullptr, nullptr);
        connect(copy, &QAction::triggered, this, &OutputBox::CopySelection);
    }
    menu->exec(event->globalPos());
}

}  // namespace glyphwick
