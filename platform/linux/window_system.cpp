// Opening the window system: an X server or a Wayland compositor, or what QT_QPA_PLATFORM names.

#include "on_screen.h"
#include "platform.h"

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

// Until the window system is open, Qt's complaints about it are gathered; if it cannot be
// opened at all, Qt would abort with advice to reinstall. Instead the program says what is
// wrong and ends with status 1.
QtMessageHandler qtHandler = nullptr;
QString windowSystemTrouble;

// How far the start has come, for what is said when no window comes up in time.
enum Stage : int { BeforeOpening, Opening, Opened };
volatile std::sig_atomic_t stage = BeforeOpening;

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
    stage = Opening;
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
    stage = Opened;
    if (!windowSystemTrouble.isEmpty()) // opened after all: what Qt said is still worth a word
        qWarning("afairesi: the window system said:%s", qUtf8Printable(windowSystemTrouble));
}

namespace {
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
    case Opening:
        say(kStuckWhileOpening);
        break;
    default:
        say(kShowsNothing);
        break;
    }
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

namespace afairesi::platform {

namespace {

// Reads the X server's events as Qt's xcb platform receives them, for the program's windows that
// another client destroyed (xdotool windowclose, or any program that calls XDestroyWindow). Qt
// itself takes no notice: it goes on as if the window were still on screen.
class DestroyedWindows final : public QObject, public QAbstractNativeEventFilter
{
public:
    DestroyedWindows(std::function<void(QWidget &)> destroyed, QObject *parent)
        : QObject(parent), m_destroyed(std::move(destroyed))
    {}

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
                window, [this, window] { m_destroyed(*window); }, Qt::QueuedConnection);
        }
    }

    std::function<void(QWidget &)> m_destroyed;
    QSet<xcb_window_t> m_gone; // X's window ids are not given out again while the program runs
};

} // namespace

void whenTheSystemDestroysAWindow(std::function<void(QWidget &window)> destroyed)
{
    if (QGuiApplication::platformName() != u"xcb")
        return; // a Wayland compositor only asks a client to close its window
    qApp->installNativeEventFilter(new DestroyedWindows(std::move(destroyed), qApp));
}

} // namespace afairesi::platform
