/*
 * Defers work until a window's first paint on screen, then runs it one step per idle pass of the
 * event loop. afterFirstPaint attaches a FirstPaint filter, owned by the window, that removes
 * itself at the first visible paint and queues its action. IdleQueue uses that action to call
 * begin, after which a zero-interval timer calls runNextStep until the deque is empty. drain runs
 * every waiting step at once, and stop clears the queue and refuses any later step.
 */
#include "idle.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace afairesi {

namespace {

// Watches a window until its first paint on screen, then lets that paint finish and acts. It
// goes with the window, and leaves it alone once it has acted.
class FirstPaint final : public QObject
{
public:
    FirstPaint(QWidget &window, std::function<void()> action)
        : QObject(&window), m_window(window), m_action(std::move(action))
    {
        m_window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A paint of a window that is not visible, as grab makes before the first Show, does not
        // count.
        if (watched == &m_window && event->type() == QEvent::Paint && m_window.isVisible()) {
            m_window.removeEventFilter(this);
            // Queued: the paint that is about to happen is over before the action runs.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // exchange leaves m_action empty, so the action cannot run twice and what it
                    // captured is released once it has run.
                    std::exchange(m_action, {})();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget &m_window;
    std::function<void()> m_action;
};

} // namespace

void afterFirstPaint(QWidget &window, std::function<void()> action)
{
    new FirstPaint(window, std::move(action));
}

IdleQueue::IdleQueue()
{
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &IdleQueue::runNextStep);
}

IdleQueue::~IdleQueue() = default;

void IdleQueue::startAfterFirstPaint(QWidget &window)
{
    // The QPointer turns the action into nothing if the queue is deleted before the paint.
    afterFirstPaint(window, [queue = QPointer<IdleQueue>(this)] {
        if (queue)
            queue->begin();
    });
}

void IdleQueue::begin()
{
    // A second call or a later paint starts nothing more.
    if (m_started)
        return;
    m_started = true;
    Q_EMIT started();
    if (!m_steps.empty())
        m_idle.start();
}

void IdleQueue::add(std::function<void()> step, QObject *context)
{
    if (m_stopped)
        return;
    m_steps.push_back({std::move(step), context, context != nullptr});
    if (m_started && !m_idle.isActive())
        m_idle.start();
}

void IdleQueue::runStep(Step step)
{
    // A step given a context is skipped once that object is gone; a step added with nullptr always
    // runs.
    if (!step.hasContext || step.context)
        step.run();
}

void IdleQueue::runNextStep()
{
    if (m_steps.empty()) {
        m_idle.stop();
        return;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    runStep(std::move(step));
    // finished is emitted when a step leaves the queue empty, so steps that this step added keep
    // the timer going.
    if (m_steps.empty()) {
        m_idle.stop();
        Q_EMIT finished();
    }
}

void IdleQueue::drain()
{
    const bool any = !m_steps.empty();
    while (!m_steps.empty()) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        runStep(std::move(step));
    }
    m_idle.stop();
    // Draining an empty queue emits nothing.
    if (any)
        Q_EMIT finished();
}

void IdleQueue::stop()
{
    m_stopped = true;
    m_steps.clear();
    m_idle.stop();
}

} // namespace afairesi
