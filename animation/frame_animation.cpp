#include "frame_animation.h"

namespace afairesi {

FrameAnimation::FrameAnimation(Image &display, std::vector<const Image *> frames, Timer &timer)
    : m_display(display), m_frames(std::move(frames)), m_timer(timer)
{
    Q_ASSERT(!m_frames.empty());
}

void FrameAnimation::Tick()
{
    m_display.setPicture(m_frames[m_step]->Picture());
    m_step = m_step + 1 == m_frames.size() ? 0 : m_step + 1;
}

void FrameAnimation::prepareFrames() const
{
    for (const Image *frame : m_frames)
        if (frame->Picture())
            frame->Picture()->readyAt(m_display.devicePixels());
}

} // namespace afairesi
