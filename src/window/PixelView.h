#pragma once

#include <QImage>
#include <QWidget>

namespace glyphwick {

// A borderless black box that shows a picture at its top-left corner, each picture pixel as
// a square of scale x scale logical pixels (filtered only where that is a fraction of device
// pixels, as PixelArt draws it).
class PixelView : public QWidget {
    Q_OBJECT

  public:
    explicit PixelView(int scale, QWidget* parent = nullptr);

    // A null image shows plain black.
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    int Scale() const { return scale_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int scale_;
    QImage image_;
};

}  // namespace glyphwick
