#pragma once

// The two windows of the run and the moves between them. The start window comes into being at
// start-up; the exercise window the first time the start button is pressed. Neither is ever
// unloaded, so everything they hold lasts until the run ends.
//
// While the pupil looks at the start window, the program gets the exercise window ready
// behind it, in the run's idle time: it builds the exercise window hidden and draws it once off
// screen, and each window makes its frame pictures ready. The first press then only loads and
// shows it. The exercise window still comes into being for the pupil at that press: its
// Form_Load runs and its timers start only then.

#include "form1.h"
#include "form2.h"
#include "platform.h"
#include "random_source.h"

#include <memory>

namespace afairesi {

class Run;

class Navigation
{
public:
    // run and random must outlive the navigation.
    Navigation(Run &run, RandomSource &random);
    ~Navigation();

    // Creates and loads the start window and shows it; the run's idle work begins once it has
    // been painted.
    void start();

    // More contrast for both windows, now and for a window made later: every text stands out
    // from its background at kMoreContrastRatio at least, in shades of the design's colours.
    // Off (as the program starts) draws exactly the design's colours. The desktop's wish is
    // read elsewhere; this follows it.
    void setMoreContrast(bool on);

    Form2 &startWindow() { return *m_form2; }
    // The exercise window, or nullptr while the start button has not been pressed yet.
    Form1 *exerciseWindow() { return m_form1 && m_form1->isLoaded() ? m_form1.get() : nullptr; }

    // What the desktop wishes, as the platform tells it (platform::followTheDesktop): both
    // windows follow it at once, whether shown, hidden or not made yet. May come before start.
    void followTheDesktop(const platform::DesktopWishes &wishes);

private:
    Form1 &form1(); // builds the exercise window on first use
    void goToExercise();
    void goToStart();

    Run &m_run;
    RandomSource &m_random;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form1> m_form1;
    bool m_moreContrast = false;
    bool m_lessMotion = false;
};

} // namespace afairesi
