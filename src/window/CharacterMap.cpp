/*
 * Draws the charset bitmap and turns pointer, keys and assistive presses into CellHovered and
 * CellClicked. These handlers never move the hover frame themselves; that takes a call to
 * ShowHoverFrame() or HideHoverFrame(). Three cell numbers are kept apart: hover_cell_ carries the
 * frame, pressed_cell_ remembers a left press until its release, and key_cell_ is where the keys
 * go on from, shared by pointer, keys and accessibility.
 */
#include "window/CharacterMap.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "editor/Twips.h"
#include "window/AccessiblePaintedWidget.h"
#include "window/PaintHelpers.h"
#include "window/PixelArt.h"
#include "window/VisibleText.h"

namespace glyphwick {

namespace {
constexpr int kCellPitchTwips = 240;
// A hotspot is 12 twips larger than the pitch, so neighbours share a strip that CellAt() has to
// award to one of them.
constexpr int kCellTwips = 252;
constexpr int kColumns = 16;
constexpr int kCells = 256;
}  // namespace

CharacterMap::CharacterMap(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so paintEvent() has to cover the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect CharacterMap::CellRect(int n) {
    // Cells run row by row: cell 18 is in column 2 of row 1, so its corner is at 480, 240 twips.
    return TwipRect(kCellPitchTwips * (n % kColumns), kCellPitchTwips * (n / kColumns), kCellTwips,
                    kCellTwips);
}

int CharacterMap::CellAt(QPoint point) {
    if (CellRect(0).contains(point)) {
        return 0;
    }
    // Counting down makes the first hit the winner: a point shared by cells 4 and 5 gives 5. Cell
    // 0 would lose to its neighbours this way, so it is tested before the loop.
    for (int n = kCells - 1; n >= 1; --n) {
        if (CellRect(n).contains(point)) {
            return n;
        }
    }
    return -1;
}

void CharacterMap::SetCharset(const QImage& surface) {
    // Copies of a QImage share their cache key until one is modified, so setting the same bitmap
    // again costs no repaint and no pixel comparison.
    if (surface.cacheKey() == surface_.cacheKey()) {
        return;
    }
    surface_ = surface;
    update();
}

void CharacterMap::SetCellTexts(const GlyphTable& texts) {
    if (texts == texts_) {
        return;
    }
    texts_ = texts;
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        // Only the current cell's change is announced; the other names are looked up in texts_
        // whenever they are asked for.
        changed.setChild(key_cell_);
        QAccessible::updateAccessibility(&changed);
    }
}

int CharacterMap::PartCount() const {
    return kCells;
}

QString CharacterMap::PartName(int index) const {
    const std::string& text = texts_.at(static_cast<std::size_t>(index));
    QString shown = VisibleText(text);
    // The search also returns npos for an empty string, so without the first test a cell with no
    // text would be named a space.
    if (!text.empty() && text.find_first_not_of(' ') == std::string::npos) {
        shown = QStringLiteral("space");
    } else if (text.empty()) {
        shown = QCoreApplication::translate("CharacterMap", "no text");
    }
    return QCoreApplication::translate("CharacterMap", "%1, char number %2")
        .arg(shown)
        .arg(index + 1);
}

void CharacterMap::PressPart(int index) {
    // Walking there first means receivers get CellHovered before CellClicked, as they do for
    // Enter.
    WalkTo(index);
    emit CellClicked(index);
}

QRect CharacterMap::HoverFrameRect() const {
    return hover_cell_ >= 0 ? CellRect(hover_cell_) : QRect();
}

void CharacterMap::ShowHoverFrame(int n) {
    // A number out of range leaves the frame where it is; -1 does not hide it.
    if (n < 0 || n >= kCells || n == hover_cell_) {
        return;
    }
    // Called on both sides of the change: first to repaint the cell the frame leaves, while
    // hover_cell_ still names it, then the cell it enters.
    UpdateHoverFrame();
    hover_cell_ = n;
    UpdateHoverFrame();
}

void CharacterMap::HideHoverFrame() {
    if (hover_cell_ >= 0) {
        // Must come before the reset, because UpdateHoverFrame() does nothing once hover_cell_ is
        // -1.
        UpdateHoverFrame();
        hover_cell_ = -1;
    }
}

void CharacterMap::UpdateHoverFrame() {
    // Only around the frame: at a fractional scale repainting the map means filtering it. The
    // margin holds the screen pixels that the frame's edge shares with its neighbours.
    if (hover_cell_ >= 0) {
        update(HoverFrameRect().adjusted(-2, -2, 2, 2));
    }
}

QImage CharacterMap::Picture() const {
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), surface_);
    if (hover_cell_ >= 0) {
        DrawDottedOutline(painter, HoverFrameRect(), QColor(255, 255, 0));
    }
    return picture;
}

