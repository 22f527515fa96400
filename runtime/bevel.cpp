/*
 * Draws bevels as one-pixel rings from the rectangle's edge inward, each ring's top and left
 * filled with one colour and its bottom and right with the other.
 */
#include "bevel.h"

#include <QPainter>

namespace afairesi {

void drawBevel(QPainter &painter, const QRect &rect, std::initializer_list<BevelRing> rings)
{
    QRect b = rect;
    for (const BevelRing &ring : rings) {
        // Top and left stop one pixel short, so the full-length bottom and right edges take both
        // shared corners.
        painter.fillRect(b.left(), b.top(), b.width() - 1, 1, ring.topLeft);
        painter.fillRect(b.left(), b.top(), 1, b.height() - 1, ring.topLeft);
        painter.fillRect(b.left(), b.bottom(), b.width(), 1, ring.bottomRight);
        painter.fillRect(b.right(), b.top(), 1, b.height(), ring.bottomRight);
        // A 10×6 rectangle's second ring is 8×4, starting one pixel in.
        b.adjust(1, 1, -1, -1);
    }
}

} // namespace afairesi
