// afairesi: a pupil practises subtraction from 10.

#include "identity.h"
#include "navigation.h"
#include "platform.h"
#include "random_source.h"
#include "run.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

// Generous: a cold start on a slow school PC takes a second or two.
constexpr int kSecondsForTheFirstWindow = 10;

void describe(QCoreApplication &app)
{
    app.setApplicationName(u"afairesi"_s);
    app.setApplicationVersion(QString::fromLatin1(AFAIRESI_VERSION));
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Αφαίρεση από το 10: a young pupil practises subtraction from 10."_s);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // Help and version are answered on the terminal, with or without a display. Other
    // options are judged once the window system has taken its own (-platform, -display …).
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(u"help-all"_s) || parser.isSet(version)) {
        QCoreApplication textOnly(argc, argv);
        describe(textOnly);
        parser.process(textOnly); // prints and exits
        return 0;
    }
    using namespace afairesi;
    if (!platform::windowSystemNamed())
        return 1;
    platform::endAtOnceWhenTheSystemAsks();
    platform::expectTheFirstWindowWithin(kSecondsForTheFirstWindow);
    // Asked while the faces are set up; a silent bus is left alone before Qt reaches for it.
    platform::SessionBusQuestion sessionBus;

    startup::beforeTheApplication();
    sessionBus.leaveItAloneIfSilent();
    platform::beginOpeningTheWindowSystem();
    QApplication app(argc, argv);
    describe(app);
    parser.process(app);

    startup::withTheApplication();
    Run run;
    ClockRandomSource random;
    Navigation navigation(run, random);
    // The desktop is asked what it wishes (less motion, more contrast) as soon as the start
    // window has been painted; its answers, and any later change, come in the event loop.
    run.idle().add([&navigation] {
        platform::followTheDesktop(
            [&navigation](platform::DesktopWishes wishes) { navigation.followTheDesktop(wishes); });
    });
    navigation.start();
    platform::theFirstWindowIs(navigation.startWindow());
    platform::endOpeningTheWindowSystem();
    // From here on there are tallies to keep: a request to end ends the run as «Τ Ε Λ Ο Σ» does.
    platform::endWhenTheSystemAsks([&run] { run.End(); });
    // A window that another program destroys goes as its close box makes it go.
    platform::whenTheSystemDestroysAWindow(windowDestroyedBySystem);
    showTheIconWhenIdle(run.idle());
    return QApplication::exec();
}
