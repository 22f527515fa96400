#pragma once

// The start window: the title, the start and end buttons, the cover slideshow and the band.

#include "caption_toggle.h"
#include "form.h"
#include "form2_layout.h"
#include "frame_animation.h"

namespace afairesi {

class Form2 : public LaidOutForm<form2::kLayout>
{
    Q_OBJECT
public:
    // run must outlive the window.
    explicit Form2(Run &run);

    const FrameAnimation &slideshowAnimation() const { return slideshow; }
    const CaptionToggle &bandToggle() const { return band; }

    // The pupil has just come back from the exercise window. This window opens where that one
    // was, so its close box lies where the other's was: for a double-click's time, a close
    // request is the second click of a double-click on the exercise window's close box (or a
    // second Alt+F4), and it is ignored, so that the run and its tallies go on.
    void cameBack();
    // Runs from cameBack for a double-click's time; its one tick ends the guard.
    QTimer &justBackTimer() { return m_justBack; }

Q_SIGNALS:
    // The pupil asks for the exercise window.
    void startRequested();

protected:
    void Form_Load() override;
    void closeBox() override;
    void followTheMotionWish() override;

private:
    void Command1_Click(); // to the exercise window
    void Command2_Click(); // ends the run
    void Timer1_Timer() { slideshow.Tick(); }
    void Timer2_Timer() { band.Tick(); }

    // The controls that the handlers use.
    CommandButton &Command1 = control<CommandButton>("Command1");
    CommandButton &Command2 = control<CommandButton>("Command2");
    TextBox &Text2 = control<TextBox>("Text2");
    TextBox &Text3 = control<TextBox>("Text3");
    TextBox &Text4 = control<TextBox>("Text4");
    Image &c = control<Image>("c");
    Timer &Timer1 = control<Timer>("Timer1");
    Timer &Timer2 = control<Timer>("Timer2");

    FrameAnimation slideshow{c, images({"a", "b", "d"}), Timer1};
    CaptionToggle band{Text4, Text2, Text3, Timer2};

    QTimer m_justBack;
};

} // namespace afairesi
