#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace glyphwick {

// A group frame in the old Windows look: an etched outline whose top edge runs through the
// middle of the caption. Children are placed from the frame's own top-left corner.
class CaptionFrame : public QWidget {
    Q_OBJECT

  public:
    CaptionFrame(const QString& caption, const QColor& background, const QColor& text,
                 QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    // Left edge of the caption and the room it may take, for fitting the font.
    static constexpr int kCaptionLeft = 8;
    int CaptionRoom() const { return width() - 2 * kCaptionLeft; }

  signals:
    // The pointer moved over the frame itself (its border band or caption), not a child.
    void PointerMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QString caption_;
};

}  // namespace glyphwick
