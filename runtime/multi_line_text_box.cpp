#include "multi_line_text_box.h"

#include "bevel.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace afairesi {

namespace {
constexpr int kBorder = 2;
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent, const QFont &font)
    : QPlainTextEdit(parent), m_font(font)
{
    setFont(font);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // The box draws its own sunken border, like the single-line boxes.
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(kBorder, kBorder, kBorder, kBorder);
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(2);
}

QString MultiLineTextBox::Text() const
{
    QString text = toPlainText();
    text.replace(u'\n', u"\r\n"_s);
    return text;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s);
    if (plain.size() > kLongestText)
        plain.truncate(kLongestText);
    setPlainText(plain);
    fitText();
}

bool MultiLineTextBox::takes(qsizetype added)
{
    const QTextCursor cursor = textCursor();
    const qsizetype length = document()->characterCount() - 1; // less the closing separator
    if (length - (cursor.selectionEnd() - cursor.selectionStart()) + added <= kLongestText)
        return true;
    Q_EMIT textTooLong();
    return false;
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    // A key that writes: Enter a line break, a printable character itself. Pasting goes
    // through insertFromMimeData.
    qsizetype added = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        added = 1;
    else if (!event->text().isEmpty() && event->text().front().isPrint())
        added = event->text().size();
    if (added > 0 && !isReadOnly() && !takes(added)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const qsizetype added = event->commitString().size() - event->replacementLength();
    if (added > 0 && !takes(added)) {
        // The composition ends without its text.
        QInputMethodEvent refused(QString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&refused);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText() && !takes(source->text().size()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

void MultiLineTextBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    fitText();
}

void MultiLineTextBox::fitText()
{
    // Laid out at the box's width only once the box has its size.
    if (testAttribute(Qt::WA_PendingResizeEvent))
        return;
    if (font() != m_font)
        setFont(m_font);
    QFont smaller = m_font;
    while (!textFits() && smaller.pixelSize() > kSmallestPixelSize) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
        setFont(smaller);
    }
}

bool MultiLineTextBox::textFits() const
{
    // The last block that holds any text: the empty line after a closing line break shows
    // nothing.
    QTextBlock last = document()->lastBlock();
    while (last.isValid() && last.length() <= 1 && last.previous().isValid())
        last = last.previous();
    const QRectF drawn = blockBoundingGeometry(last).translated(contentOffset());
    return drawn.bottom() <= viewport()->height();
}

bool MultiLineTextBox::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        // The border lies around the viewport, on the box itself.
        QPainter painter(this);
        const QPalette &pal = palette();
        drawBevel(painter, rect(),
                  {{pal.color(QPalette::Dark), pal.color(QPalette::Light)},
                   {pal.color(QPalette::Shadow), pal.color(QPalette::Midlight)}});
    }
    return handled;
}

} // namespace afairesi
