#pragma once

// A text that alternates on a timer: each tick copies the text of one of two hidden sources
// into the display, the first source and the second in turn.

#include "integer.h"

#include <QWidget>

namespace afairesi {

class CaptionToggle
{
public:
    // display, first and second are labels (their Caption) or text boxes (their Text).
    CaptionToggle(QWidget &display, const QWidget &first, const QWidget &second);

    void Tick();

    const Variant &Toggle() const { return m_toggle; }

private:
    QWidget &m_display;
    const QWidget &m_first;
    const QWidget &m_second;
    Variant m_toggle; // empty or 0: the next tick shows the first source
};

// The text of a label (Caption) or a text box (Text).
QString textOf(const QWidget &control);
void setTextOf(QWidget &control, const QString &text);

} // namespace afairesi
