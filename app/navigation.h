#pragma once

// The two windows of the run and the moves between them. The start window comes into being at
// start-up; the exercise window the first time the start button is pressed. Neither is ever
// unloaded, so everything they hold lasts until the run ends.

#include "form1.h"
#include "form2.h"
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

    // Creates and loads the start window and shows it.
    void start();

    Form2 &startWindow() { return *m_form2; }
    // The exercise window, or nullptr while the start button has not been pressed yet.
    Form1 *exerciseWindow() { return m_form1.get(); }

private:
    Form1 &form1(); // brings the exercise window into being on first use
    void goToExercise();
    void goToStart();

    Run &m_run;
    RandomSource &m_random;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form1> m_form1;
};

} // namespace afairesi
