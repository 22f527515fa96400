#pragma once

// Keeps a window where it belongs on its screen: at its layout's place, or where the pupil put
// it, moved by the least amount that shows it whole inside its frame (placement.h). While the
// window shows, it follows the frame that the window manager draws around it and its screen's
// available area (the screen's size, a panel, another screen). Attached to the window as its
// child; the window shows through showPlaced and calls stopWatching once it hides.

#include <QMargins>
#include <QObject>
#include <QPoint>

class QWidget;

namespace afairesi {

// The frame that the window system drew last around a window of the run: a window that comes
// up is placed for the same frame before the window system draws it, so that it seldom has to
// move once framed. One for all the windows of a run.
struct FramesSeen
{
    QMargins last;
};

class WindowPlacement final : public QObject
{
public:
    WindowPlacement(QWidget &window, FramesSeen &frames);

    // Places the window for the frame seen last and shows it; from now on it follows its frame
    // and its screen until stopWatching.
    void showPlaced();
    // Call once the window has hidden: its screen is no longer followed.
    void stopWatching();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Places the window for a frame of these margins, as near to where it belongs as keeps it
    // whole on its screen's available area.
    void keepOnScreen(const QMargins &frame);
    // Keeps the window whole on its screen inside the frame that the window system has drawn.
    void followFrame();
    void watchTheScreen();
    void screenChanged();

    QWidget &m_window;
    FramesSeen &m_frames;
    // Where the client area belongs: the layout's place, until the pupil moves the window.
    QPoint m_wantedAt;
    QPoint m_placedAt;          // where the window last placed its client area itself
    QMargins m_placedFrame;     // the frame's margins that the window was last placed for
    bool m_framesMatter = true; // whether a frame could push the window off the screen
    QMetaObject::Connection m_screenWatch;
};

} // namespace afairesi
