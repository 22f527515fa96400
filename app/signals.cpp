#include "signals.h"

#include "navigation.h"
#include "run.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace afairesi {

namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Runs an action once, after the first paint of a window has finished.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget &window, std::function<void()> action)
        : QObject(&window), m_action(std::move(action))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_action) {
            // Let this paint finish, then act.
            QTimer::singleShot(0, qApp, std::exchange(m_action, {}));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

void afterFirstPaint(QWidget &window, std::function<void()> action)
{
    new AfterFirstPaint(window, std::move(action));
}

void quit()
{
    QCoreApplication::exit(0);
}

// A new attempt, the right answer typed in, the check: the reward animations begin.
void answerRight(Form1 &exercise)
{
    exercise.Command1.click();
    bool ok = false;
    const int subtrahend = exercise.b.Text().toInt(&ok);
    if (ok)
        exercise.c.setText(QString::number(10 - subtrahend));
    exercise.Command2.click();
}

} // namespace

void endOnTerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        Run::End();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void measure(Navigation &navigation, const QString &what)
{
    Form2 &start = navigation.startWindow();
    if (what != u"exercise" && what != u"reward") {
        afterFirstPaint(start, quit);
        return;
    }
    // The start window is painted first, as it is when the pupil presses the start button.
    afterFirstPaint(start, [&navigation, what] {
        navigation.startWindow().Command1.click();
        Form1 &exercise = *navigation.exerciseWindow();
        if (what == u"exercise")
            afterFirstPaint(exercise, quit);
        else
            afterFirstPaint(exercise, [&exercise] { answerRight(exercise); });
    });
}

} // namespace afairesi
