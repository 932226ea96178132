#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <QSize>
#include <array>
#include <cstddef>

namespace glyphwick {

// The application's style, with the panel of a line edit drawn once per size, state and
// palette and then copied. The panel's antialiased frame costs more to draw than the text
// inside it, and a window of many lines whose texts change together would draw it again for
// every line at every change.
class PanelCacheStyle : public QProxyStyle {
    Q_OBJECT

  public:
    // The one instance, built on the application's style and owned by the application.
    static PanelCacheStyle* Instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

  private:
    explicit PanelCacheStyle(QStyle* base);

    // Everything the panel's look depends on.
    struct Key {
        QSize size;
        int state = 0;
        qint64 palette = 0;
        qreal ratio = 1;
        int line_width = 0;
        int mid_line_width = 0;
        int features = 0;
        int direction = 0;

        bool operator==(const Key&) const = default;
    };
    struct Drawn {
        Key key;
        QPixmap panel;
    };
    // The panels drawn last, the oldest replaced first; a window has few sizes of line edit.
    mutable std::array<Drawn, 16> drawn_;
    mutable std::size_t next_ = 0;
};

}  // namespace glyphwick
