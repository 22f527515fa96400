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
    qreal top = -metrics.leading();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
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
    const int least = int(std::ceil(from - low)), most = int(std::floor(to - high));
    if (least > most)
        return std::nullopt;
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

void Label::forget()
{
    m_kept.forget();
    m_placement.reset();
}

void Label::placeAlike(const QStringList &captions)
{
    if (captions == m_alike)
        return;
    m_alike = captions;
    forget();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    QLabel::setAlignment(alignment);
    forget();
}

void Label::setBorder(const QMargins &border)
{
    m_border = border;
    forget();
    update();
}

void Label::changeEvent(QEvent *event)
{
    forget(); // the font, the colours, the style, the margins …
    QLabel::changeEvent(event);
}

void Label::resizeEvent(QResizeEvent *event)
{
    forget();
    QLabel::resizeEvent(event);
}

int Label::drawFlags() const
{
    // As QLabel draws a plain caption.
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) |
           (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

const Label::Placement &Label::placement() const
{
    const QString caption = text();
    if (m_placement && m_placement->caption == caption)
        return *m_placement;
    const QRectF inside = QRectF(rect().marginsRemoved(m_border));
    QFont font = this->font();
    Placement placed{caption, {}, font.pixelSize()};
    for (;;) {
        const QRectF ink = inkOf(caption, font, contentsRect(), drawFlags());
        if (ink.isEmpty())
            break;
        const auto across = moveInto(ink.left(), ink.right(), inside.left(), inside.right());
        const auto down = moveInto(ink.top(), ink.bottom(), inside.top(), inside.bottom());
        if (across && down) {
            placed.shift = QPoint(*across, *down);
            if (m_alike.contains(caption)) {
                QRectF all;
                for (const QString &other : m_alike)
                    all |= inkOf(other, font, contentsRect(), drawFlags());
                if (const auto together =
                        moveInto(all.top(), all.bottom(), inside.top(), inside.bottom()))
                    placed.shift.setY(*together);
            }
            break;
        }
        if (font.pixelSize() <= kSmallestPixelSize)
            break;
        font.setPixelSize(font.pixelSize() - 1);
        placed.pixelSize = font.pixelSize();
    }
    m_placement = placed;
    return *m_placement;
}

void Label::paintEvent(QPaintEvent *event)
{
    if (m_kept.paint(text()))
        return;
    const Placement &placed = placement();
    if (placed.shift.isNull() && placed.pixelSize == font().pixelSize()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QFont font = this->font();
    font.setPixelSize(placed.pixelSize);
    painter.setFont(font);
    style()->drawItemText(&painter, contentsRect().translated(placed.shift), drawFlags(), palette(),
                          isEnabled(), text(), foregroundRole());
}

} // namespace afairesi
