/*
 * Writes one debug line per handled event, the window's title and the control's name, under
 * afairesi.events.
 */
#include "event_log.h"

#include <QWidget>

namespace afairesi {

Q_LOGGING_CATEGORY(lcEvents, "afairesi.events", QtInfoMsg)

void logEvent(const QWidget &window, const QObject &control)
{
    qCDebug(lcEvents, "%s.%s", qUtf8Printable(window.windowTitle()),
            qUtf8Printable(control.objectName()));
}

} // namespace afairesi
