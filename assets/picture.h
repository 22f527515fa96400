#pragma once

// A picture is decoded once and then shared: frame holders and display images hold the same
// decoded picture, never a copy. Drawing it scaled to a box is cached on the picture itself,
// so a picture handed to a display is scaled the first time it is shown there and never again.

#include "picture_list.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <memory>
#include <vector>

namespace afairesi {

class PictureData
{
public:
    explicit PictureData(QImage image) : m_image(std::move(image)) {}

    const QImage &image() const { return m_image; }
    // The picture stretched to exactly this many device pixels, smoothly filtered from its full
    // resolution. The pixmap shares its pixels with the cache.
    QPixmap scaledTo(QSize devicePixels) const;

private:
    QImage m_image;
    mutable std::vector<QPixmap> m_scaled; // a picture is shown at one or two sizes
};

// A shared handle; the null handle is "no picture", and an image given it shows nothing.
using Picture = std::shared_ptr<const PictureData>;

// Decodes a built-in picture. A picture that fails to decode comes back as no picture.
Picture decodePicture(PictureId picture);

} // namespace afairesi
