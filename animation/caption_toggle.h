#pragma once

// A text that alternates on a timer: each tick copies the text of one of two hidden sources
// into the display, the first source and the second in turn. The display keeps a rendering of
// each, so that a tick draws a ready picture.
//
// Where the desktop asks for less motion, the text holds still: the timer is off and the
// display shows the first text until the desktop no longer asks.

#include "label.h"
#include "text_box.h"
#include "timer.h"

#include <concepts>

namespace afairesi {

// The controls whose text alternates: a label (its Caption) or a text box (its Text). A toggle
// of any other kind of control does not build.
template <typename Control>
concept AlternatingText = std::same_as<Control, Label> || std::same_as<Control, TextBox>;

// The text of a label (its Caption) or of a text box (its Text).
inline QString textOf(const Label &label)
{
    return label.Caption();
}
inline QString textOf(const TextBox &box)
{
    return box.Text();
}
inline void setTextOf(Label &label, const QString &text)
{
    label.setCaption(text);
}
inline void setTextOf(TextBox &box, const QString &text)
{
    box.setText(text);
}

// Display is the kind of the display and of its two sources.
template <AlternatingText Display> class CaptionToggle
{
public:
    // timer is the one whose ticks the window hands to Tick.
    CaptionToggle(Display &display, const Display &first, const Display &second, Timer &timer)
        : m_display(display), m_first(first), m_second(second), m_timer(timer)
    {}

    void Tick();

    // Holds the text still: the timer stops and the display shows the first source's text.
    // The toggle is untouched, so that the alternation goes on where it stood.
    void holdStill();
    // The timer runs again; the display keeps its text until the next tick.
    void moveAgain();

    // True when the next tick shows the second source.
    bool showsSecondNext() const { return m_secondNext; }

private:
    void show(const Display &source);

    Display &m_display;
    const Display &m_first;
    const Display &m_second;
    Timer &m_timer;
    bool m_secondNext = false;
};

// Built once, in caption_toggle.cpp, for each kind.
extern template class CaptionToggle<Label>;
extern template class CaptionToggle<TextBox>;

} // namespace afairesi
