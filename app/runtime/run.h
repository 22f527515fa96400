#pragma once

// The run as a whole: ending it, and telling the pupil about a run-time error.

#include <QString>
#include <functional>

class QWidget;

namespace afairesi {

class RuntimeError;

// Shows the pupil what went wrong and what to do. The program's reporter shows a short, kind
// message over the window; tests install one that records.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual void report(QWidget &window, const RuntimeError &error, const QString &message) = 0;
};

namespace Run {

// Ends the run at once: every timer of every window stops, every window vanishes, no handler
// runs any more, and the end hook runs (by default it leaves the event loop with status 0).
void End();
bool hasEnded();

// Tests observe End through this hook instead of quitting.
void setEndHook(std::function<void()> hook);

// The reporter that the dispatcher hands run-time errors to; nullptr restores the program's.
void setErrorReporter(ErrorReporter *reporter);
ErrorReporter &errorReporter();

// Forgets an ended run, so that a test can start another one in the same process.
void resetForTests();

} // namespace Run

} // namespace afairesi
