#pragma once

// Every sunken or raised border of the windows is drawn here, as the window designer drew them:
// rings one pixel wide, each lit on its top and left edges and shaded on its bottom and right.

#include <QColor>
#include <QRect>

class QPainter;

namespace afairesi {

struct BevelRing
{
    QColor topLeft, bottomRight;
};

// Draws the rings from the outside in: rings[0] on the rectangle's edge, rings[1] one pixel
// inside it, and so on. The bottom and right edges of a ring cover its corners.
void drawBevel(QPainter &painter, const QRect &rect, std::initializer_list<BevelRing> rings);

// A text box's two-pixel sunken border.
inline const BevelRing kSunkenOuter{QColor(128, 128, 128), QColor(255, 255, 255)};
inline const BevelRing kSunkenInner{QColor(64, 64, 64), QColor(212, 208, 200)};

} // namespace afairesi
