#include "window/ColorList.h"

#include <QKeyEvent>

namespace glyphwick {

ColorList::ColorList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long colour names are cut short rather than scrolled: the list is narrow.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit ColorChosen(row(item)); });
}

void ColorList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        currentRow() >= 0) {
        setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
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
    if (currentRow() != before && currentRow() >= 0) {
        emit ColorChosen(currentRow());
    }
}

}  // namespace glyphwick
