#pragma once

// A picture is shared, never copied: frame holders and display images hold the same picture.
// It is made ready for the size that its display shows it at once, ahead of time, and drawing
// it is then only a copy of pixels: no paint and no tick decodes or scales a picture.

#include "picture_list.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

namespace afairesi {

class PictureData
{
public:
    // A built-in picture; nothing is decoded until it is made ready.
    explicit PictureData(PictureId id) : m_id(id) {}
    // A picture made in memory.
    explicit PictureData(QImage image) : m_image(std::move(image)) {}

    // Which built-in picture it is; none for a picture made in memory.
    std::optional<PictureId> id() const { return m_id; }

    // The picture at its full resolution, decoded afresh for a built-in one (the program keeps
    // only the sizes it draws at).
    QImage fullResolution() const;

    // The picture stretched to exactly this many device pixels, made ready the first time it
    // is asked for at that size and kept: the copy stored at its display's size when that is
    // the size asked for, otherwise smoothly filtered from the full resolution (so that other
    // scales are as crisp as the screen allows). The pixmap shares its pixels with the picture.
    QPixmap readyAt(QSize devicePixels) const;

    // How many times the picture has been decoded and scaled to a size. Nothing on screen
    // shows when that happens, so this is how the tests prove that no tick and no paint does.
    int preparations() const { return m_preparations; }

private:
    std::optional<PictureId> m_id;
    QImage m_image;                       // a picture made in memory
    mutable std::vector<QPixmap> m_ready; // one size, or two after a change of screen
    mutable int m_preparations = 0;
};

// A shared handle; the null handle is "no picture", and an image given it shows nothing.
using Picture = std::shared_ptr<const PictureData>;

// A built-in picture.
Picture builtInPicture(PictureId picture);

// The built-in picture at its display's size, from its stored copy, decoded now. A copy that
// cannot be read comes back null.
QImage readDisplayCopy(PictureId picture);

} // namespace afairesi
