// The cost of the program's recurring work: one tick of each animation and alternation, one
// check, and next to them one picture decode. Each measured step includes the repaint it
// causes, delivered at once.
//
// Run it under callgrind to count instructions:
//   valgrind --tool=callgrind bench-ticks
// Before each measured step the counters of every thread are dumped under the name "between"
// and thrown away (zeroing counts only the calling thread, so work left on a worker thread
// would otherwise fall into the next step); after it they are dumped under the step's name,
// "<step>/<repeats>", and the dump's total divided by the repeats is the cost of one. The
// counts cover every thread. Without valgrind it prints the wall time of one instead.

#include "application.h"
#include "navigation.h"
#include "picture.h"
#include "random_source.h"
#include "run.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTimerEvent>
#include <cstdio>
#include <functional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#define RUNNING_ON_VALGRIND 0
#endif

using namespace afairesi;

namespace {

// The same subtrahend every time: 10 − 3.
class FixedRandom final : public RandomSource
{
public:
    void Randomize() override {}
    float RandomNext() override { return 0.3f; }
};

// Counts the paints a window receives, to know when it has been painted.
class PaintCounter : public QObject
{
public:
    using QObject::QObject;
    int paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Delivers what is pending: window-system events and posted events, repaints included.
void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Shows nothing new until the window has been painted at least once.
void settle(QWidget &window)
{
    PaintCounter counter;
    window.installEventFilter(&counter);
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == 0 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.removeEventFilter(&counter);
    if (counter.paints == 0)
        std::fprintf(stderr, "bench-ticks: %s was never painted\n",
                     qPrintable(window.windowTitle()));
}

// No timer of the window ticks by itself any more; ticks are delivered by hand only.
void holdTimers(QWidget &window)
{
    for (QTimer *timer : window.findChildren<QTimer *>())
        timer->setInterval(3600 * 1000);
}

// One tick of a running timer, as its interval passing would deliver it, and its repaint.
void tick(QTimer &timer)
{
    if (!timer.isActive()) {
        std::fprintf(stderr, "bench-ticks: %s is not running\n", qPrintable(timer.objectName()));
        return;
    }
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
    flush();
}

void measure(const char *step, int repeats, const std::function<void()> &once)
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray name = QByteArray(step) + '/' + QByteArray::number(repeats);
    CALLGRIND_DUMP_STATS_AT("between");
    for (int i = 0; i < repeats; ++i)
        once();
    CALLGRIND_DUMP_STATS_AT(name.constData());
    const qint64 ns = clock.nsecsElapsed();
    if (!RUNNING_ON_VALGRIND)
        std::printf("%-36s %10.1f µs\n", step, double(ns) / repeats / 1000.0);
    else
        std::printf("%s\n", name.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::Faces faces = startup::beforeTheApplication();
    QApplication app(argc, argv);
    startup::withTheApplication(app, faces);

    // A picture made ready for its display: at the normal scale from its stored copy, at any
    // other from its full resolution (decoded here, without the scaling).
    auto full = [](PictureId id) { builtInPicture(id)->fullResolution(); };
    full(PictureId::Cover1); // loads the JPEG reader
    measure("decode_cover_370x512", 5, [&] { full(PictureId::Cover1); });
    measure("decode_snowman_395x295", 5, [&] { full(PictureId::Snowman1); });
    measure("decode_car_295x105", 5, [&] { full(PictureId::CarPlain); });
    measure("copy_cover_225x281", 5, [] { readDisplayCopy(PictureId::Cover1); });
    measure("copy_snowman_177x129", 5, [] { readDisplayCopy(PictureId::Snowman1); });
    measure("copy_car_201x49", 5, [] { readDisplayCopy(PictureId::CarPlain); });

    FixedRandom random;
    Run run;
    // The ticks as they are where the desktop wishes nothing, whatever this machine's desktop
    // wishes.
    Application application(app, run, random, Application::Hearing::Nothing);
    Navigation &navigation = application.navigation();
    Form2 &start = application.start();
    holdTimers(start);
    settle(start);
    // What the program gets ready after the start window's first paint, while the pupil looks.
    measure("prepare_ahead", 1, [&] {
        while (!run.idle().isFinished())
            QCoreApplication::processEvents();
    });

    QTimer &slideshow = start.control<Timer>("Timer1");
    QTimer &band = start.control<Timer>("Timer2");
    // Every cover is ready: the first cycle only shows them, as later ones do.
    measure("slideshow_first_cycle", 3, [&] { tick(slideshow); });
    measure("slideshow_tick", 30, [&] { tick(slideshow); });
    // Both texts of the band have been drawn once before its ticks are measured.
    tick(band);
    tick(band);
    measure("band_tick", 30, [&] { tick(band); });

    // Form1, built ahead, is loaded, shown and painted; the start window is hidden.
    measure("press_start", 1, [&] {
        start.control<CommandButton>("Command1").click();
        holdTimers(*navigation.exerciseWindow());
        settle(*navigation.exerciseWindow());
        flush();
    });
    Form1 &exercise = *navigation.exerciseWindow();
    CommandButton &newAttempt = exercise.control<CommandButton>("Command1");
    CommandButton &check = exercise.control<CommandButton>("Command2");
    TextBox &answer = exercise.control<TextBox>("c");
    flush();

    newAttempt.click(); // a new attempt: 10 − 3
    flush();
    measure("new_attempt", 10, [&] {
        newAttempt.click();
        flush();
    });
    measure("check_right", 10, [&] {
        answer.setText(QStringLiteral("7"));
        check.click();
        flush();
    });
    measure("check_wrong", 10, [&] {
        answer.setText(QStringLiteral("6"));
        check.click();
        flush();
    });

    // A right answer starts both reward animations.
    newAttempt.click();
    answer.setText(QStringLiteral("7"));
    check.click();
    flush();
    QTimer &snowman = exercise.control<Timer>("Timer1");
    QTimer &headlights = exercise.control<Timer>("Timer2");
    QTimer &credit = exercise.control<Timer>("Timer3");
    measure("snowman_first_cycle", 6, [&] { tick(snowman); });
    measure("snowman_tick", 60, [&] { tick(snowman); });
    measure("headlights_first_cycle", 9, [&] { tick(headlights); });
    measure("headlights_tick", 90, [&] { tick(headlights); });
    tick(credit);
    tick(credit);
    measure("credit_tick", 30, [&] { tick(credit); });
    return 0;
}
