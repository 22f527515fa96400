// The announcer for Windows with a Qt older than 6.8, which has no announcements: a change of
// the window's value to the text. Qt's UI Automation bridge raises a value change to a text as
// a notification (UiaRaiseNotificationEvent, "important, most recent"), which NVDA and Narrator
// speak as it comes, and nothing shows. Windows older than 10 version 1709 has no
// notifications: there the bridge tells the change as the window's new value, which a screen
// reader speaks only for the control it is on.

#include "announcer.h"

#include <QAccessible>

namespace afairesi {

void Announcer::say(const QString &message, const QString &detail)
{
    // From the window, which a screen reader knows: the announcer itself is not among its
    // controls.
    QAccessibleValueChangeEvent event(window(), spoken(message, detail));
    QAccessible::updateAccessibility(&event);
}

} // namespace afairesi
