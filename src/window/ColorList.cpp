#include "window/ColorList.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace glyphwick {

ColorList::ColorList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long colour names are cut short rather than scrolled: the list is narrow.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit ColorChosen(row(item)); });
}

void ColorList::ShowChosen(int row) {
    if (row < 0 || row >= count()) {
        row = -1;
    }
    const bool moved = row != chosen_;
    chosen_ = row;
    if (row < 0) {
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // Only when the colour changed: a list the user scrolled stays where it is.
    if (moved) {
        scrollToItem(item(row));
    }
}

bool ColorList::OpensDialog(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry != nullptr && entry->data(kOpensDialogRole).toBool();
}

void ColorList::HighlightChosen() {
    if (chosen_ < 0 || chosen_ >= count()) {
        clearSelection();
        return;
    }
    selectionModel()->select(model()->index(chosen_, 0), QItemSelectionModel::ClearAndSelect);
}

void ColorList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        currentRow() >= 0) {
        emit ColorChosen(currentRow());
        event->accept();
        return;
    }
    // A typed character goes on to the window, which types it, instead of searching the list
    // (which would change the colour on the way).
    const bool command =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::NoModifier;
    if (!command && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int now = currentRow();
    if (now != before && now >= 0 && !OpensDialog(now)) {
        emit ColorChosen(now);
        return;
    }
    // Passing over a dialog's entry: it gets the focus frame, the colour keeps the highlight.
    HighlightChosen();
}

void ColorList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    // A press dragged off its entry chose nothing, yet moved the highlight.
    HighlightChosen();
}

}  // namespace glyphwick
