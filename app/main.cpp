// afairesi: a pupil practises subtraction from 10.

#include "fonts.h"
#include "identity.h"
#include "navigation.h"
#include "random_source.h"
#include "run.h"
#include "signals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Until the window system is open, Qt's complaints about it are gathered; if it cannot be
// opened at all, Qt would abort with advice to reinstall. Instead the program says what is
// wrong and ends with status 1.
QtMessageHandler qtHandler = nullptr;
QString windowSystemTrouble;

void whileOpeningTheWindowSystem(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    if (type != QtFatalMsg) {
        if (qstrncmp(context.category, "qt.qpa", 6) == 0)
            windowSystemTrouble += u"\n  " + message;
        else
            qtHandler(type, context, message);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(
        stderr,
        "afairesi: cannot open a window here (DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\", "
        "QT_QPA_PLATFORM=\"%s\"):%s\nStart it from a desktop session, or set DISPLAY "
        "to a running X server.\n",
        display.constData(), wayland.constData(), platform.constData(),
        qUtf8Printable(windowSystemTrouble.isEmpty() ? u"\n  " + message : windowSystemTrouble));
    std::_Exit(1);
}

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
    if (!displayAvailable()) {
        std::fputs(
            "afairesi: no display found; start it from a desktop session (or set DISPLAY).\n",
            stderr);
        return 1;
    }

    afairesi::useOnlyFontFiles(afairesi::fontFiles()); // before Qt reads any font configuration
    qtHandler = qInstallMessageHandler(whileOpeningTheWindowSystem);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    if (!windowSystemTrouble.isEmpty()) // opened after all: what Qt said is still worth a word
        qWarning("afairesi: the window system said:%s", qUtf8Printable(windowSystemTrouble));
    describe(app);
    parser.process(app);

    afairesi::Run::prepareApplication();
    afairesi::presentAsTheProgram();
    afairesi::Run run;
    afairesi::endOnTerminationSignals(run);
    afairesi::ClockRandomSource random;
    afairesi::Navigation navigation(run, random);
    navigation.start();
    afairesi::showTheIconWhenIdle(run.idle());
    return QApplication::exec();
}
