#include "measure.h"

#include "navigation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <utility>

namespace afairesi {

namespace {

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
