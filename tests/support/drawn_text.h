#pragma once

// What a control draws as text, taken from its own drawing: the control is rendered onto a
// device that keeps, for every text it is asked to draw, the text, the colour of the pen, and
// where the glyphs' outlines lie. The outlines count whole, wherever the control clips them, so
// that a text that runs out of its control shows as running out.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QImage;
class QWidget;

namespace afairesi::test {

struct DrawnText
{
    QString text;
    QColor colour;
    QFont font;
    QRectF ink; // in the control's coordinates; empty for blanks
};

// Every text that control draws, in the order it draws them (children included).
std::vector<DrawnText> drawnTexts(QWidget &control);

// The ink of them all, and the texts one after the other without blanks or line breaks.
QRectF inkOf(const std::vector<DrawnText> &texts);
QString withoutBlanks(const QString &text);
QString withoutBlanks(const std::vector<DrawnText> &texts);

// The colour that most pixels of image inside area have.
QColor mostCommonColour(const QImage &image, const QRect &area);

} // namespace afairesi::test
