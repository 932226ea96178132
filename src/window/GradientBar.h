#pragma once

#include <QWidget>

#include "games/Gradient.h"

namespace glyphwick {

// The gradient as a bar with a handle for each stop: a drag or Left and Right move the
// current stop, a click on a handle or Tab within the bar (PageUp, PageDown) chooses one,
// a double click on the bar adds a stop, Delete removes the current one and Enter recolours
// it.
class GradientBar : public QWidget {
    Q_OBJECT

  public:
    explicit GradientBar(QWidget* parent = nullptr);

    void SetGradient(const Gradient* gradient);
    int CurrentStop() const { return current_; }
    void SetCurrentStop(int index);
    QSize sizeHint() const override;

  signals:
    void StopMoved(int index, double position);
    void StopAdded(double position);
    void RemoveRequested(int index);
    void ColourRequested(int index);
    void CurrentChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect BarRect() const;
    double PositionAt(int x) const;
    int XOf(double position) const;
    int StopAt(QPoint point) const;

    const Gradient* gradient_ = nullptr;
    int current_ = 0;
    int dragging_ = -1;
};

}  // namespace glyphwick
