#pragma once

// The controls of the two windows as the tests use them, named through the windows' handles
// (a misspelt name does not build), and the whole program as main starts it, with End and
// errors recorded.

#include "application.h"
#include "form1.h"
#include "form2.h"
#include "navigation.h"
#include "test_support.h"

#include <functional>

namespace afairesi::test {

// A control of the exercise window (Form1) or of the start window (Form2), named as in that
// window's layout: Form1Ref<Image>("Image8"). A table of cases that names controls of one kind
// holds these.
template <typename T> using Form1Ref = ControlRef<T, form1::kLayout>;
template <typename T> using Form2Ref = ControlRef<T, form2::kLayout>;

// A control of whatever kind, as a table of cases holds it when its rows name controls of
// several kinds: made from a handle, and found in Window (a window, or the Program) when the
// case runs.
template <typename Window> using AnyControl = std::function<QWidget &(Window &)>;
template <typename Window, typename T, const FormLayout &Layout>
AnyControl<Window> anyControl(ControlRef<T, Layout> ref)
{
    return [ref](Window &window) -> QWidget & { return window.control(ref); };
}

// clang-format off
struct Form1Controls
{
    explicit Form1Controls(Form1 &window);
    TextBox &d, &a, &b, &c, &Text2, &Text3;
    MultiLineTextBox &Text1;
    Label &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7;
    CommandButton &Command1, &Command2, &Command3;
    Image &Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9,
          &Image10, &Image11, &Image12, &Image13, &Image14, &Image15, &Image16, &Image17;
    Timer &Timer1, &Timer2, &Timer3;
};

struct Form2Controls
{
    explicit Form2Controls(Form2 &window);
    Label &Label1;
    CommandButton &Command1, &Command2;
    TextBox &Text2, &Text3, &Text4;
    Image &a, &b, &c, &d;
    Timer &Timer1, &Timer2;
};
// clang-format on

// The program as main starts it (Application::start): the start window loaded and shown, the exercise window made
// at the first press of the start button. End is counted and errors are recorded.
class Program
{
public:
    explicit Program(std::vector<float> draws = {0.3f});

    FixedRandomSource random;
    TestRun test;
    // Hears nothing of the machine: a test tells the platform's signals what the system would.
    Application application{*qGuiApp, test.run, random, Application::Hearing::Nothing};
    Navigation &navigation = application.navigation();

    Form2 &start() { return navigation.startWindow(); }
    Form1 &exercise();
    // The control in the window whose layout names it.
    template <typename T> T &control(Form1Ref<T> ref) { return exercise().control(ref); }
    template <typename T> T &control(Form2Ref<T> ref) { return start().control(ref); }
    Form2Controls &startControls() { return m_startControls; }
    // The exercise window's controls; the start button must have been pressed.
    Form1Controls &exerciseControls();

private:
    Form2Controls m_startControls;
    std::unique_ptr<Form1Controls> m_exerciseControls;
};

} // namespace afairesi::test
