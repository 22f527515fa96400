// The announcer for Qt 6.8 and later: an announcement from the window, which the screen
// reader speaks as it is, and nothing shows.

#include "announcer.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace afairesi {

void Announcer::say(const QString &message, const QString &detail)
{
    // One announcement, message then detail: a second one would cut the first short, since a
    // screen reader stops what it is saying for each new one. The detail becomes a sentence of
    // its own unless the message already ends in a mark of its own (such as the Greek «;»).
    QString text = message;
    if (!detail.isEmpty()) {
        const bool ended = !message.isEmpty() && message.back().isPunct();
        text += (ended ? u" "_s : u". "_s) + detail;
    }
    // From the window, which a screen reader knows: the announcer itself is not among its
    // controls.
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
}

} // namespace afairesi
