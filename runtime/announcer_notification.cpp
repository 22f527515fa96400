// The announcer for a Qt without announcements: a notification shown for a moment.

#include "announcer.h"

namespace afairesi {

void Announcer::say(const QString &message, const QString &detail)
{
    // A screen reader reads a notification's name, then its description.
    setAccessibleName(message);
    setAccessibleDescription(detail);
    // Showing is what a screen reader hears; hidden again, it leaves the window as it was.
    show();
    hide();
}

} // namespace afairesi
