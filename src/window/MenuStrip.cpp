/*
 * Paints a strip of four menu captions and turns clicks on them into ItemClicked signals. Two
 * fixed tables drive it: one holds the boxes of the items by item index, the other gives the item
 * index at each place from left to right. Painting and mouse handling work with item indices,
 * while the Part methods take places and convert them through ItemInPlace. The hover frame follows
 * hover_item_, and leaving the items only emits BackgroundHovered: the frame stays until
 * HideHoverFrame is called.
 */
#include "window/MenuStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor/Twips.h"
#include "window/PaintHelpers.h"

namespace glyphwick {

namespace {

struct ItemBoxes {
    QRect hotspot;
    QRect caption;
};

// Image3(k) and Label4(k).
constexpr std::array<ItemBoxes, MenuStrip::kItemCount> kItems = {{
    {TwipRect(120, 30, 732, 252), TwipRect(360, 40, 276, 252)},
    {TwipRect(1200, 30, 732, 252), TwipRect(1320, 40, 492, 252)},
    {TwipRect(3360, 36, 732, 252), TwipRect(3528, 36, 396, 252)},
    {TwipRect(2280, 36, 732, 252), TwipRect(2328, 36, 624, 252)},
}};

// Shape2 keeps its designed top and size; only its left edge follows the item.
constexpr QRect kHoverFrame = TwipRect(120, 36, 732, 216);

// Items by their place on the strip, left to right.
constexpr std::array<int, MenuStrip::kItemCount> kItemsInPlace = {0, 1, 3, 2};

}  // namespace

std::array<QString, MenuStrip::kItemCount> MenuStrip::Captions() {
    return {tr("&File"), tr("&Game"), tr("&Help"), tr("&Notepad")};
}

MenuStrip::MenuStrip(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events would come only while a button is held, and pointing would not
    // move the frame.
    setMouseTracking(true);
    // paintEvent fills the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The index must be 0 to 3: at() throws for anything else, including the -1 that ItemAt returns
// for a miss.
QRect MenuStrip::HotspotRect(int item) {
    return kItems.at(static_cast<std::size_t>(item)).hotspot;
}

QRect MenuStrip::CaptionRect(int item) {
    return kItems.at(static_cast<std::size_t>(item)).caption;
}

// Moves only the right edge, and only outwards. For item 0 the caption box ends at 636 twips and
// the hotspot at 852, so the room runs from 360 to 852.
QRect MenuStrip::CaptionRoom(int item) {
    QRect room = CaptionRect(item);
    room.setRight(std::max(room.right(), HotspotRect(item).right()));
    return room;
}

int MenuStrip::ItemAt(QPoint point) {
    // Top of the stack first: each hotspot lies above its own caption.
    for (int item = 0; item < kItemCount; ++item) {
        if (HotspotRect(item).contains(point) || CaptionRect(item).contains(point)) {
            return item;
        }
    }
    return -1;
}

// The shift is measured from the frame's designed left edge: item 2 starts at 3360 twips against
// 120, so the frame moves 3240 twips, or 216 pixels, to the right.
QRect MenuStrip::HoverFrameRect() const {
    if (hover_item_ < 0) {
        return {};
    }
    return kHoverFrame.translated(HotspotRect(hover_item_).left() - kHoverFrame.left(), 0);
}

void MenuStrip::ShowHoverFrame(int item) {
    // An index out of range leaves the frame where it is. The test for the same item saves a
    // repaint on every pointer move within one item.
    if (item < 0 || item >= kItemCount || item == hover_item_) {
        return;
    }
    hover_item_ = item;
    update();
}

void MenuStrip::HideHoverFrame() {
    if (hover_item_ >= 0) {
        hover_item_ = -1;
        update();
    }
}

int MenuStrip::ItemInPlace(int index) {
    return kItemsInPlace.at(static_cast<std::size_t>(index));
}

QString MenuStrip::PartName(int index) const {
    QString caption = Captions()[static_cast<std::size_t>(ItemInPlace(index))];
    return caption.remove(QLatin1Char('&'));
}

QString MenuStrip::PartShortcut(int index) const {
    const QString caption = Captions()[static_cast<std::size_t>(ItemInPlace(index))];
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    // A caption with no mark, or with the mark as its last character, has no shortcut; "&File"
    // gives "Alt+F".
    if (mark < 0 || mark + 1 >= caption.size()) {
        return {};
    }
    return QStringLiteral("Alt+") + caption.at(mark + 1).toUpper();
}

QRect MenuStrip::PartRect(int index) const {
    return HotspotRect(ItemInPlace(index));
}

// The inverse of ItemInPlace: a point on item 3 gives place 2.
int MenuStrip::PartAt(QPoint point) const {
    const int item = ItemAt(point);
    for (int index = 0; index < kItemCount; ++index) {
        if (item >= 0 && ItemInPlace(index) == item) {
            return index;
        }
    }
    return -1;
}

void MenuStrip::PressPart(int index) {
    const int item = ItemInPlace(index);
    ShowHoverFrame(item);
    // There is no pointer position here, so the hotspot's lower left corner is passed instead.
    emit ItemClicked(item, mapToGlobal(HotspotRect(item).bottomLeft()));
}

void MenuStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QColor yellow(255, 255, 0);
    // The frame lies beneath the captions.
    if (hover_item_ >= 0) {
        DrawOutline(painter, HoverFrameRect(), yellow);
    }
    painter.setPen(yellow);
    for (int item = 0; item < kItemCount; ++item) {
        painter.drawText(CaptionRoom(item),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine,
                         Captions()[static_cast<std::size_t>(item)]);
    }
}

void MenuStrip::mouseMoveEvent(QMouseEvent* event) {
    const int item = ItemAt(event->position().toPoint());
    if (item >= 0) {
        ShowHoverFrame(item);
    } else {
        emit BackgroundHovered();
    }
    event->accept();
}

void MenuStrip::mousePressEvent(QMouseEvent* event) {
    // Any other button stores -1, which no release can match.
    pressed_item_ = event->button() == Qt::LeftButton ? ItemAt(event->position().toPoint()) : -1;
    event->accept();
}

void MenuStrip::mouseReleaseEvent(QMouseEvent* event) {
    const int item = ItemAt(event->position().toPoint());
    const bool clicked = event->button() == Qt::LeftButton && item >= 0 && item == pressed_item_;
    // The press is forgotten before the signal goes out, so a slot that runs its own event loop
    // finds no click half done.
    pressed_item_ = -1;
    event->accept();
    if (clicked) {
        emit ItemClicked(item, event->globalPosition().toPoint());
    }
}

}  // namespace glyphwick
