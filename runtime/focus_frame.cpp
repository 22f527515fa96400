/*
 * Keeps a frame over whichever direct child of its window holds the keyboard focus. The
 * constructor follows the application's focus changes, and follow moves, masks and raises the
 * frame, or hides it. paintEvent fills the masked ring dark and draws a light line inside it.
 */
#include "focus_frame.h"

#include <QApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace afairesi {

namespace {
constexpr int kFocusMargin = 3;
}

FocusFrame::FocusFrame(QWidget *window) : QWidget(window)
{
    setObjectName(u"focusFrame"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusFrame::follow(QWidget *focused)
{
    // Focus in a nested widget, in another window or nowhere hides the frame.
    if (!focused || focused->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    setGeometry(
        focused->geometry().adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin));
    // Only the frame itself is painted; whatever lies inside it stays visible.
    const QRect outer = rect();
    // A 100×20 control gives a 106×26 frame. The mask keeps only its 3-pixel ring and cuts out the
    // inner 100×20, so the control shows through.
    setMask(QRegion(outer) -
            QRegion(outer.adjusted(kFocusMargin, kFocusMargin, -kFocusMargin, -kFocusMargin)));
    raise();
    show();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, QColor(20, 20, 20));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outer.adjusted(2, 2, -3, -3));
}

} // namespace afairesi
