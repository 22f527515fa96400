/*
 * Turns a window's straight lines into pixel bands once, when the layer is made, and fills each
 * band that meets the repainted area.
 */
#include "line_layer.h"

#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>

namespace afairesi {

QRect lineBand(const LineRow &line)
{
    const int x1 = pixelsFromTwips(line.x1), x2 = pixelsFromTwips(line.x2);
    const int y1 = pixelsFromTwips(line.y1), y2 = pixelsFromTwips(line.y2);
    const int half = line.width / 2;
    return QRect(std::min(x1, x2) - half, std::min(y1, y2) - half, std::abs(x2 - x1) + line.width,
                 std::abs(y2 - y1) + line.width);
}

LineLayer::LineLayer(QWidget *parent, std::span<const LineRow> lines) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    for (const LineRow &line : lines)
        m_bands.push_back({lineBand(line), colorFromBgr(line.colour)});
}

void LineLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const Band &band : m_bands)
        if (event->rect().intersects(band.rect))
            painter.fillRect(band.rect, band.colour);
}

} // namespace afairesi
