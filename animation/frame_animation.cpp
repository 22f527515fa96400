/*
 * Steps a display through a list of frame holders on timer ticks, wrapping to the first, and
 * suspends that while the desktop asks for less motion. While held, m_runsWhenMoving stands in for
 * the stopped timer: Start sets it and Stop clears it, so moveAgain restarts the timer only for an
 * animation that should be running.
 */
#include "frame_animation.h"

#include <algorithm>
#include <utility>

namespace afairesi {

// m_stillFrame falls back to *m_frames.front(), which works only because m_frames is declared
// before m_stillFrame and is filled first.
FrameAnimation::FrameAnimation(Image &display, std::vector<const Image *> frames, Timer &timer,
                               const Image *stillFrame)
    : m_display(display), m_frames(std::move(frames)), m_timer(timer),
      m_stillFrame(stillFrame ? *stillFrame : *m_frames.front())
{
    Q_ASSERT(!m_frames.empty());
    // The still frame is matched by address, so a holder from outside frames fails here even if
    // its picture is the same.
    Q_ASSERT(std::find(m_frames.begin(), m_frames.end(), &m_stillFrame) != m_frames.end());
}

void FrameAnimation::Tick()
{
    m_display.setPicture(m_frames[m_step]->Picture());
    // With three frames, step 2 shows frames[2] and then goes back to 0.
    m_step = m_step + 1 == m_frames.size() ? 0 : m_step + 1;
}

void FrameAnimation::Start()
{
    if (m_held) {
        m_runsWhenMoving = true;
        m_display.setPicture(m_stillFrame.Picture());
        return;
    }
    m_timer.setEnabled(true);
}

void FrameAnimation::Stop()
{
    m_runsWhenMoving = false;
    m_timer.setEnabled(false);
}

void FrameAnimation::holdStill()
{
    if (m_held)
        return;
    m_held = true;
    m_runsWhenMoving = m_timer.isActive();
    m_timer.setEnabled(false);
    if (m_runsWhenMoving)
        m_display.setPicture(m_stillFrame.Picture());
}

void FrameAnimation::moveAgain()
{
    if (!std::exchange(m_held, false))
        return;
    if (std::exchange(m_runsWhenMoving, false))
        m_timer.setEnabled(true);
}

void FrameAnimation::prepareFrames() const
{
    for (const Image *frame : m_frames)
        if (frame->Picture())
            frame->Picture()->readyAt(m_display.devicePixels());
}

} // namespace afairesi
