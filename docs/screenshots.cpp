// Takes the README's screenshots of both windows, drawn off screen as the program draws them:
//   screenshots FOLDER           the start window as it first shows, and the exercise window
//                                after a wrong and then a right answer, the snowman built and
//                                the headlights flaring; each in the design's colours
//                                (start-window.png, exercise-window.png) and with more contrast
//                                (…-more-contrast.png); and the exercise window right after
//                                a right answer with less motion, no tick delivered
//                                (exercise-window-less-motion.png);
//   screenshots FOLDER --twice   the exercise window so, at twice the scale
//                                (exercise-window-2x.png); run with QT_SCALE_FACTOR=2.
// scripts/screenshots.sh builds and runs it.

#include "application.h"
#include "random_source.h"
#include "run.h"
#include "startup.h"

#include <QApplication>
#include <QTimerEvent>
#include <cstdio>

using namespace afairesi;
using namespace Qt::StringLiterals;

namespace {

// Every subtraction is 10 − 9.
class NineEveryTime final : public RandomSource
{
public:
    void Randomize() override {}
    float RandomNext() override { return 0.9f; }
};

void settle()
{
    for (int pass = 0; pass < 20; ++pass)
        QApplication::processEvents();
}

void tick(Timer &timer, int times)
{
    for (int i = 0; i < times; ++i) {
        QTimerEvent event(timer.timerId());
        QCoreApplication::sendEvent(&timer, &event);
    }
}

void answer(Form1 &exercise, const QString &typed)
{
    exercise.control<CommandButton>("Command1").click();
    exercise.control<TextBox>("c").setText(typed);
    exercise.control<CommandButton>("Command2").click();
}

bool save(QWidget &window, const QString &path)
{
    settle();
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || (argc == 3 && qstrcmp(argv[2], "--twice") != 0) || argc > 3) {
        std::fputs("usage: screenshots FOLDER [--twice]\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
    const bool twice = argc == 3;
    const platform::Faces faces = startup::beforeTheApplication();
    QApplication app(argc, argv);
    startup::withTheApplication(app, faces);
    Run run;
    NineEveryTime random;
    // The windows as designed, whatever this machine's desktop wishes: the wishes shown are
    // told here, as the platform would tell them.
    Application application(app, run, random, Application::Hearing::Nothing);
    Navigation &navigation = application.navigation();
    Form2 &start = application.start();
    settle();
    bool saved = twice || save(start, folder + u"start-window.png"_s);

    start.control<CommandButton>("Command1").click();
    settle();
    Form1 &exercise = *navigation.exerciseWindow();
    answer(exercise, u"5"_s);
    answer(exercise, u"1"_s);
    exercise.control<CommandButton>("Command2").setFocus(Qt::MouseFocusReason);
    tick(exercise.control<Timer>("Timer1"), 6); // the snowman, built
    tick(exercise.control<Timer>("Timer2"), 2); // the headlights, flaring
    if (twice)
        return save(exercise, folder + u"exercise-window-2x.png"_s) ? 0 : 1;
    saved = save(exercise, folder + u"exercise-window.png"_s) && saved;

    navigation.setMoreContrast(true);
    saved = save(exercise, folder + u"exercise-window-more-contrast.png"_s) && saved;

    // With less motion, a right answer shows the finished rewards at once, without a tick.
    navigation.setMoreContrast(false);
    Q_EMIT application.platform().wishesChanged({.lessMotion = true, .moreContrast = false});
    answer(exercise, u"1"_s);
    exercise.control<CommandButton>("Command2").setFocus(Qt::MouseFocusReason);
    saved = save(exercise, folder + u"exercise-window-less-motion.png"_s) && saved;
    Q_EMIT application.platform().wishesChanged({});
    navigation.setMoreContrast(true);
    start.Show(); // as the start window first showed: the end button has the focus
    start.control<CommandButton>("Command2").setFocus(Qt::TabFocusReason);
    saved = save(start, folder + u"start-window-more-contrast.png"_s) && saved;
    run.End();
    return saved ? 0 : 1;
}
