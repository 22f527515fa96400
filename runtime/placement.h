#pragma once

// Where a window lies on a screen too small for the place its layout gives it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace afairesi {

// The top-left corner of a window's client area: client's own, moved by the least amount that
// puts the whole window, the frame's margins around the client area included, inside the
// screen's available area. Where the window fits there already, it stays where it is. A window
// larger than the available area keeps its frame's top-left corner (the title bar, where a
// window manager draws one) inside it.
QPoint placeOnScreen(const QRect &client, const QMargins &frame, const QRect &available);

// Where a message of size (its client area) goes over a window, all on the screen's
// coordinates: centred over area but never reaching above its top. On a screen too small for
// that it moves the least it must to lie whole, frame included, in the available area; where it
// then covers keepClear and a place just above keepClear lies whole in the available area, it
// goes there instead. Returns the top-left corner of its frame, as QWidget::move takes it.
QPoint placeMessage(QSize size, const QMargins &frame, const QRect &area, const QRect &keepClear,
                    const QRect &available);

} // namespace afairesi
