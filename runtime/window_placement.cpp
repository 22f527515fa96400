#include "window_placement.h"

#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace afairesi {

namespace {
// More than any window manager's frame: a title bar and borders at twice the scale.
constexpr QMargins kLargeFrame(24, 80, 24, 24);
} // namespace

WindowPlacement::WindowPlacement(QWidget &window, FramesSeen &frames)
    : QObject(&window), m_window(window), m_frames(frames), m_wantedAt(window.geometry().topLeft()),
      m_placedAt(m_wantedAt)
{
    window.installEventFilter(this);
}

void WindowPlacement::showPlaced()
{
    keepOnScreen(m_frames.last);
    m_window.show();
    // The native window is made anew at each show, and with it the watch on its screen.
    watchTheScreen();
}

void WindowPlacement::stopWatching()
{
    disconnect(m_screenWatch);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // A window manager frames a window before it is first drawn, and may frame it anew later:
    // the window follows the frame, so that it stays whole on the screen.
    if (watched == &m_window && event->type() == QEvent::Paint && m_framesMatter &&
        m_window.isVisible() && m_window.windowHandle() &&
        m_window.windowHandle()->frameMargins() != m_placedFrame)
        QMetaObject::invokeMethod(this, &WindowPlacement::followFrame, Qt::QueuedConnection);
    return false;
}

void WindowPlacement::keepOnScreen(const QMargins &frame)
{
    m_placedFrame = frame;
    const QScreen *onScreen = m_window.screen();
    if (!onScreen) // a platform without a screen, where the window shows nowhere
        return;
    const QRect client = m_window.geometry();
    // A window that no longer lies where it placed itself has been moved by the pupil: from then
    // on it belongs where it was put, as far as the screen allows, also when the screen grows
    // again after it had to be moved.
    if (client.topLeft() != m_placedAt)
        m_wantedAt = client.topLeft();
    const QRect available = onScreen->availableGeometry();
    m_placedAt = placeOnScreen(QRect(m_wantedAt, client.size()), frame, available);
    if (m_placedAt != client.topLeft())
        m_window.setGeometry(QRect(m_placedAt, client.size()));
    // Asking an X server for a window's frame takes a round trip at each paint: only a window
    // that a large frame could push off the screen asks.
    m_framesMatter =
        !available.contains(QRect(m_placedAt, client.size()).marginsAdded(kLargeFrame));
}

void WindowPlacement::followFrame()
{
    const QWindow *window = m_window.windowHandle();
    if (!m_window.isVisible() || !window)
        return;
    const QMargins frame = window->frameMargins();
    m_frames.last = frame;
    if (frame != m_placedFrame)
        keepOnScreen(frame);
}

void WindowPlacement::watchTheScreen()
{
    QWindow *window = m_window.windowHandle();
    if (!window)
        return;
    connect(window, &QWindow::screenChanged, this, &WindowPlacement::screenChanged,
            Qt::UniqueConnection);
    disconnect(m_screenWatch);
    if (const QScreen *onScreen = window->screen())
        m_screenWatch = connect(onScreen, &QScreen::availableGeometryChanged, this,
                                &WindowPlacement::screenChanged);
}

void WindowPlacement::screenChanged()
{
    if (!m_window.isVisible() || !m_window.windowHandle())
        return;
    watchTheScreen(); // it may lie on another screen now
    // Placed for the frame it has, which a window placed on a large screen did not ask for.
    const QMargins frame = m_window.windowHandle()->frameMargins();
    m_frames.last = frame;
    keepOnScreen(frame);
}

} // namespace afairesi
