#pragma once

// A picture animation on a timer: at every tick the display takes the picture of the next
// frame holder, and after the last one it begins again with the first.
//
// Where the desktop asks for less motion, the animation holds still: its timer is off and,
// while it would run, its display shows one frame, the still frame (the finished picture), at
// once. Start and Stop still say whether it runs; it moves again from where its step stands
// once the desktop no longer asks.

#include "image.h"
#include "timer.h"

#include <cstddef>
#include <vector>

namespace afairesi {

class FrameAnimation
{
public:
    // frames: the frame holders, in order; the first tick shows frames[0]. stillFrame: the
    // holder shown while the animation holds still, one of frames (the first when null).
    FrameAnimation(Image &display, std::vector<const Image *> frames, Timer &timer,
                   const Image *stillFrame = nullptr);

    // Shows the frame at Step and moves Step on, back to 0 after the last frame.
    void Tick();
    // Start and Stop switch the timer only; Step and the display stay as they are. While the
    // animation holds still, Start shows the still frame instead, and the timer stays off.
    void Start();
    void Stop();
    // These change the display only.
    void ClearDisplay() { m_display.setPicture({}); }
    void ShowFirstFrame() { m_display.setPicture(m_frames.front()->Picture()); }

    // The frame that the next tick shows.
    std::size_t Step() const { return m_step; }

    // Holds the animation still: its timer stops and, if it was running, the display shows the
    // still frame. Step is untouched.
    void holdStill();
    // Ends holding still: the timer runs again if the animation runs (it ran when it was held,
    // or was started since). The display keeps the still frame until the next tick.
    void moveAgain();

    // Makes every frame's picture ready for the display's box, so that a tick only hands a
    // ready picture over. The window calls it ahead of time, when nothing else is to be done.
    void prepareFrames() const;

private:
    Image &m_display;
    std::vector<const Image *> m_frames;
    Timer &m_timer;
    const Image &m_stillFrame;
    std::size_t m_step = 0;
    bool m_held = false;
    bool m_runsWhenMoving = false; // while held: whether the timer runs once it may move
};

} // namespace afairesi
