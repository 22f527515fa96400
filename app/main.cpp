// afairesi: a pupil practises subtraction from 10.

#include "fonts.h"
#include "measure.h"
#include "navigation.h"
#include "random_source.h"
#include "run.h"
#include "signals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyle>
#include <cstdio>

namespace {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool wantsOnlyText(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "--version" || arg == "-v" || arg == "-?")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer without a display.
    if (!displayAvailable() && !wantsOnlyText(argc, argv)) {
        std::fputs(
            "afairesi: no display found; start it from a desktop session (or set DISPLAY).\n",
            stderr);
        return 1;
    }
    if (!displayAvailable())
        qputenv("QT_QPA_PLATFORM", "minimal");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("afairesi"));
    QApplication::setApplicationVersion(QStringLiteral(AFAIRESI_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Αφαίρεση από το 10: a young pupil practises subtraction from 10."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption measure(QStringLiteral("measure"),
                               QStringLiteral("For measuring: start, exercise or reward."),
                               QStringLiteral("what"));
    measure.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(measure);
    parser.process(app);

    // One look on every machine, whatever the desktop's theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false); // only End ends the run
    afairesi::installFontStandIns();
    afairesi::endOnTerminationSignals();

    afairesi::ClockRandomSource random;
    afairesi::Navigation navigation(random);
    navigation.start();
    if (parser.isSet(measure))
        afairesi::measure(navigation, parser.value(measure));
    return QApplication::exec();
}
