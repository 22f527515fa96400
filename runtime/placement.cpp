/*
 * Computes window and message positions that keep them inside a screen's available area, moving
 * each axis on its own by shift.
 */
#include "placement.h"

#include <algorithm>

namespace afairesi {

namespace {

// How far a span [first, last] moves to lie within [low, high]; where it is longer, its start
// lies at low.
int shift(int first, int last, int low, int high)
{
    int by = 0;
    if (last > high)
        by = high - last;
    // Checked after the move back from high, so a span longer than [low, high] ends with its start
    // at low: [0, 150] in [10, 100] moves by 10.
    if (first + by < low)
        by = low - first;
    return by;
}

} // namespace

QPoint placeOnScreen(const QRect &client, const QMargins &frame, const QRect &available)
{
    const QRect whole = client.marginsAdded(frame);
    return client.topLeft() +
           QPoint(shift(whole.left(), whole.right(), available.left(), available.right()),
                  shift(whole.top(), whole.bottom(), available.top(), available.bottom()));
}

QPoint placeMessage(QSize size, const QMargins &frame, const QRect &area, const QRect &keepClear,
                    const QRect &available)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(area.center());
    placed.moveTop(std::max(placed.top(), area.top()));
    const QPoint toClient(frame.left(), frame.top());
    // placed is the frame's rectangle at the client's size; moved by the frame's top-left margins
    // it is the client area placeOnScreen takes, and the result is moved back.
    placed.moveTopLeft(placeOnScreen(placed.translated(toClient), frame, available) - toClient);
    const QSize whole = size.grownBy(frame);
    if (keepClear.isEmpty() || !QRect(placed.topLeft(), whole).intersects(keepClear))
        return placed.topLeft();
    const QPoint above(placed.left(), keepClear.top() - whole.height());
    return above.y() >= available.top() ? above : placed.topLeft();
}

} // namespace afairesi
