#pragma once

// A text that alternates on a timer: each tick copies the text of one of two hidden sources
// into the display, the first source and the second in turn. The display keeps a rendering of
// each, so that a tick draws a ready picture.

#include <QWidget>

namespace afairesi {

class CaptionToggle
{
public:
    // display, first and second are labels (their Caption) or text boxes (their Text).
    CaptionToggle(QWidget &display, const QWidget &first, const QWidget &second);

    void Tick();

    // True when the next tick shows the second source.
    bool showsSecondNext() const { return m_secondNext; }

private:
    QWidget &m_display;
    const QWidget &m_first;
    const QWidget &m_second;
    bool m_secondNext = false;
};

// The text of a label (Caption) or a text box (Text).
QString textOf(const QWidget &control);
void setTextOf(QWidget &control, const QString &text);

} // namespace afairesi
