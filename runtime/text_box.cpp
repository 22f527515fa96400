#include "text_box.h"

#include "bevel.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace afairesi {

namespace {
constexpr int kBorder = 2; // the sunken border's width; the text keeps clear of it

// What the box draws as a blank: every control character but the tab, and the line and
// paragraph separators.
bool isDrawnAsBlank(QChar ch)
{
    return (ch.category() == QChar::Other_Control && ch != u'\t') || ch == QChar::LineSeparator ||
           ch == QChar::ParagraphSeparator;
}
} // namespace

qsizetype wholeCharactersWithin(QStringView text, qsizetype longest)
{
    if (text.size() <= longest)
        return text.size();
    // Whether a character ends at longest depends on what comes before and on the code point
    // that follows, two UTF-16 units at most.
    const QStringView around = text.first(std::min(text.size(), longest + 2));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, around.data(), around.size());
    characters.setPosition(longest);
    if (characters.isAtBoundary())
        return longest;
    return std::max<qsizetype>(characters.toPreviousBoundary(), 0);
}

// Looks at every change of the text before the box takes it (QLineEdit asks it after each
// keystroke, paste, drop, input-method commit and set): a text that is too long is refused,
// and the pupil told; anything drawn as a blank becomes one.
class TextBox::EntryRule final : public QValidator
{
public:
    explicit EntryRule(TextBox &box) : QValidator(&box), m_box(box) {}

    State validate(QString &text, int &) const override
    {
        if (text.size() > kLongestText) {
            Q_EMIT m_box.textTooLong();
            return Invalid;
        }
        if (std::any_of(text.cbegin(), text.cend(), isDrawnAsBlank))
            std::replace_if(text.begin(), text.end(), isDrawnAsBlank, QChar(u' '));
        return Acceptable;
    }

private:
    TextBox &m_box;
};

TextBox::TextBox(QWidget *parent) : QLineEdit(parent), m_rule(new EntryRule(*this))
{
    // Nothing is shown, so nothing is laid out, until the box is to be drawn (event()).
    QLineEdit::setEchoMode(QLineEdit::NoEcho);
    // One more than the box takes: QLineEdit cuts anything longer to that before it asks the
    // rule, so that a pasted megabyte costs no more than a thousand characters, and the rule
    // refuses it whole.
    setMaxLength(kLongestText + 1);
    setValidator(m_rule);
    // Where the pupil types, pastes or drops, QLineEdit undoes what the rule refused. A text
    // set whole it keeps, refused or not; and a screen reader inserts, replaces and pastes by
    // setting the whole text: then the box goes back to what it held.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() > kLongestText)
            QLineEdit::setText(m_held);
        else
            m_held = text;
    });
    // The box draws its own flat, sunken border, as the window designer drew it.
    setFrame(false);
    // QLineEdit keeps one pixel of its own above the text.
    setTextMargins(kBorder, kBorder + kTextInset - 1, kBorder, kBorder);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TextBox::event(QEvent *event)
{
    // Polish comes before the box is first shown or drawn off screen; ShowToParent when a
    // hidden box is shown. From then on the box shows its text, and lays it out.
    if ((event->type() == QEvent::Polish || event->type() == QEvent::ShowToParent) && !isHidden() &&
        echoMode() == QLineEdit::NoEcho)
        QLineEdit::setEchoMode(QLineEdit::Normal);
    return QLineEdit::event(event);
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(text.first(wholeCharactersWithin(text, kLongestText)));
}

TextBox::Look TextBox::look() const
{
    return {
        .widget = WidgetLook::of(*this),
        .shown = displayText(),
        .placeholder = placeholderText(),
        .alignment = alignment().toInt(),
        .textMargins = textMargins(),
        .frame = hasFrame(),
        .readOnly = isReadOnly(),
        .clearButton = isClearButtonEnabled(),
    };
}

bool TextBox::showsWhole() const
{
    // QLineEdit keeps two pixels of its own on either side of the text, and one for the caret.
    constexpr qreal kRoom = 8;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect inside = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
    return QFontMetricsF(font()).horizontalAdvance(displayText()) + kRoom <= inside.width();
}

void TextBox::keepRendering()
{
    if (!paintsItself())
        m_kept.keep([this] { return look(); }, [this] { return showsWhole(); });
}

Bgr TextBox::BackColor() const
{
    if (const OptionalBgr designed = m_colours.back())
        return *designed;
    const QColor c = palette().color(QPalette::Base);
    return Bgr{std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 |
               std::uint32_t(c.blue()) << 16};
}

void TextBox::paintEvent(QPaintEvent *event)
{
    if (!paintsItself() && m_kept.paint([this] { return look(); }))
        return;
    QLineEdit::paintEvent(event); // the box's colour and its text, inside the border
    QPainter painter(this);
    drawBevel(painter, rect(), {kSunkenOuter, kSunkenInner});
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    m_pressedInside = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = m_pressedInside && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressedInside = false;
    if (click)
        Q_EMIT Click();
}

} // namespace afairesi
