#include "kept_renderings.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace afairesi {

namespace {
// The style sheets that reach a widget: the application's, and those of the widget and of every
// widget it lies in. Their rules may draw it, and they need not change its font or colours.
std::size_t styleSheetsOf(const QWidget &widget)
{
    std::size_t seen = qHash(qApp->styleSheet());
    for (const QWidget *w = &widget; w; w = w->parentWidget())
        seen = qHashMulti(seen, w->styleSheet());
    return seen;
}
} // namespace

WidgetLook WidgetLook::of(const QWidget &widget)
{
    // The state as the style is told it.
    QStyleOption option;
    option.initFrom(&widget);
    const QPalette &palette = widget.palette();
    return {
        .size = widget.size(),
        .scale = widget.devicePixelRatioF(),
        .font = widget.font(),
        .palette = palette.cacheKey(),
        .colourGroup = int(palette.currentColorGroup()),
        .state = option.state.toInt(),
        .direction = int(widget.layoutDirection()),
        .style = widget.style(),
        .styleSheets = styleSheetsOf(widget),
        .contents = widget.contentsMargins(),
        .foreground = int(widget.foregroundRole()),
        .background = int(widget.backgroundRole()),
        .filled = widget.autoFillBackground(),
    };
}

namespace detail {

QPixmap render(QWidget &control)
{
    const qreal scale = control.devicePixelRatioF();
    QPixmap pixels(control.size() * scale);
    pixels.setDevicePixelRatio(scale);
    control.render(&pixels);
    return pixels;
}

void paintPicture(QWidget &control, const QPixmap &pixels)
{
    QPainter painter(&control);
    painter.drawPixmap(0, 0, pixels);
}

} // namespace detail

} // namespace afairesi
