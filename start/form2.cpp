#include "form2.h"

#include "form2_layout.h"
#include "picture_table.h"
#include "run.h"

namespace afairesi {

Form2::Form2()
    : Form(form2Layout()), Label1(control<Label>("Label1")),
      Command1(control<CommandButton>("Command1")), Command2(control<CommandButton>("Command2")),
      Text2(control<TextBox>("Text2")), Text3(control<TextBox>("Text3")),
      Text4(control<TextBox>("Text4")), a(control<Image>("a")), b(control<Image>("b")),
      c(control<Image>("c")), d(control<Image>("d")), Timer1(control<Timer>("Timer1")),
      Timer2(control<Timer>("Timer2")), slideshow(c, {&a, &b, &d}, Timer1, Variant(Integer(0))),
      band(Text4, Text2, Text3)
{
    loadHolderPictures(*this, "Form2");

    on(Command1, &QPushButton::clicked, &Form2::Command1_Click);
    on(Command2, &QPushButton::clicked, &Form2::Command2_Click);
    on(Timer1, &QTimer::timeout, &Form2::Timer1_Timer);
    on(Timer2, &QTimer::timeout, &Form2::Timer2_Timer);
}

void Form2::Form_Load()
{
    Text4.setText(Text2.Text());
    slideshow.ShowFirstFrame();
}

void Form2::Command1_Click()
{
    if (onStart)
        onStart();
}

void Form2::Command2_Click()
{
    Run::End();
}

} // namespace afairesi
