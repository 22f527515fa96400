// Opening the window system: Windows' own, or what QT_QPA_PLATFORM names.

#include "on_screen.h"
#include "platform.h"
#include "system.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

// A Windows session always has its window system.
bool windowSystemNamed()
{
    return true;
}

namespace {

void CALLBACK onNoWindowInTime(PVOID, BOOLEAN)
{
    std::fputs("afairesi: no window came up in time: the window system opened but shows "
               "nothing.\n",
               stderr);
    std::fflush(stderr);
    ::ExitProcess(1);
}

} // namespace

// The countdown is a timer of the system's thread pool: it needs neither the event loop, which
// a stuck start may never reach, nor a thread of the program's own.
struct Launch::State
{
    HANDLE countdown = nullptr;
    QPointer<QObject> watching; // the first window, until it is on screen

    void stopTheCountdown()
    {
        if (!countdown)
            return;
        // Waits for a callback already running; none runs once the window is on screen.
        ::DeleteTimerQueueTimer(nullptr, countdown, INVALID_HANDLE_VALUE);
        countdown = nullptr;
    }

    ~State()
    {
        delete watching.data();
        stopTheCountdown();
    }
};

Launch::Launch(std::chrono::seconds firstWindowWithin) : m_state(std::make_unique<State>())
{
    ::CreateTimerQueueTimer(&m_state->countdown, nullptr, onNoWindowInTime, nullptr,
                            DWORD(std::chrono::milliseconds(firstWindowWithin).count()), 0,
                            WT_EXECUTEONLYONCE);
}

Launch::~Launch() = default;
Launch::Launch(Launch &&) noexcept = default;

// Windows has no session bus to wait for.
Opening Launch::openTheWindowSystem() &&
{
    return Opening(std::move(*this));
}

namespace system {

void cannotOpenAWindow(const QString &what)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr, "afairesi: cannot open a window here (QT_QPA_PLATFORM=\"%s\"):%s\n",
                 platform.constData(), qUtf8Printable(what));
    std::_Exit(1);
}

std::optional<QString> whyNoWindowCanShow()
{
    return std::nullopt;
}

void openedWith(Launch::State &launch, QWidget &window)
{
    launch.watching = whenOnScreen(window, [&launch] { launch.stopTheCountdown(); });
}

} // namespace system

// Windows lets only the thread that made a window destroy it: another program can only ask it to
// close (WM_CLOSE), which comes to the window's close box.
void Platform::hearDestroyedWindows() {}

} // namespace afairesi::platform
