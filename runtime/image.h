#pragma once

// An image with Stretch on: it draws its picture scaled to its own box.

#include "picture.h"

#include <QWidget>

namespace afairesi {

class Image : public QWidget
{
    Q_OBJECT
public:
    explicit Image(QWidget *parent);

    const afairesi::Picture &Picture() const { return m_picture; }
    // A display (an image that is not hidden) has its picture made ready for its box when it is
    // given it, so that painting only draws; a hidden frame holder only keeps it.
    void setPicture(afairesi::Picture picture);

    // The size of the box in device pixels: what a picture shown here is made ready for.
    QSize devicePixels() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    afairesi::Picture m_picture;
};

} // namespace afairesi
