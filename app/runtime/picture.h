#pragma once

// A picture is decoded once and then shared: frame holders and display images hold the same
// decoded picture, never a copy. Drawing it scaled to a box is cached on the picture itself,
// so a picture handed to a display is scaled the first time it is shown there and never again.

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
    // resolution.
    const QPixmap &scaledTo(QSize devicePixels) const;

private:
    QImage m_image;
    mutable std::vector<QPixmap> m_scaled; // a picture is shown at one or two sizes
};

// A shared handle; the null handle is "no picture".
using Picture = std::shared_ptr<const PictureData>;

// The empty picture: an image given it shows nothing.
inline Picture LoadPicture()
{
    return {};
}

// Decodes a picture built into the program (a resource path such as ":/pictures/cover1.jpg").
// A picture that fails to decode comes back as the empty picture.
Picture decodePicture(const QString &resourcePath);

} // namespace afairesi
