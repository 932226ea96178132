#include "window/ColourPanel.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "editor/Twips.h"
#include "window/CaptionFrame.h"
#include "window/ClassicControls.h"
#include "window/ColorList.h"

namespace glyphwick {

ColourPanel::ColourPanel(GameModes& modes, QWidget* parent) : QObject(parent), modes_(modes) {
    auto* frame =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Quake3: Arena Colors"),
                               kBlack, kYellow, parent),
              QStringLiteral("Frame5"), TwipRect(0, 2640, 1812, 1100));
    list_ = Place(new ColorList(frame), QStringLiteral("List1"), TwipRect(60, 240, 1700, 816));
    SetColours(list_, QPalette::Base, kBlack, QPalette::Text, kYellow);
    RefreshRows();
    list_->setAccessibleName(QCoreApplication::translate("MainWindow", "Quake III Arena colours"));
    connect(list_, &ColorList::ColorChosen, this, &ColourPanel::ColourChosen);
}

void ColourPanel::Refresh() {
    RefreshRows();
    const bool colours_on = modes_.ColorListEnabled();
    if (list_->isEnabled() != colours_on) {
        list_->setEnabled(colours_on);
        // The style draws a disabled list like an enabled one on this black panel.
        for (int row = 0; row < list_->count(); ++row) {
            list_->item(row)->setForeground(colours_on ? kYellow : kDimmedYellow);
        }
    }
    // From the model after every change, so a choice that failed leaves the colour in use.
    list_->ShowChosen(modes_.ColourRowInForce().value_or(-1));
}

// The list shows the colours of the mode's game. Changed rows are updated in place rather
// than the list cleared, which would lose the current entry the keys move from.
void ColourPanel::RefreshRows() {
    std::vector<GameModes::ColourRow> rows = modes_.ColourRows();
    const bool swatches = modes_.ColourSwatches();
    const auto same = [](const GameModes::ColourRow& a, const GameModes::ColourRow& b) {
        return a.name == b.name && a.code == b.code && a.rgb == b.rgb && a.picker == b.picker;
    };
    if (swatches == swatches_ &&
        std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(), same)) {
        return;
    }
    const QColor text = list_->isEnabled() ? kYellow : kDimmedYellow;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        if (row < list_->count() && swatches == swatches_ && i < rows_.size() &&
            same(rows[i], rows_[i])) {
            continue;
        }
        QListWidgetItem* item =
            row < list_->count() ? list_->item(row) : new QListWidgetItem(list_);
        ShowRow(item, rows[i], swatches, text);
    }
    while (list_->count() > static_cast<int>(rows.size())) {
        delete list_->takeItem(list_->count() - 1);
    }
    rows_ = std::move(rows);
    swatches_ = swatches;
}

void ColourPanel::ShowRow(QListWidgetItem* item, const GameModes::ColourRow& row, bool swatches,
                          const QColor& text) const {
    item->setText(row.name);
    item->setForeground(text);
    item->setData(ColorList::kOpensDialogRole, row.picker);
    if (swatches && !row.picker) {
        // A grey frame, so the black swatch shows on the black list.
        QPixmap swatch(12, 12);
        swatch.fill(QColor::fromRgb(static_cast<QRgb>(row.rgb)));
        QPainter frame(&swatch);
        frame.setPen(kDimmedYellow);
        frame.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
        frame.end();
        item->setIcon(QIcon(swatch));
        item->setToolTip(
            QString::fromLatin1(row.code.data(), static_cast<qsizetype>(row.code.size())));
    } else {
        item->setIcon(QIcon());
        item->setToolTip(QString());
    }
}

}  // namespace glyphwick
