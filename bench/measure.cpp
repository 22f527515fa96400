// Runs the program as it starts, for measuring from outside, and ends it at a chosen point:
//   bench-measure start      quits once the start window has been painted;
//   bench-measure exercise   once the start window has been painted and the program has got
//                            the exercise window ready behind it (as it has long before a
//                            pupil's first press), presses the start button, and quits once
//                            the exercise window has been painted; prints the time from the
//                            press to the end of that paint, "press-to-paint-us <µs>";
//   bench-measure reward     does the same as "exercise", then poses a new subtraction, answers
//                            it right and checks it, and goes on running with every timer and
//                            both reward animations on;
//   bench-measure long-answer, short-answer
//                            does the same as "exercise", then poses a new subtraction and
//                            pastes the most digits the answer box takes (a longer paste is
//                            refused whole), or types one digit, into the answer box, which
//                            keeps the focus, and goes on running.
// Under callgrind, "exercise" and the modes after it dump the counts before the press
// ("before-press") and once the exercise window has been painted ("press"): that dump is the
// press alone.

#include "application.h"
#include "idle.h"
#include "navigation.h"
#include "random_source.h"
#include "run.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <utility>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

using namespace afairesi;

namespace {

void quit()
{
    QCoreApplication::exit(0);
}

// A new attempt, the right answer typed in, the check: the reward animations begin.
void answerRight(Form1 &exercise)
{
    exercise.control<CommandButton>("Command1").click();
    const int subtrahend = exercise.control<TextBox>("b").text().toInt();
    exercise.control<TextBox>("c").setText(QString::number(10 - subtrahend));
    exercise.control<CommandButton>("Command2").click();
}

// A new attempt, then text put into the focused answer box as a paste would put it.
void answerWith(Form1 &exercise, const QString &text)
{
    exercise.control<CommandButton>("Command1").click();
    auto &answer = exercise.control<TextBox>("c");
    answer.setFocus();
    answer.insert(text);
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray what = argc == 2 ? QByteArray(argv[1]) : QByteArray();
    if (what != "start" && what != "exercise" && what != "reward" && what != "long-answer" &&
        what != "short-answer") {
        std::fputs("usage: bench-measure start|exercise|reward|long-answer|short-answer\n", stderr);
        return 2;
    }
    // As main starts the program.
    platform::Launch launch(std::chrono::seconds(10));
    const platform::Faces faces = startup::beforeTheApplication();
    platform::Opening opening = std::move(launch).openTheWindowSystem();
    QApplication app(argc, argv);
    startup::withTheApplication(app, faces);
    Run run;
    ClockRandomSource random;
    Application application(app, run, random);
    Navigation &navigation = application.navigation();
    std::move(opening).opened(application.start());

    // The run's idle work begins once the start window has been painted, and is finished once
    // the exercise window has been got ready behind it (as it has long before a pupil presses
    // the start button).
    IdleQueue &idle = run.idle();
    if (what == "start") {
        QObject::connect(&idle, &IdleQueue::started, &quit);
    } else {
        static QElapsedTimer pressed;
        QObject::connect(
            &idle, &IdleQueue::finished, &idle,
            [&navigation, what] {
                CALLGRIND_DUMP_STATS_AT("before-press");
                pressed.start();
                navigation.startWindow().control<CommandButton>("Command1").click();
                Form1 &exercise = *navigation.exerciseWindow();
                afterFirstPaint(exercise, [&exercise, what] {
                    CALLGRIND_DUMP_STATS_AT("press");
                    std::printf("press-to-paint-us %lld\n", pressed.nsecsElapsed() / 1000);
                    std::fflush(stdout);
                    if (what == "exercise")
                        quit();
                    else if (what == "reward")
                        answerRight(exercise);
                    else
                        answerWith(exercise, what == "long-answer"
                                                 ? QString(TextBox::kLongestText, u'7')
                                                 : QStringLiteral("7"));
                });
            },
            Qt::SingleShotConnection);
    }
    return QApplication::exec();
}
