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
    platform::Launch launch(kFirstWindowWithin);
    const platform::Faces faces = startup::beforeTheApplication();
    platform::Opening opening = std::move(launch).openTheWindowSystem();
    QApplication app(argc, argv);
    describe(app);
    parser.process(app);

    startup::withTheApplication(app, faces);
    Run run;
    ClockRandomSource random;
    Application application(app, run, random);
    std::move(opening).opened(application.start());
    return QApplication::exec();
}
