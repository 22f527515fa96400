#include "multi_line_text_box.h"

#include "bevel.h"
#include "text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace afairesi {

namespace {
constexpr int kBorder = 2;

// How many characters a key writes into the box, as QPlainTextEdit takes keys: Enter a line
// break; a key with text any of its characters (a format character, an emoji, a character
// for private use), unless its text is a control character or the key a shortcut with Ctrl.
qsizetype charactersWritten(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 1;
    const QString text = event.text();
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return 0;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (text.front().category() != QChar::Other_Format &&
        (modifiers == Qt::ControlModifier ||
         modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        return 0;
    return text.size();
}
} // namespace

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
    // Whatever changes the text (a key, a paste or drop, an input method, a screen reader, the
    // program) changes the document, which tells where and then that it changed.
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::noteChange);
    connect(document(), &QTextDocument::contentsChanged, this,
            &MultiLineTextBox::keepWithinLongest);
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
    plain.truncate(wholeCharactersWithin(plain, kLongestText));
    setPlainText(plain);
    fitText();
}

qsizetype MultiLineTextBox::length() const
{
    return document()->characterCount() - 1; // less the closing separator
}

bool MultiLineTextBox::takes(qsizetype added)
{
    const QTextCursor cursor = textCursor();
    if (length() - (cursor.selectionEnd() - cursor.selectionStart()) + added <= kLongestText)
        return true;
    Q_EMIT textTooLong();
    return false;
}

void MultiLineTextBox::noteChange(int from, int, int added)
{
    m_lastChange = {from, from + added};
}

void MultiLineTextBox::keepWithinLongest()
{
    const qsizetype over = length() - kLongestText;
    if (over <= 0)
        return;
    // What came in last loses its end, whole characters at a time; where that is unknown (an
    // edit made while the document told of another), the text does.
    auto [begin, end] = std::exchange(m_lastChange, kNoChange);
    if (begin < 0 || end > length() || end - begin < over) {
        begin = 0;
        end = length();
    }
    QTextCursor cut(document());
    cut.setPosition(int(begin));
    cut.setPosition(int(end), QTextCursor::KeepAnchor);
    const QString added = cut.selectedText();
    cut.setPosition(int(begin + wholeCharactersWithin(added, added.size() - over)));
    cut.setPosition(int(end), QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    // The change and its cut are two steps to undo, and undoing the cut alone would bring the
    // text past kLongestText again: the box forgets its steps instead.
    document()->clearUndoRedoStacks();
    Q_EMIT textTooLong();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    // Refused whole before it writes; pasting goes through insertFromMimeData.
    const qsizetype added = charactersWritten(*event);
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
