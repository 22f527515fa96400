// The announcer for Qt 6.8 and later: an announcement from the window, which the screen
// reader speaks as it is, and nothing shows.

#include "announcer.h"

#include <QAccessible>

namespace afairesi {

void Announcer::say(const QString &message, const QString &detail)
{
    // From the window, which a screen reader knows: the announcer itself is not among its
    // controls.
    QAccessibleAnnouncementEvent event(window(), spoken(message, detail));
    QAccessible::updateAccessibility(&event);
}

} // namespace afairesi
