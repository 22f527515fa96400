// Opening the window system: an X server or a Wayland compositor, or what QT_QPA_PLATFORM names.

#include "on_screen.h"
#include "platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {

// Until the window system is open, Qt's complaints about it are gathered; if it cannot be
// opened at all, Qt would abort with advice to reinstall. Instead the program says what is
// wrong and ends with status 1.
QtMessageHandler qtHandler = nullptr;
QString windowSystemTrouble;

[[noreturn]] void cannotOpenAWindow(const QString &why)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(
        stderr,
        "afairesi: cannot open a window here (DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\", "
        "QT_QPA_PLATFORM=\"%s\"):%s\nStart it from a desktop session, or set DISPLAY "
        "to a running X server.\n",
        display.constData(), wayland.constData(), platform.constData(),
        qUtf8Printable(windowSystemTrouble.isEmpty() ? u"\n  " + why : windowSystemTrouble));
    std::_Exit(1);
}

void whileOpening(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qstrncmp(context.category, "qt.qpa", 6) == 0)
            windowSystemTrouble += u"\n  " + message;
        else
            qtHandler(type, context, message);
        return;
    }
    cannotOpenAWindow(message);
}

} // namespace

bool windowSystemNamed()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    std::fputs("afairesi: no display found; start it from a desktop session (or set DISPLAY).\n",
               stderr);
    return false;
}

void beginOpeningTheWindowSystem()
{
    qtHandler = qInstallMessageHandler(whileOpening);
}

void endOpeningTheWindowSystem()
{
    if (!QGuiApplication::primaryScreen())
        cannotOpenAWindow(u"the window system has no screen"_s);
    // It takes the window and calls it shown, but shows only what Vulkan draws.
    if (QGuiApplication::platformName() == u"vkkhrdisplay")
        cannotOpenAWindow(u"the vkkhrdisplay platform shows only Vulkan windows"_s);
    qInstallMessageHandler(qtHandler);
    if (!windowSystemTrouble.isEmpty()) // opened after all: what Qt said is still worth a word
        qWarning("afairesi: the window system said:%s", qUtf8Printable(windowSystemTrouble));
}

namespace {
// Said from a signal handler: written whole, with nothing that could wait or allocate.
constexpr char kNoWindowInTime[] =
    "afairesi: no window came up in time: the window system opened but shows nothing. Start it "
    "from a desktop session, or set DISPLAY to a running X server.\n";

void onNoWindowInTime(int)
{
    [[maybe_unused]] const auto written =
        ::write(STDERR_FILENO, kNoWindowInTime, sizeof kNoWindowInTime - 1);
    ::_exit(1);
}
} // namespace

// The alarm needs neither a thread nor the event loop, which a stuck start may never reach.
void expectTheFirstWindowWithin(int seconds)
{
    struct sigaction action = {};
    action.sa_handler = onNoWindowInTime;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    ::alarm(unsigned(seconds));
}

void theFirstWindowIs(QWidget &window)
{
    whenOnScreen(window, [] { ::alarm(0); });
}

} // namespace afairesi::platform
