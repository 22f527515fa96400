// afairesi: a pupil practises subtraction from 10.

#include "fonts.h"
#include "navigation.h"
#include "random_source.h"
#include "run.h"
#include "signals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

namespace {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void describe(QCoreApplication &app)
{
    app.setApplicationName(QStringLiteral("afairesi"));
    app.setApplicationVersion(QStringLiteral(AFAIRESI_VERSION));
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Αφαίρεση από το 10: a young pupil practises subtraction from 10."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // Help and version are answered on the terminal, with or without a display. Other
    // options are judged once the window system has taken its own (-platform, -display …).
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version)) {
        QCoreApplication textOnly(argc, argv);
        describe(textOnly);
        parser.process(textOnly); // prints and exits
        return 0;
    }
    if (!displayAvailable()) {
        std::fputs(
            "afairesi: no display found; start it from a desktop session (or set DISPLAY).\n",
            stderr);
        return 1;
    }

    afairesi::useOnlyFontFiles(afairesi::fontFiles()); // before Qt reads any font configuration
    QApplication app(argc, argv);
    describe(app);
    parser.process(app);

    afairesi::Run::prepareApplication();
    afairesi::Run run;
    afairesi::endOnTerminationSignals(run);
    afairesi::ClockRandomSource random;
    afairesi::Navigation navigation(run, random);
    navigation.start();
    return QApplication::exec();
}
