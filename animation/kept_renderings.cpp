/*
 * Keeps pixmaps of one control, each keyed by a Look snapshot, and answers the control's paint
 * events from them through an event filter. keep puts a new rendering at the front of the deque
 * and drops the oldest past capacity. eventFilter paints a matching pixmap and swallows the paint;
 * with no match, or no look, the control paints itself.
 */
#include "kept_renderings.h"

#include "caption_toggle.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace afairesi {

KeptRenderings::KeptRenderings(QWidget &control, std::size_t capacity)
    : m_control(control), m_capacity(capacity)
{
    m_control.installEventFilter(this);
}

std::optional<KeptRenderings::Look> KeptRenderings::look() const
{
    if (m_control.hasFocus())
        return std::nullopt;
    // Only a line edit has a selection and a cursor position; for any other control the cursor
    // stays 0.
    const auto *box = qobject_cast<const QLineEdit *>(&m_control);
    if (box && box->hasSelectedText())
        return std::nullopt;
    return Look{textOf(m_control),
                m_control.size(),
                m_control.devicePixelRatioF(),
                m_control.font(),
                m_control.palette().cacheKey(),
                box ? box->cursorPosition() : 0,
                m_control.isEnabled(),
                m_control.isActiveWindow()};
}

void KeptRenderings::keep()
{
    const std::optional<Look> now = look();
    if (!now)
        return;
    for (const auto &[kept, rendering] : m_kept)
        if (kept == *now)
            return;
    // Sized in device pixels: a 100×20 control at scale 2 gives 200×40, which is drawn back at
    // 100×20 logical pixels.
    QPixmap rendering(m_control.size() * now->scale);
    rendering.setDevicePixelRatio(now->scale);
    m_rendering = true; // the control paints itself as ever, into the picture
    m_control.render(&rendering);
    m_rendering = false;
    ++m_renderings;
    m_kept.emplace_front(*now, std::move(rendering));
    if (m_kept.size() > m_capacity)
        m_kept.pop_back();
}

bool KeptRenderings::eventFilter(QObject *watched, QEvent *event)
{
    // Paints that render sends from inside keep pass straight to the control.
    if (event->type() != QEvent::Paint || m_rendering)
        return QObject::eventFilter(watched, event);
    const std::optional<Look> now = look();
    if (!now)
        return false;
    for (const auto &[kept, rendering] : m_kept) {
        if (kept == *now) {
            QPainter painter(&m_control);
            painter.drawPixmap(0, 0, rendering);
            return true; // painted: the control's own paint is not needed
        }
    }
    return false;
}

} // namespace afairesi