void CharacterMap::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // One bitmap pixel per logical pixel, filling the box at any scale. Without the hover
    // frame the picture is the charset on the black just filled: drawn straight from it, with
    // no copy of the map made for each paint.
    const bool plain = hover_cell_ < 0 && QRect(QPoint(0, 0), size()).contains(surface_.rect());
    // A bitmap larger than the widget also goes through Picture(), whose image has the widget's
    // size and so cuts off the rest.
    PixelArt::Draw(painter, plain ? surface_ : Picture(), 1, event->region());
}

void CharacterMap::mouseMoveEvent(QMouseEvent* event) {
    const int n = CellAt(PixelAt(event->position()));
    if (n >= 0) {
        // The keys go on from the cell last pointed at.
        key_cell_ = n;
        emit CellHovered(n);
    }
    event->accept();
}

void CharacterMap::mousePressEvent(QMouseEvent* event) {
    // A press with another button, or outside the cells, stores -1, which no release can match.
    pressed_cell_ = event->button() == Qt::LeftButton ? CellAt(PixelAt(event->position())) : -1;
    event->accept();
}

void CharacterMap::mouseReleaseEvent(QMouseEvent* event) {
    const int n = CellAt(PixelAt(event->position()));
    // A click needs press and release on the same cell: pressing 5 and releasing on 6 does
    // nothing.
    const bool clicked = event->button() == Qt::LeftButton && n >= 0 && n == pressed_cell_;
    pressed_cell_ = -1;
    event->accept();
    if (clicked) {
        key_cell_ = n;
        emit CellClicked(n);
    }
}

void CharacterMap::WalkTo(int n) {
    // Set before the notification because CurrentPart() returns key_cell_, and the new cell should
    // be the current one when it is announced.
    key_cell_ = n;
    emit CellHovered(n);
    AccessiblePaintedWidget::NotifyCurrentPart(this, n);
}

void CharacterMap::keyPressEvent(QKeyEvent* event) {
    // Steps stop at the edges and do not wrap. From cell 18 (column 2, row 1) Left goes to 17, Up
    // to 2, End to 31 and Page Down to 242; from 16, Left stays on 16.
    const int column = key_cell_ % kColumns;
    const int row = key_cell_ / kColumns;
    // Serves as the last row too, since 256 cells in 16 columns make 16 rows.
    const int last = kColumns - 1;
    switch (event->key()) {
        case Qt::Key_Left:
            WalkTo(row * kColumns + std::max(column - 1, 0));
            break;
        case Qt::Key_Right:
            WalkTo(row * kColumns + std::min(column + 1, last));
            break;
        case Qt::Key_Up:
            WalkTo(std::max(row - 1, 0) * kColumns + column);
            break;
        case Qt::Key_Down:
            WalkTo(std::min(row + 1, last) * kColumns + column);
            break;
        case Qt::Key_Home:
            WalkTo(row * kColumns);
            break;
        case Qt::Key_End:
            WalkTo(row * kColumns + last);
            break;
        case Qt::Key_PageUp:
            WalkTo(column);
            break;
        case Qt::Key_PageDown:
            WalkTo(last * kColumns + column);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The pointer or a hidden frame may have left another cell shown, so the target is
            // announced again before it is clicked.
            emit CellHovered(key_cell_);
            emit CellClicked(key_cell_);
            break;
        default:
            // The base class ignores the key, which lets Qt offer it to the parent; reaching
            // accept() below would end it here.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void CharacterMap::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Arriving by keyboard shows where the keys start from.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        emit CellHovered(key_cell_);
    }
    AccessiblePaintedWidget::NotifyCurrentPart(this, key_cell_);
}

}  // namespace glyphwick
