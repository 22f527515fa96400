#include "windows.h"

namespace afairesi::test {

Form1Controls::Form1Controls(Form1 &w)
    : d(control<TextBox>(w, "d")), a(control<TextBox>(w, "a")), b(control<TextBox>(w, "b")),
      c(control<TextBox>(w, "c")), Text2(control<TextBox>(w, "Text2")),
      Text3(control<TextBox>(w, "Text3")), Text1(control<MultiLineTextBox>(w, "Text1")),
      Label1(control<Label>(w, "Label1")), Label2(control<Label>(w, "Label2")),
      Label3(control<Label>(w, "Label3")), Label4(control<Label>(w, "Label4")),
      Label5(control<Label>(w, "Label5")), Label6(control<Label>(w, "Label6")),
      Label7(control<Label>(w, "Label7")), Command1(control<CommandButton>(w, "Command1")),
      Command2(control<CommandButton>(w, "Command2")),
      Command3(control<CommandButton>(w, "Command3")), Image1(control<Image>(w, "Image1")),
      Image2(control<Image>(w, "Image2")), Image3(control<Image>(w, "Image3")),
      Image4(control<Image>(w, "Image4")), Image5(control<Image>(w, "Image5")),
      Image6(control<Image>(w, "Image6")), Image7(control<Image>(w, "Image7")),
      Image8(control<Image>(w, "Image8")), Image9(control<Image>(w, "Image9")),
      Image10(control<Image>(w, "Image10")), Image11(control<Image>(w, "Image11")),
      Image12(control<Image>(w, "Image12")), Image13(control<Image>(w, "Image13")),
      Image14(control<Image>(w, "Image14")), Image15(control<Image>(w, "Image15")),
      Image16(control<Image>(w, "Image16")), Image17(control<Image>(w, "Image17")),
      Timer1(control<Timer>(w, "Timer1")), Timer2(control<Timer>(w, "Timer2")),
      Timer3(control<Timer>(w, "Timer3"))
{}

Form2Controls::Form2Controls(Form2 &w)
    : Label1(control<Label>(w, "Label1")), Command1(control<CommandButton>(w, "Command1")),
      Command2(control<CommandButton>(w, "Command2")), Text2(control<TextBox>(w, "Text2")),
      Text3(control<TextBox>(w, "Text3")), Text4(control<TextBox>(w, "Text4")),
      a(control<Image>(w, "a")), b(control<Image>(w, "b")), c(control<Image>(w, "c")),
      d(control<Image>(w, "d")), Timer1(control<Timer>(w, "Timer1")),
      Timer2(control<Timer>(w, "Timer2"))
{}

namespace {
Navigation &started(Navigation &navigation)
{
    navigation.start();
    return navigation;
}
} // namespace

Program::Program(std::vector<float> draws)
    : random(std::move(draws)), m_startControls(started(navigation).startWindow())
{}

Form1 &Program::exercise()
{
    Form1 *window = navigation.exerciseWindow();
    if (!window)
        qFatal("the exercise window does not exist yet");
    return *window;
}

Form1Controls &Program::exerciseControls()
{
    if (!m_exerciseControls)
        m_exerciseControls = std::make_unique<Form1Controls>(exercise());
    return *m_exerciseControls;
}

} // namespace afairesi::test
