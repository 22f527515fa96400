#pragma once

// The exercise window: 10 − b = c, the check, the verdict, the two tallies and the two
// reward animations.

#include "caption_toggle.h"
#include "controls.h"
#include "form.h"
#include "frame_animation.h"
#include "integer.h"
#include "random_source.h"

#include <functional>

namespace afairesi {

class Form1 : public Form
{
    Q_OBJECT
public:
    // random: the source of subtrahends; it must outlive the window.
    explicit Form1(RandomSource &random);

    // The window's variables, in the order the window declares them.
    Tally CorrectTally;
    Tally WrongTally;

    // What the return button does; the navigation sets it.
    std::function<void()> onReturn;

    // clang-format off
    TextBox &d, &a, &b, &c, &Text2, &Text3;
    MultiLineTextBox &Text1;
    Label &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7;
    CommandButton &Command1, &Command2, &Command3;
    Image &Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9,
          &Image10, &Image11, &Image12, &Image13, &Image14, &Image15, &Image16, &Image17;
    Timer &Timer1, &Timer2, &Timer3;
    // clang-format on

    FrameAnimation snowman;    // Image1 ← Image2 … Image7 on Timer1
    FrameAnimation headlights; // Image8 ← Image9 … Image17 on Timer2
    CaptionToggle credit;      // Label3 ← Label4 / Label5 on Timer3

protected:
    void Form_Load() override;
    QString pupilMessage(const RuntimeError &error) const override;
    void afterError() override;

private:
    void Command1_Click(); // new attempt
    void Command2_Click(); // check
    void Command3_Click(); // back to the start window
    void c_Click();        // a click into the answer box empties it
    void Timer1_Timer() { snowman.Tick(); }
    void Timer2_Timer() { headlights.Tick(); }
    void Timer3_Timer() { credit.Tick(); }

    RandomSource &m_random;
};

} // namespace afairesi
