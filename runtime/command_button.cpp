#include "command_button.h"

#include "bevel.h"

#include <QKeyEvent>
#include <QPainter>

namespace afairesi {

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // Enter on the keypad carries the keypad's modifier; it presses as Return does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && held == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QRect CommandButton::captionRect() const
{
    return fontMetrics().boundingRect(captionArea(), Qt::AlignCenter | Qt::TextWordWrap, text());
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);

    // A black edge round a raised bevel that sinks while the button is held down.
    const bool down = isDown();
    const QColor light = down ? face.darker(160) : QColor(Qt::white);
    const QColor shadow = down ? face.lighter(110) : face.darker(160);
    drawBevel(painter, rect(), {{Qt::black, Qt::black}, {light, shadow}});

    // The window's focus frame shows the keyboard focus, so the button draws none of its own.
    QRect text = captionArea();
    if (down)
        text.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, this->text());
}

} // namespace afairesi
