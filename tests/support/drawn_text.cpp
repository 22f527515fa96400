/*
 * Renders a widget onto a paint device whose engine records text instead of drawing it, then
 * offers small helpers over what was recorded and over images. drawnTexts makes a device the size
 * of the control and renders the control with its children into it. For each text item the engine
 * appends a DrawnText, and while Qt's base drawTextItem turns the glyphs into paths, it grows that
 * entry's ink by each path mapped through the painter's transform. The device owns the engine, so
 * the recorded texts are moved out before the device is destroyed.
 */
#include "drawn_text.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <climits>
#include <map>

namespace afairesi::test {

namespace {

// Draws nothing: of a text it keeps the outlines that Qt's own fallback makes of the glyphs,
// transformed as the painter would place them; everything else is let go.
class TextKeepingEngine final : public QPaintEngine
{
public:
    // Claims every feature so that QPainter hands its calls straight to this engine instead of
    // emulating any of them.
    TextKeepingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Begin and end always succeed, and no state is tracked: the pen and transform are read from
    // state when a text arrives.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    // Pixmaps and polygons must be overridden and are dropped, so only text leaves a record.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // The pointer into texts is used only during the base call below, before any later
        // emplace_back could move the vector's elements.
        m_current =
            &texts.emplace_back(DrawnText{item.text(), state->pen().color(), item.font(), {}});
        QPaintEngine::drawTextItem(p, item); // the glyphs' outlines, through drawPath
        // Cleared again so that paths drawn outside a text, such as frames, add to no entry.
        m_current = nullptr;
    }
    void drawPath(const QPainterPath &path) override
    {
        if (m_current)
            m_current->ink |= state->transform().map(path).boundingRect();
    }

    std::vector<DrawnText> texts;

private:
    DrawnText *m_current = nullptr;
};

class TextKeepingDevice final : public QPaintDevice
{
public:
    explicit TextKeepingDevice(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    // Mutable because paintEngine is const but must hand out a non-const engine.
    mutable TextKeepingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Millimetres follow from 96 dots per inch: 25.4 mm over 96 dots is 254/960, so a
            // width of 960 pixels reports 254 mm.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
};

} // namespace

std::vector<DrawnText> drawnTexts(QWidget &control)
{
    TextKeepingDevice device(control.size());
    // DrawChildren without DrawWindowBackground records the children's texts and paints no
    // background; the zero offset keeps ink in the control's coordinates.
    control.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return std::move(device.engine.texts);
}

// An empty list gives a null rectangle.
QRectF inkOf(const std::vector<DrawnText> &texts)
{
    QRectF ink;
    for (const DrawnText &drawn : texts)
        ink |= drawn.ink;
    return ink;
}

// Drops every character QChar::isSpace reports, line breaks included.
QString withoutBlanks(const QString &text)
{
    QString kept;
    for (QChar ch : text)
        if (!ch.isSpace())
            kept += ch;
    return kept;
}

QString withoutBlanks(const std::vector<DrawnText> &texts)
{
    QString all;
    for (const DrawnText &drawn : texts)
        all += drawn.text;
    return withoutBlanks(all);
}

QColor mostCommonColour(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    // The area is clipped to the image; an area wholly outside it counts no pixels and gives
    // black.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (const auto &[rgb, count] : counts)
        if (count > mostCount)
            most = rgb, mostCount = count;
    // fromRgb ignores the alpha channel of the winning pixel.
    return QColor::fromRgb(most);
}

} // namespace afairesi::test
