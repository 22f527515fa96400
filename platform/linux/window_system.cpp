// Opening the window system: an X server or a Wayland compositor, or what QT_QPA_PLATFORM names.

#include "ending.h"
#include "on_screen.h"
#include "platform.h"
#include "session_bus.h"
#include "system.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QSet>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {

// How far the start has come, for what is said when no window comes up in time: read by the
// countdown's signal handler.
enum Stage : int { BeforeOpening, WhileOpening, Opened };
volatile std::sig_atomic_t stage = BeforeOpening;

// Said from a signal handler: written whole, with nothing that could wait or allocate. What is
// said depends on how far the start had come.
constexpr char kStuckBeforeOpening[] =
    "afairesi: no window came up in time: the start is stuck before it opens the window "
    "system.\n";
constexpr char kStuckWhileOpening[] =
    "afairesi: no window came up in time: the start is stuck while it opens the window system "
    "and makes its windows; the X server (or the Wayland compositor) does not answer.\n";
constexpr char kShowsNothing[] =
    "afairesi: no window came up in time: the window system opened but shows nothing. Start it "
    "from a desktop session, or set DISPLAY to a running X server.\n";

template <std::size_t N> void say(const char (&text)[N])
{
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, N - 1);
}

void onNoWindowInTime(int)
{
    switch (stage) {
    case BeforeOpening:
        say(kStuckBeforeOpening);
        break;
    case WhileOpening:
        say(kStuckWhileOpening);
        break;
    default:
        say(kShowsNothing);
        break;
    }
    ::_exit(1);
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

struct Launch::State
{
    SessionBusQuestion sessionBus;
};

// The countdown is an alarm: it needs neither a thread nor the event loop, which a stuck start
// may never reach.
Launch::Launch(std::chrono::seconds firstWindowWithin)
{
    endAtOnceWhenAsked();
    stage = BeforeOpening;
    struct sigaction action = {};
    action.sa_handler = onNoWindowInTime;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    ::alarm(unsigned(firstWindowWithin.count()));
    // Asked while the faces are set up; a silent bus is left alone before Qt reaches for it.
    m_state = std::make_unique<State>();
}

Launch::~Launch() = default;
Launch::Launch(Launch &&) noexcept = default;

Opening Launch::openTheWindowSystem() &&
{
    m_state->sessionBus.leaveItAloneIfSilent();
    stage = WhileOpening;
    return Opening(std::move(*this));
}

namespace system {

void cannotOpenAWindow(const QString &what)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "afairesi: cannot open a window here (DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\", "
                 "QT_QPA_PLATFORM=\"%s\"):%s\nStart it from a desktop session, or set DISPLAY "
                 "to a running X server.\n",
                 display.constData(), wayland.constData(), platform.constData(),
                 qUtf8Printable(what));
    std::_Exit(1);
}

std::optional<QString> whyNoWindowCanShow()
{
    if (!QGuiApplication::primaryScreen())
        return u"the window system has no screen"_s;
    // It takes the window and calls it shown, but shows only what Vulkan draws.
    if (QGuiApplication::platformName() == u"vkkhrdisplay")
        return u"the vkkhrdisplay platform shows only Vulkan windows"_s;
    return std::nullopt;
}

void openedWith(Launch::State &, QWidget &window)
{
    stage = Opened;
    whenOnScreen(window, [] { ::alarm(0); });
}

} // namespace system

} // namespace afairesi::platform

namespace afairesi::platform {

namespace {

// Reads the X server's events as Qt's xcb platform receives them, for the program's windows that
// another client destroyed (xdotool windowclose, or any program that calls XDestroyWindow). Qt
// itself takes no notice: it goes on as if the window were still on screen.
class DestroyedWindows final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit DestroyedWindows(Platform &platform) : QObject(&platform), m_platform(platform) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int type = event->response_type & ~0x80;
        if (type == 0) {
            // Until the program has let a destroyed window go, Qt goes on drawing into it,
            // hiding it, giving it the focus: the server's answer, that there is no such window,
            // says nothing new.
            const auto *error = static_cast<const xcb_generic_error_t *>(message);
            return (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE) &&
                   m_gone.contains(error->resource_id);
        }
        if (type == XCB_DESTROY_NOTIFY)
            destroyed(static_cast<const xcb_destroy_notify_event_t *>(message)->window);
        return false;
    }

private:
    void destroyed(xcb_window_t id)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // A window that the program destroyed itself has no handle any more (or a new one).
            const QWindow *handle = window->windowHandle();
            if (!handle || !handle->handle() || handle->winId() != id)
                continue;
            m_gone.insert(id);
            // Not inside Qt's reading of the server's events: the program may make and destroy
            // windows in answer.
            QMetaObject::invokeMethod(
                window, [this, window] { Q_EMIT m_platform.windowDestroyed(window); },
                Qt::QueuedConnection);
        }
    }

    Platform &m_platform;
    QSet<xcb_window_t> m_gone; // X's window ids are not given out again while the program runs
};

} // namespace

void Platform::hearDestroyedWindows()
{
    if (QGuiApplication::platformName() != u"xcb")
        return; // a Wayland compositor only asks a client to close its window
    qApp->installNativeEventFilter(new DestroyedWindows(*this));
}

} // namespace afairesi::platform
