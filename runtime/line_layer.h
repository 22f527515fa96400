#pragma once

// All the lines of a window, drawn on one transparent layer that lies above the labels and
// images and below the text boxes and buttons. Clicks pass through it.

#include "rows.h"

#include <QWidget>
#include <span>
#include <vector>

namespace afairesi {

// Every line of the layouts runs straight across or down: it is a band of pixels, as wide as
// the line, centred on its row or column and reaching half its width past each end.
QRect lineBand(const LineRow &line);

class LineLayer : public QWidget
{
    Q_OBJECT
public:
    LineLayer(QWidget *parent, std::span<const LineRow> lines);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Band
    {
        QRect rect;
        QColor colour;
    };
    std::vector<Band> m_bands;
};

} // namespace afairesi
