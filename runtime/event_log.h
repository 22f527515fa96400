#pragma once

// With the logging category afairesi.events on (QT_LOGGING_RULES="afairesi.events.debug=true"),
// each event that reaches a handler is written to stderr as "Window.Control", for example
// "Form1.Command2" for a press of «ΕΛΕΓΧΟΣ»: what the pupil did, as the program took it, for
// checks that drive the program from outside. Off, it costs a test of a flag.

#include <QLoggingCategory>

class QObject;
class QWidget;

namespace afairesi {

Q_DECLARE_LOGGING_CATEGORY(lcEvents)

// The window by its title, which is its name.
void logEvent(const QWidget &window, const QObject &control);

} // namespace afairesi
