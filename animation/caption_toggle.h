#pragma once

// A text that alternates on a timer: each tick copies the text of one of two hidden sources
// into the display, the first source and the second in turn. The display keeps a rendering of
// each, so that a tick draws a ready picture.
//
// Where the desktop asks for less motion, the text holds still: the timer is off and the
// display shows the first text until the desktop no longer asks.

#include "timer.h"

#include <QWidget>

namespace afairesi {

class CaptionToggle
{
public:
    // display, first and second are labels (their Caption) or text boxes (their Text); timer
    // is the one whose ticks the window hands to Tick.
    CaptionToggle(QWidget &display, const QWidget &first, const QWidget &second, Timer &timer);

    void Tick();

    // Holds the text still: the timer stops and the display shows the first source's text.
    // The toggle is untouched, so that the alternation goes on where it stood.
    void holdStill();
    // The timer runs again; the display keeps its text until the next tick.
    void moveAgain();

    // True when the next tick shows the second source.
    bool showsSecondNext() const { return m_secondNext; }

private:
    void show(const QWidget &source);

    QWidget &m_display;
    const QWidget &m_first;
    const QWidget &m_second;
    Timer &m_timer;
    bool m_secondNext = false;
};

// The text of a label (Caption) or a text box (Text).
QString textOf(const QWidget &control);
void setTextOf(QWidget &control, const QString &text);

} // namespace afairesi
