// Opening the window system: Windows' own, or what QT_QPA_PLATFORM names.

#include "on_screen.h"
#include "platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {

// Until the window system is open, Qt's complaints about it are gathered; if it cannot be
// opened at all (an unknown QT_QPA_PLATFORM), Qt would abort with advice to reinstall. Instead
// the program says what is wrong and ends with status 1.
QtMessageHandler qtHandler = nullptr;
QString windowSystemTrouble;

void whileOpening(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qstrncmp(context.category, "qt.qpa", 6) == 0)
            windowSystemTrouble += u"\n  " + message;
        else
            qtHandler(type, context, message);
        return;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(
        stderr, "afairesi: cannot open a window here (QT_QPA_PLATFORM=\"%s\"):%s\n",
        platform.constData(),
        qUtf8Printable(windowSystemTrouble.isEmpty() ? u"\n  " + message : windowSystemTrouble));
    std::_Exit(1);
}

} // namespace

// A Windows session always has its window system.
bool windowSystemNamed()
{
    return true;
}

void beginOpeningTheWindowSystem()
{
    qtHandler = qInstallMessageHandler(whileOpening);
}

void endOpeningTheWindowSystem()
{
    qInstallMessageHandler(qtHandler);
    if (!windowSystemTrouble.isEmpty()) // opened after all: what Qt said is still worth a word
        qWarning("afairesi: the window system said:%s", qUtf8Printable(windowSystemTrouble));
}

} // namespace afairesi::platform

namespace afairesi::platform {

namespace {

// A timer of the system's thread pool: it needs neither the event loop, which a stuck start
// may never reach, nor a thread of the program's own.
HANDLE firstWindowTimer = nullptr;

void CALLBACK onNoWindowInTime(PVOID, BOOLEAN)
{
    std::fputs("afairesi: no window came up in time: the window system opened but shows "
               "nothing.\n",
               stderr);
    std::fflush(stderr);
    ::ExitProcess(1);
}

void stopTheCountdown()
{
    if (!firstWindowTimer)
        return;
    // Waits for a callback already running; none runs once the window is on screen.
    ::DeleteTimerQueueTimer(nullptr, firstWindowTimer, INVALID_HANDLE_VALUE);
    firstWindowTimer = nullptr;
}

} // namespace

void expectTheFirstWindowWithin(int seconds)
{
    stopTheCountdown();
    ::CreateTimerQueueTimer(&firstWindowTimer, nullptr, onNoWindowInTime, nullptr,
                            DWORD(seconds) * 1000, 0, WT_EXECUTEONLYONCE);
}

void theFirstWindowIs(QWidget &window)
{
    whenOnScreen(window, stopTheCountdown);
}

} // namespace afairesi::platform

namespace afairesi::platform {

// Windows lets only the thread that made a window destroy it: another program can only ask it to
// close (WM_CLOSE), which comes to the window's close box.
void whenTheSystemDestroysAWindow(std::function<void(QWidget &window)>) {}

} // namespace afairesi::platform
