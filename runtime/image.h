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
    void setPicture(afairesi::Picture picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    afairesi::Picture m_picture;
};

} // namespace afairesi
