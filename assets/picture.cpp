#include "picture.h"

#include <QImageReader>

namespace afairesi {

QPixmap PictureData::scaledTo(QSize devicePixels) const
{
    for (const QPixmap &pixmap : m_scaled)
        if (pixmap.size() == devicePixels)
            return pixmap;
    m_scaled.push_back(QPixmap::fromImage(
        m_image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return m_scaled.back();
}

Picture decodePicture(PictureId picture)
{
    QImageReader reader(QString::fromUtf16(kPictureResources[std::size_t(picture)]));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return std::make_shared<const PictureData>(std::move(image));
}

} // namespace afairesi
