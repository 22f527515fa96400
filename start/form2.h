#pragma once

// The start window: the title, the start and end buttons, the cover slideshow and the band.

#include "caption_toggle.h"
#include "controls.h"
#include "form.h"
#include "frame_animation.h"

#include <functional>

namespace afairesi {

class Form2 : public Form
{
    Q_OBJECT
public:
    Form2();

    // What the start button does; the navigation sets it.
    std::function<void()> onStart;

    Label &Label1;
    CommandButton &Command1, &Command2;
    TextBox &Text2, &Text3, &Text4;
    Image &a, &b, &c, &d;
    Timer &Timer1, &Timer2;

    FrameAnimation slideshow; // c ← a, b, d on Timer1
    CaptionToggle band;       // Text4 ← Text2 / Text3 on Timer2

protected:
    void Form_Load() override;

private:
    void Command1_Click(); // to the exercise window
    void Command2_Click(); // ends the run
    void Timer1_Timer() { slideshow.Tick(); }
    void Timer2_Timer() { band.Tick(); }
};

} // namespace afairesi
