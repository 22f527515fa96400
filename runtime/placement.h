#pragma once

// Where a window lies on a screen too small for the place its layout gives it.

#include <QMargins>
#include <QPoint>
#include <QRect>

namespace afairesi {

// The top-left corner of a window's client area: client's own, moved by the least amount that
// puts the whole window, the frame's margins around the client area included, inside the
// screen's available area. Where the window fits there already, it stays where it is. A window
// larger than the available area keeps its frame's top-left corner (the title bar, where a
// window manager draws one) inside it.
QPoint placeOnScreen(const QRect &client, const QMargins &frame, const QRect &available);

} // namespace afairesi
