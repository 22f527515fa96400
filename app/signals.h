#pragma once

#include <QString>

namespace afairesi {

class Navigation;

// SIGTERM and SIGINT end the run as the end button does, with exit status 0.
void endOnTerminationSignals();

// For measuring start-up: quits once the start window ("start") has been painted, or once
// the start button has been pressed and the exercise window ("exercise") has been painted.
void quitAfterFirstPaint(Navigation &navigation, const QString &window);

} // namespace afairesi
