#include "kept_renderings.h"

#include <QPainter>
#include <QWidget>

namespace afairesi {

namespace {
// Enough for a control that alternates between two texts.
constexpr std::size_t kCapacity = 2;
} // namespace

const KeptRenderings::Rendering *KeptRenderings::find(const QString &text) const
{
    if (m_kept.empty()) // the most common case: a control whose text does not alternate
        return nullptr;
    const bool active = m_control.isActiveWindow();
    const qreal scale = m_control.devicePixelRatioF();
    for (const Rendering &kept : m_kept)
        if (kept.text == text && kept.active == active && kept.pixels.devicePixelRatio() == scale)
            return &kept;
    return nullptr;
}

void KeptRenderings::keep(const QString &text)
{
    if (find(text))
        return;
    const qreal scale = m_control.devicePixelRatioF();
    QPixmap pixels(m_control.size() * scale);
    pixels.setDevicePixelRatio(scale);
    m_rendering = true;
    m_control.render(&pixels);
    m_rendering = false;
    if (m_kept.size() == kCapacity)
        m_kept.erase(m_kept.begin());
    m_kept.push_back({text, m_control.isActiveWindow(), std::move(pixels)});
}

bool KeptRenderings::paint(const QString &text) const
{
    if (m_rendering)
        return false;
    const Rendering *kept = find(text);
    if (!kept)
        return false;
    QPainter painter(&m_control);
    painter.drawPixmap(0, 0, kept->pixels);
    return true;
}

} // namespace afairesi
