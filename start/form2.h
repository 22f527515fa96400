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
    const CaptionToggle<TextBox> &bandToggle() const { return band; }

    // Makes every cover ready for its display ahead of time; the navigation runs it while the
    // pupil looks at the first cover.
    void prepareAhead();

    // The pupil has just come back from the exercise window. This window opens where that one
    // was, so its close box lies where the other's was: a close request that comes now is the
    // second click of a double-click on the exercise window's close box, or Alt+F4 pressed
    // twice or held down, and it is ignored, so that the run and its tallies go on. The guard
    // lasts a double-click's time, or until a held key has begun to repeat if that is later,
    // and each close that it ignores starts it anew: a held Alt+F4 repeats for as long as it
    // is held.
    void cameBack();
    // Runs from cameBack, and anew from each close that the guard ignores; its one tick ends
    // the guard.
    QTimer &justBackTimer() { return m_justBack; }

    // Longer than any keyboard waits before a held key repeats: X's 660 ms by default, GNOME's
    // 500 ms, Windows' slowest setting 1 s.
    static constexpr int kHeldKeyRepeatsWithinMs = 1100;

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
    CaptionToggle<TextBox> band{Text4, Text2, Text3, Timer2};

    QTimer m_justBack;
};

} // namespace afairesi
