#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "window/PaintedParts.h"

namespace glyphwick {

// The black strip along the top of the window with the four yellow menu captions. Each item
// has a hotspot box with its caption inside; pointing at a hotspot moves the yellow hover
// frame there, and a click on a hotspot or caption asks for that item's menu. Assistive
// technology sees a menu bar of four items in the order they read on screen.
class MenuStrip : public QWidget, public PaintedParts {
    Q_OBJECT

  public:
    static constexpr int kItemCount = 4;
    // Items in index order; on screen they read File, Game, Notepad, Help (0, 1, 3, 2).
    // Translated at each call, so that they follow the installed translation.
    static std::array<QString, kItemCount> Captions();

    explicit MenuStrip(QWidget* parent = nullptr);

    static QRect HotspotRect(int item);
    static QRect CaptionRect(int item);
    // Where a caption may be drawn: its box, widened up to the right edge of its hotspot for a
    // caption longer than the one the box was made for (a translation).
    static QRect CaptionRoom(int item);
    // The item whose hotspot or caption holds point, or -1.
    static int ItemAt(QPoint point);

    void ShowHoverFrame(int item);
    void HideHoverFrame();
    bool HoverFrameVisible() const { return hover_item_ >= 0; }
    QRect HoverFrameRect() const;

    QAccessible::Role WholeRole() const override { return QAccessible::MenuBar; }
    QAccessible::Role PartRole() const override { return QAccessible::MenuItem; }
    int PartCount() const override { return kItemCount; }
    QString PartName(int index) const override;
    QString PartShortcut(int index) const override;
    QRect PartRect(int index) const override;
    int PartAt(QPoint point) const override;
    int CurrentPart() const override { return -1; }
    void PressPart(int index) override;
    // The item shown at place index, left to right: File, Game, Notepad, Help.
    static int ItemInPlace(int index);

  signals:
    void ItemClicked(int item, QPoint global_position);
    // The pointer moved over the strip outside every item.
    void BackgroundHovered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int hover_item_ = -1;
    int pressed_item_ = -1;
};

}  // namespace glyphwick
