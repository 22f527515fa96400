#pragma once

// The exercise window: 10 − b = c, the check, the verdict, the two tallies and the two
// reward animations.

#include "caption_toggle.h"
#include "form.h"
#include "form1_layout.h"
#include "frame_animation.h"
#include "integer.h"
#include "random_source.h"

namespace afairesi {

class Form1 : public LaidOutForm<form1::kLayout>
{
    Q_OBJECT
public:
    // random: the source of subtrahends; run and random must outlive the window.
    Form1(Run &run, RandomSource &random);

    const Tally &correctTally() const { return CorrectTally; }
    const Tally &wrongTally() const { return WrongTally; }
    const FrameAnimation &snowmanAnimation() const { return snowman; }
    const FrameAnimation &headlightAnimation() const { return headlights; }

    // Makes the rewards' frames ready for their displays ahead of time, so that a right answer
    // shows them at once; the navigation runs it while the pupil has nothing to wait for.
    void prepareAhead();

Q_SIGNALS:
    // The pupil asks to go back to the start window.
    void returnRequested();

protected:
    void Form_Load() override;
    QString pupilMessage(const RuntimeError &error) const override;
    // Messages lie over the instructions, clear of the buttons that they name.
    MessageArea messageArea() const override
    {
        return {Text1.geometry(), Command1.geometry() | Command2.geometry() | Command3.geometry()};
    }
    void afterError() override;
    void followTheMotionWish() override;
    // The close box goes back to the start window, as the return button does, so that a stray
    // click on the frame loses no tally.
    void closeBox() override { Q_EMIT returnRequested(); }

private:
    void Command1_Click(); // new attempt
    void Command2_Click(); // check
    void Command3_Click(); // back to the start window
    void c_Click();        // a click into the answer box empties it
    void Timer1_Timer() { snowman.Tick(); }
    void Timer2_Timer() { headlights.Tick(); }
    void Timer3_Timer() { credit.Tick(); }

    RandomSource &m_random;

    // The window's variables, in the order the window declares them.
    Tally CorrectTally;
    Tally WrongTally;

    // The controls that the handlers use.
    TextBox &d = control<TextBox>("d");
    TextBox &a = control<TextBox>("a");
    TextBox &b = control<TextBox>("b");
    TextBox &c = control<TextBox>("c");
    TextBox &Text2 = control<TextBox>("Text2");
    TextBox &Text3 = control<TextBox>("Text3");
    Label &Label3 = control<Label>("Label3");
    Label &Label4 = control<Label>("Label4");
    Label &Label5 = control<Label>("Label5");
    MultiLineTextBox &Text1 = control<MultiLineTextBox>("Text1");
    CommandButton &Command1 = control<CommandButton>("Command1");
    CommandButton &Command2 = control<CommandButton>("Command2");
    CommandButton &Command3 = control<CommandButton>("Command3");
    Image &Image1 = control<Image>("Image1");
    Image &Image8 = control<Image>("Image8");
    Timer &Timer1 = control<Timer>("Timer1");
    Timer &Timer2 = control<Timer>("Timer2");
    Timer &Timer3 = control<Timer>("Timer3");

    // Held still, the rewards show the finished snowman and the headlights flaring.
    FrameAnimation snowman{Image1,
                           images({"Image2", "Image3", "Image4", "Image5", "Image6", "Image7"}),
                           Timer1, &control<Image>("Image7")};
    FrameAnimation headlights{Image8,
                              images({"Image9", "Image10", "Image11", "Image12", "Image13",
                                      "Image14", "Image15", "Image16", "Image17"}),
                              Timer2, &control<Image>("Image10")};
    CaptionToggle<Label> credit{Label3, Label4, Label5, Timer3};
};

} // namespace afairesi
