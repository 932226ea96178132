#include "window/PanelCacheStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <utility>

namespace glyphwick {

PanelCacheStyle::PanelCacheStyle(QStyle* base) : QProxyStyle(base) {}

PanelCacheStyle* PanelCacheStyle::Instance() {
    static PanelCacheStyle* const style = [] {
        // A base of the application's own style: a proxy without one would take the
        // desktop's, which need not be the one the application chose.
        auto* made = new PanelCacheStyle(QStyleFactory::create(QApplication::style()->name()));
        made->setParent(qApp);
        return made;
    }();
    return style;
}

void PanelCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Copied only where the copy lands on whole pixels: no scaling or rotation, no fractional
    // display scale or offset; elsewhere drawn as the style draws it.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QTransform& transform = painter->transform();
    const auto whole = [](qreal value) { return value == std::floor(value); };
    if (element != PE_PanelLineEdit || frame == nullptr || option->rect.isEmpty() ||
        transform.type() > QTransform::TxTranslate || !whole(ratio) || !whole(transform.dx()) ||
        !whole(transform.dy())) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Key key{option->rect.size(),
                  static_cast<int>(option->state),
                  option->palette.cacheKey(),
                  ratio,
                  frame->lineWidth,
                  frame->midLineWidth,
                  static_cast<int>(frame->features),
                  static_cast<int>(option->direction)};
    auto found = std::find_if(drawn_.begin(), drawn_.end(),
                              [&](const Drawn& drawn) { return drawn.key == key; });
    if (found == drawn_.end()) {
        found = drawn_.begin() + static_cast<std::ptrdiff_t>(next_);
        next_ = (next_ + 1) % drawn_.size();
        QPixmap panel(option->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame at_origin = *frame;
        at_origin.rect.moveTopLeft(QPoint(0, 0));
        QPainter paint(&panel);
        QProxyStyle::drawPrimitive(element, &at_origin, &paint, widget);
        paint.end();
        *found = Drawn{key, std::move(panel)};
    }
    const QPixmap& panel = found->panel;
    painter->drawPixmap(option->rect.topLeft(), panel);
}

}  // namespace glyphwick
