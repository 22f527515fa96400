#pragma once

// The run as a whole: ending it, telling the pupil about a run-time error, and the work that
// waits for idle time. The program has one run; tests make their own, with a reporter that
// records and an end that does not quit.

#include "idle.h"
#include "window_placement.h"

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace afairesi {

class RuntimeError;

// Shows the pupil what went wrong and what to do: message, over area of window (in the
// window's own coordinates).
// Where a message goes over its window, in the window's coordinates: centred over `over`,
// never reaching above its top, and where the screen is too small for that, still off
// `keepClear` wherever the screen lets it.
struct MessageArea
{
    QRect over;
    QRect keepClear;
};

class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual void report(QWidget &window, const MessageArea &area, const RuntimeError &error,
                        const QString &message) = 0;
};

// The program's reporter: a short, kind message in a large bold face, centred over the area
// but never reaching above it. It is window-modal but does not block: the window's timers go
// on, no nested event loop runs. A key that was held down as it opened does not close it (the
// run lets a held key press once: held_keys.h); once it closes, its window has the keyboard
// again.
class MessageBoxReporter final : public ErrorReporter
{
public:
    void report(QWidget &window, const MessageArea &area, const RuntimeError &error,
                const QString &message) override;
};

class Run
{
public:
    // Gives the application the program's look, the same on every machine whatever the
    // desktop's theme, Qt's own texts in Greek whatever the locale, lets a held key press only
    // once, and lets only End end the run. Call once, right after the application is made and before any window exists.
    static void prepareApplication();
    // Qt's own texts in Greek, whatever the locale (part of prepareApplication): for an
    // application that shows no window, such as the one that answers --help.
    static void speakGreek();

    // reporter: who tells the pupil about run-time errors (the message box when null); it must
    // outlive the run. onEnd: what End does last (by default it leaves the event loop with
    // status 0).
    explicit Run(ErrorReporter *reporter = nullptr, std::function<void()> onEnd = {});

    // Ends the run at once: every timer of every window stops, every window vanishes, no
    // handler and no idle step runs any more, then onEnd runs. Later calls do nothing.
    void End();
    bool hasEnded() const { return m_ended; }

    ErrorReporter &errorReporter() { return m_reporter ? *m_reporter : m_messageBox; }

    // The work that waits until the pupil sees a window.
    IdleQueue &idle() { return m_idle; }

    // The frame that the window system drew last around a window of the run.
    FramesSeen &framesSeen() { return m_framesSeen; }

private:
    ErrorReporter *m_reporter;
    MessageBoxReporter m_messageBox;
    IdleQueue m_idle;
    FramesSeen m_framesSeen;
    std::function<void()> m_onEnd;
    bool m_ended = false;
};

} // namespace afairesi
