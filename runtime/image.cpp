#include "image.h"

#include <QPainter>

namespace afairesi {

Image::Image(QWidget *parent) : QWidget(parent) {}

void Image::setPicture(afairesi::Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    // A picture fills the whole box, so what lies under it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_picture));
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    const QSize devicePixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    painter.drawPixmap(rect(), m_picture->scaledTo(devicePixels));
}

} // namespace afairesi
