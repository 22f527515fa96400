#include "label.h"

#include "units.h"

namespace afairesi {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true); // labels are opaque
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, kTextInset, 0, 0); // the caption starts near the top of the box
}

void Label::setAlignment(Qt::Alignment alignment)
{
    QLabel::setAlignment(alignment);
    m_kept.forget();
}

void Label::changeEvent(QEvent *event)
{
    m_kept.forget(); // the font, the colours, the style, the margins …
    QLabel::changeEvent(event);
}

void Label::resizeEvent(QResizeEvent *event)
{
    m_kept.forget();
    QLabel::resizeEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!m_kept.paint(text()))
        QLabel::paintEvent(event);
}

} // namespace afairesi
