/*
 * Keeps a label's caption ink inside its border. placement() measures the ink with inkOf, looks
 * for a whole-pixel shift with moveInto, and shrinks the font a pixel at a time until one exists,
 * caching the result with the Where it was found for. paintEvent leaves drawing to m_kept when it
 * reports painting, to QLabel when nothing moves or shrinks, and otherwise draws the shifted
 * caption itself.
 */
#include "label.h"

#include "units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace afairesi {

namespace {

// Where QPainter::drawText(rect, flags, text) puts the ink of text in font: the lines laid out
// at the rect's width where they wrap, one below the other on whole pixels from the rect's top,
// each placed across by the alignment, as Qt lays them out.
QRectF inkOf(const QString &text, const QFont &font, const QRectF &rect, int flags)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    // Starts one leading above zero so the first line's top rounds to 0; each later line starts at
    // the previous bottom plus leading, rounded up to a whole pixel.
    qreal top = -metrics.leading();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without word wrap each line gets a width no caption reaches, so lines end only at line
        // breaks.
        line.setLineWidth((flags & Qt::TextWordWrap) ? std::max<qreal>(0, rect.width()) : 1e6);
        top = std::ceil(top + metrics.leading());
        line.setPosition(QPointF(0, top));
        top += line.ascent() + line.descent();
    }
    layout.endLayout();
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = rect.left();
        if (flags & Qt::AlignHCenter)
            left += (rect.width() - line.horizontalAdvance()) / 2;
        else if (flags & Qt::AlignRight)
            left += rect.width() - line.horizontalAdvance();
        // tightBoundingRect is measured from the baseline, hence the ascent added when it is moved
        // into place.
        const QRectF glyphs =
            metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()));
        if (!glyphs.isEmpty())
            ink |= glyphs.translated(left, rect.top() + line.y() + line.ascent());
    }
    return ink;
}

// The fewest whole pixels that move [low, high] inside [from, to], if any do.
std::optional<int> moveInto(qreal low, qreal high, qreal from, qreal to)
{
    // least is the smallest shift that brings low up to from, most the largest that keeps high at
    // or below to; ink [-1.5, 50] inside [0, 100] gives least 2, most 50, and a shift of 2.
    const int least = int(std::ceil(from - low)), most = int(std::floor(to - high));
    if (least > most)
        return std::nullopt;
    // Zero when the span already fits, otherwise the end of the range nearest zero; least <= most
    // here, as std::clamp requires.
    return std::clamp(0, least, most);
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true); // labels are opaque
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, kTextInset, 0, 0); // the caption starts near the top of the box
}

Label::Where Label::where() const
{
    return {
        .caption = text(),
        .font = font(),
        .contents = contentsRect(),
        .inside = rect().marginsRemoved(m_border),
        .flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                 (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight,
        .alike = m_alike,
    };
}

Label::Look Label::look() const
{
    return {
        .widget = WidgetLook::of(*this),
        .where = where(),
        .alignment = alignment().toInt(),
        .interaction = textInteractionFlags().toInt(),
        .textFormat = int(textFormat()),
        .indent = indent(),
        .margin = margin(),
        .frameStyle = frameStyle(),
        .lineWidth = lineWidth(),
        .midLineWidth = midLineWidth(),
    };
}

void Label::keepRendering()
{
    m_kept.keep([this] { return look(); });
}

void Label::placeAlike(const QStringList &captions)
{
    m_alike = captions;
}

void Label::setBorder(const QMargins &border)
{
    m_border = border;
    update();
}

const Label::Placement &Label::placement(const Where &where) const
{
    // The cached placement holds while nothing in Where has changed; the returned reference stays
    // valid until a call with a different Where replaces it.
    if (m_placement && m_placement->first == where)
        return m_placement->second;
    const QString &caption = where.caption;
    const QRectF inside(where.inside);
    QFont font = where.font;
    Placement placed{{}, font.pixelSize()};
    for (;;) {
        const QRectF ink = inkOf(caption, font, where.contents, where.flags);
        if (ink.isEmpty())
            break;
        const auto across = moveInto(ink.left(), ink.right(), inside.left(), inside.right());
        const auto down = moveInto(ink.top(), ink.bottom(), inside.top(), inside.bottom());
        if (across && down) {
            placed.shift = QPoint(*across, *down);
            // Alike captions share the vertical shift of their combined ink at this size, where
            // that shift exists; the horizontal shift stays this caption's own.
            if (where.alike.contains(caption)) {
                QRectF all;
                for (const QString &other : where.alike)
                    all |= inkOf(other, font, where.contents, where.flags);
                if (const auto together =
                        moveInto(all.top(), all.bottom(), inside.top(), inside.bottom()))
                    placed.shift.setY(*together);
            }
            break;
        }
        // At the smallest size the loop gives up with no shift, so the caption is drawn where the
        // layout puts it.
        if (font.pixelSize() <= kSmallestPixelSize)
            break;
        font.setPixelSize(font.pixelSize() - 1);
        placed.pixelSize = font.pixelSize();
    }
    m_placement.emplace(where, placed);
    return m_placement->second;
}

void Label::paintEvent(QPaintEvent *event)
{
    if (m_kept.paint([this] { return look(); }))
        return;
    const Where where = this->where();
    const Placement &placed = placement(where);
    // Nothing moved or shrunk: QLabel's own painting, frame included, is used unchanged.
    if (placed.shift.isNull() && placed.pixelSize == where.font.pixelSize()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QFont font = where.font;
    font.setPixelSize(placed.pixelSize);
    painter.setFont(font);
    style()->drawItemText(&painter, where.contents.translated(placed.shift), where.flags, palette(),
                          isEnabled(), where.caption, foregroundRole());
}

} // namespace afairesi
