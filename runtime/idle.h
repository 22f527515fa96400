#pragma once

// Work that can wait until the pupil sees a window: getting pictures ready, building and
// drawing a window off screen, handing the icon to the window system. It runs in idle time,
// one step per pass of the event loop, so that a click or a key never waits for more than one
// step, and only once a window has been painted on screen, so that it never holds up that
// first picture.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace afairesi {

// Calls action once, when window's next paint on screen is over. Drawing the window off screen
// (QWidget::grab) does not count.
void afterFirstPaint(QWidget &window, std::function<void()> action);

class IdleQueue : public QObject
{
    Q_OBJECT
public:
    IdleQueue();
    ~IdleQueue() override;

    // Steps begin to run once window has been painted on screen.
    void startAfterFirstPaint(QWidget &window);

    // Adds a step after the ones already waiting. A step given a context does not run once
    // the context is gone.
    void add(std::function<void()> step, QObject *context = nullptr);

    // True when no step is waiting: every one added has run.
    bool isFinished() const { return m_steps.empty(); }

    // Runs every step that is waiting, at once, steps that they add included.
    void drain();

    // Drops every waiting step; steps added later are dropped too. For the end of the run.
    void stop();

Q_SIGNALS:
    // The window has been painted on screen; the first step runs in the next idle pass.
    void started();
    // The last waiting step has run.
    void finished();

private:
    struct Step
    {
        std::function<void()> run;
        QPointer<QObject> context;
        bool hasContext = false;
    };
    void begin();
    void runNextStep();
    void runStep(Step step);

    std::deque<Step> m_steps;
    QTimer m_idle; // times out whenever the event loop has nothing else to do
    bool m_started = false;
    bool m_stopped = false;
};

} // namespace afairesi
