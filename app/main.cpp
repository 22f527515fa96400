// afairesi: a pupil practises subtraction from 10.

#include "fonts.h"
#include "navigation.h"
#include "random_source.h"

#include <QApplication>
#include <QStyle>
#include <cstdio>

namespace {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("afairesi: no display found; start it from a desktop session (or set DISPLAY).\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("afairesi"));
    QApplication::setApplicationVersion(QStringLiteral(AFAIRESI_VERSION));
    // One look on every machine, whatever the desktop's theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false); // only End ends the run
    afairesi::installFontStandIns();

    afairesi::ClockRandomSource random;
    afairesi::Navigation navigation(random);
    navigation.start();
    return QApplication::exec();
}
