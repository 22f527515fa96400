#pragma once

// A picture animation on a timer: at every tick the display takes the picture of the next
// frame holder, and after the last one it begins again with the first.

#include "image.h"
#include "timer.h"

#include <cstddef>
#include <vector>

namespace afairesi {

class FrameAnimation
{
public:
    // frames: the frame holders, in order; the first tick shows frames[0].
    FrameAnimation(Image &display, std::vector<const Image *> frames, Timer &timer);

    // Shows the frame at Step and moves Step on, back to 0 after the last frame.
    void Tick();
    // Start and Stop switch the timer only; Step and the display stay as they are.
    void Start() { m_timer.setEnabled(true); }
    void Stop() { m_timer.setEnabled(false); }
    // These change the display only.
    void ClearDisplay() { m_display.setPicture({}); }
    void ShowFirstFrame() { m_display.setPicture(m_frames.front()->Picture()); }

    // The frame that the next tick shows.
    std::size_t Step() const { return m_step; }

    // Makes every frame's picture ready for the display's box, so that a tick only hands a
    // ready picture over. The window calls it ahead of time, when nothing else is to be done.
    void prepareFrames() const;

private:
    Image &m_display;
    std::vector<const Image *> m_frames;
    Timer &m_timer;
    std::size_t m_step = 0;
};

} // namespace afairesi
