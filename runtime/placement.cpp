#include "placement.h"

namespace afairesi {

namespace {

// How far a span [first, last] moves to lie within [low, high]; where it is longer, its start
// lies at low.
int shift(int first, int last, int low, int high)
{
    int by = 0;
    if (last > high)
        by = high - last;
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

} // namespace afairesi
