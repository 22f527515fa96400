#pragma once

// A command button in the graphical style: drawn in its own back colour, with a raised bevel,
// its caption wrapped at a word boundary when it does not fit on one line.

#include "control_colours.h"
#include "units.h"

#include <QPushButton>

namespace afairesi {

class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent);

    QString Caption() const { return text(); }
    void setBackColor(Bgr colour) { m_colours.setBack(colour); }
    ControlColours &colours() { return m_colours; }

    // The caption as it is laid out in the button: one line, or wrapped at word boundaries.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Return and the keypad's Enter press a button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect captionArea() const { return rect().adjusted(3, 3, -3, -3); } // inside the bevel
    // The face in the Button role; the caption in ButtonText, the platform's.
    ControlColours m_colours{*this, QPalette::ButtonText, QPalette::Button};
};

} // namespace afairesi
