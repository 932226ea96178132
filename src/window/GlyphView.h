#pragma once

#include <QImage>
#include <QObject>

class QLabel;
class QWidget;

namespace glyphwick {

class PixelView;

// The tool bar's CharView frame: the hovered glyph at 1:1 and 2:1 and its number.
class GlyphView : public QObject {
    Q_OBJECT

  public:
    // Builds the frame (Frame4) with its labels and views inside parent.
    explicit GlyphView(QWidget* parent);

    // Shows the glyph of cell n (0-255).
    void Show(int n, const QImage& glyph);
    // Blanks both views and the number.
    void Clear();
    // The cell shown, or -1.
    int ShownCell() const { return shown_; }

    // The label of the number, whose longest text must fit it.
    const QLabel* NumberLabel() const { return number_; }
    static QString NumberText(int n);

  private:
    QLabel* number_ = nullptr;
    PixelView* regular_ = nullptr;
    PixelView* enlarged_ = nullptr;
    int shown_ = -1;
};

}  // namespace glyphwick
