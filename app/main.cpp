// afairesi: a pupil practises subtraction from 10.

#include "application.h"
#include "platform.h"
#include "random_source.h"
#include "run.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Generous: a cold start on a slow school PC takes a second or two.
constexpr std::chrono::seconds kFirstWindowWithin{10};

void describe(QCoreApplication &app)
{
    app.setApplicationName(u"afairesi"_s);
    app.setApplicationVersion(QString::fromLatin1(AFAIRESI_VERSION));
}

// The command line's options. Qt's texts of them are taken as they are made: in Greek once
// Qt's own texts are (afairesi::Run::speakGreek).
struct CommandLine
{
    CommandLine() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QString::fromUtf8(AFAIRESI_SUMMARY) + u'.');
    }
    bool asksForText() const
    {
        return parser.isSet(help) || parser.isSet(u"help-all"_s) || parser.isSet(version);
    }

    QCommandLineParser parser;
    const QCommandLineOption help;
    const QCommandLineOption version;
};

} // namespace

int main(int argc, char *argv[])
{
    // Help and version are answered on the terminal, in Greek, with or without a display.
    // Other options are judged once the window system has taken its own (-platform,
    // -display …), and a mistake in them is told in Greek too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (CommandLine first; first.parser.parse(arguments), first.asksForText()) {
        QCoreApplication textOnly(argc, argv);
        describe(textOnly);
        afairesi::Run::speakGreek();
        CommandLine line;
        line.parser.process(textOnly); // prints and exits
        return 0;
    }
    using namespace afairesi;
    if (!platform::windowSystemNamed())
        return 1;
    platform::Launch launch(kFirstWindowWithin);
    const platform::Faces faces = startup::beforeTheApplication();
    platform::Opening opening = std::move(launch).openTheWindowSystem();
    QApplication app(argc, argv);
    describe(app);
    startup::withTheApplication(app, faces);
    CommandLine().parser.process(app);

    Run run;
    ClockRandomSource random;
    Application application(app, run, random);
    std::move(opening).opened(application.start());
    return QApplication::exec();
}
