#include "frame_animation.h"

namespace afairesi {

FrameAnimation::FrameAnimation(Image &display, std::vector<const Image *> frames, Timer &timer,
                               Variant step)
    : m_display(display), m_frames(std::move(frames)), m_timer(timer), m_step(step)
{
    Q_ASSERT(!m_frames.empty());
}

void FrameAnimation::Tick()
{
    const auto k = std::size_t(m_step.value());
    m_display.setPicture(m_frames[k]->Picture());
    m_step = Variant(Integer(k + 1 == m_frames.size() ? 0 : k + 1));
}

} // namespace afairesi
