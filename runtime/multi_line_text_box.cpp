#include "multi_line_text_box.h"

#include "bevel.h"

#include <QPainter>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace afairesi {

namespace {
constexpr int kBorder = 2;
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent, const QFont &font) : QPlainTextEdit(parent)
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
    setPlainText(plain);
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
