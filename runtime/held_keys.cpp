#include "held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace afairesi {

namespace {

// The keys whose press does something once: press a button, close a message, close a window.
// Other keys repeat as usual (a digit or Backspace held in a text box).
bool presses(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Escape:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

// The key itself, whatever the modifiers make of it: the window system's code for it where
// there is one (Return and the keypad's Enter are two keys).
quint32 keyOf(const QKeyEvent &event)
{
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : quint32(event.key());
}

} // namespace

HeldKeys::HeldKeys(QObject *application) : QObject(application)
{
    application->installEventFilter(this);
}

bool HeldKeys::isRepeat(const QKeyEvent &press) const
{
    if (press.isAutoRepeat())
        return true;
    const auto letGo = m_letGoAt.constFind(keyOf(press));
    return letGo != m_letGoAt.cend() && press.timestamp() >= *letGo &&
           press.timestamp() - *letGo <= kSameMomentMs;
}

// Every key event reaches the window first and its widget after: a window is where each is
// seen once.
bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
        return false;
    const auto &key = *static_cast<const QKeyEvent *>(event);
    if (!presses(key))
        return false;
    if (type == QEvent::KeyRelease) {
        if (!key.isAutoRepeat())
            m_letGoAt.insert(keyOf(key), key.timestamp());
        return false;
    }
    return isRepeat(key);
}

} // namespace afairesi
