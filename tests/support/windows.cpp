/*
 * Binds the tests' named handles to the controls of the two windows and builds the whole program
 * for a test. Each Controls struct looks up its window's controls by name once, in its
 * constructor, and keeps references to them, so it is valid only while its window lives. Program
 * starts the application before the start window's controls are looked up. It makes the exercise
 * window's controls only when first asked for, since that window exists only after the start
 * button has been pressed.
 */
#include "windows.h"

namespace afairesi::test {

Form1Controls::Form1Controls(Form1 &w)
    : d(w.control<TextBox>("d")), a(w.control<TextBox>("a")), b(w.control<TextBox>("b")),
      c(w.control<TextBox>("c")), Text2(w.control<TextBox>("Text2")),
      Text3(w.control<TextBox>("Text3")), Text1(w.control<MultiLineTextBox>("Text1")),
      Label1(w.control<Label>("Label1")), Label2(w.control<Label>("Label2")),
      Label3(w.control<Label>("Label3")), Label4(w.control<Label>("Label4")),
      Label5(w.control<Label>("Label5")), Label6(w.control<Label>("Label6")),
      Label7(w.control<Label>("Label7")), Command1(w.control<CommandButton>("Command1")),
      Command2(w.control<CommandButton>("Command2")),
      Command3(w.control<CommandButton>("Command3")), Image1(w.control<Image>("Image1")),
      Image2(w.control<Image>("Image2")), Image3(w.control<Image>("Image3")),
      Image4(w.control<Image>("Image4")), Image5(w.control<Image>("Image5")),
      Image6(w.control<Image>("Image6")), Image7(w.control<Image>("Image7")),
      Image8(w.control<Image>("Image8")), Image9(w.control<Image>("Image9")),
      Image10(w.control<Image>("Image10")), Image11(w.control<Image>("Image11")),
      Image12(w.control<Image>("Image12")), Image13(w.control<Image>("Image13")),
      Image14(w.control<Image>("Image14")), Image15(w.control<Image>("Image15")),
      Image16(w.control<Image>("Image16")), Image17(w.control<Image>("Image17")),
      Timer1(w.control<Timer>("Timer1")), Timer2(w.control<Timer>("Timer2")),
      Timer3(w.control<Timer>("Timer3"))
{}

Form2Controls::Form2Controls(Form2 &w)
    : Label1(w.control<Label>("Label1")), Command1(w.control<CommandButton>("Command1")),
      Command2(w.control<CommandButton>("Command2")), Text2(w.control<TextBox>("Text2")),
      Text3(w.control<TextBox>("Text3")), Text4(w.control<TextBox>("Text4")),
      a(w.control<Image>("a")), b(w.control<Image>("b")), c(w.control<Image>("c")),
      d(w.control<Image>("d")), Timer1(w.control<Timer>("Timer1")),
      Timer2(w.control<Timer>("Timer2"))
{}

namespace {
// Starts the application from within the initializer list of m_startControls; application is
// declared before that member, so it is already built when this runs.
Form2 &started(Application &application)
{
    return application.start();
}
} // namespace

// The draws go to the fixed random source, which the application is given.
Program::Program(std::vector<float> draws)
    : random(std::move(draws)), m_startControls(started(application))
{}

Form1 &Program::exercise()
{
    // Null until the start button has been pressed; the test program then stops with a fatal
    // message.
    Form1 *window = navigation.exerciseWindow();
    if (!window)
        qFatal("the exercise window does not exist yet");
    return *window;
}

Form1Controls &Program::exerciseControls()
{
    // Made once and kept, so the names are looked up only on first use; the references it holds
    // point into the exercise window.
    if (!m_exerciseControls)
        m_exerciseControls = std::make_unique<Form1Controls>(exercise());
    return *m_exerciseControls;
}

} // namespace afairesi::test
