#include "image.h"

#include <QPainter>

namespace afairesi {

Image::Image(QWidget *parent) : QWidget(parent) {}

void Image::setPicture(afairesi::Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    if (m_picture && !isHidden())
        m_picture->readyAt(devicePixels());
    // A picture fills the whole box, so what lies under it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_picture));
    update();
}

QSize Image::devicePixels() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void Image::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    // Ready already, unless the window has moved to a screen of another scale since.
    painter.drawPixmap(rect(), m_picture->readyAt(devicePixels()));
}

} // namespace afairesi
