#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "editor/GlyphTable.h"
#include "window/PaintedParts.h"

namespace glyphwick {

// The on-screen character map: the current charset bitmap at one bitmap pixel per logical
// pixel on black, 256 cell hotspots of 252 twips on a 240-twip pitch over it, and the dotted
// yellow hover frame. Where neighbouring hotspots overlap, cell 0 wins, then the higher
// number. Arrow keys walk the cells, Enter places the one walked to; every other key goes on
// to the window, which types it. Assistive technology sees a list of the 256 cells, each
// named by the text it writes and its number.
class CharacterMap : public QWidget, public PaintedParts {
    Q_OBJECT

  public:
    explicit CharacterMap(QWidget* parent = nullptr);

    // Hotspot of cell n (0 to 255), in the widget's logical pixels, which are the charset's.
    static QRect CellRect(int n);
    // The cell whose hotspot receives a pointer event at point, or -1.
    static int CellAt(QPoint point);

    void SetCharset(const QImage& surface);
    // The text each cell writes in the current mode, for the cells' accessible names.
    void SetCellTexts(const GlyphTable& texts);
    void ShowHoverFrame(int n);
    void HideHoverFrame();
    bool HoverFrameVisible() const { return hover_cell_ >= 0; }
    QRect HoverFrameRect() const;

    QAccessible::Role WholeRole() const override { return QAccessible::List; }
    QAccessible::Role PartRole() const override { return QAccessible::ListItem; }
    int PartCount() const override;
    // "A, char number 66": the cell's text and its number as the glyph view shows it.
    QString PartName(int index) const override;
    QRect PartRect(int index) const override { return CellRect(index); }
    int PartAt(QPoint point) const override { return CellAt(point); }
    int CurrentPart() const override { return key_cell_; }
    void PressPart(int index) override;

  signals:
    void CellClicked(int n);
    void CellHovered(int n);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void WalkTo(int n);
    // Repaints where the hover frame is.
    void UpdateHoverFrame();
    // The charset on black with the hover frame, one pixel per logical pixel.
    QImage Picture() const;

    QImage surface_;
    GlyphTable texts_;
    int hover_cell_ = -1;
    int pressed_cell_ = -1;
    int key_cell_ = 0;
};

}  // namespace glyphwick
