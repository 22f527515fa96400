#include "form1.h"

#include "exercise_texts.h"
#include "form1_layout.h"
#include "picture_table.h"
#include "rules.h"
#include "runtime_error.h"

namespace afairesi {

using namespace exercise;

Form1::Form1(RandomSource &random)
    : Form(form1Layout()), d(control<TextBox>("d")), a(control<TextBox>("a")),
      b(control<TextBox>("b")), c(control<TextBox>("c")), Text2(control<TextBox>("Text2")),
      Text3(control<TextBox>("Text3")), Text1(control<MultiLineTextBox>("Text1")),
      Label1(control<Label>("Label1")), Label2(control<Label>("Label2")),
      Label3(control<Label>("Label3")), Label4(control<Label>("Label4")),
      Label5(control<Label>("Label5")), Label6(control<Label>("Label6")),
      Label7(control<Label>("Label7")), Command1(control<CommandButton>("Command1")),
      Command2(control<CommandButton>("Command2")), Command3(control<CommandButton>("Command3")),
      Image1(control<Image>("Image1")), Image2(control<Image>("Image2")),
      Image3(control<Image>("Image3")), Image4(control<Image>("Image4")),
      Image5(control<Image>("Image5")), Image6(control<Image>("Image6")),
      Image7(control<Image>("Image7")), Image8(control<Image>("Image8")),
      Image9(control<Image>("Image9")), Image10(control<Image>("Image10")),
      Image11(control<Image>("Image11")), Image12(control<Image>("Image12")),
      Image13(control<Image>("Image13")), Image14(control<Image>("Image14")),
      Image15(control<Image>("Image15")), Image16(control<Image>("Image16")),
      Image17(control<Image>("Image17")), Timer1(control<Timer>("Timer1")),
      Timer2(control<Timer>("Timer2")), Timer3(control<Timer>("Timer3")),
      snowman(Image1, {&Image2, &Image3, &Image4, &Image5, &Image6, &Image7}, Timer1),
      headlights(
          Image8,
          {&Image9, &Image10, &Image11, &Image12, &Image13, &Image14, &Image15, &Image16, &Image17},
          Timer2),
      credit(Label3, Label4, Label5), m_random(random)
{
    loadHolderPictures(*this, "Form1");

    on(Command1, &QPushButton::clicked, &Form1::Command1_Click);
    on(Command2, &QPushButton::clicked, &Form1::Command2_Click);
    on(Command3, &QPushButton::clicked, &Form1::Command3_Click);
    on(c, &TextBox::Click, &Form1::c_Click);
    on(Timer1, &QTimer::timeout, &Form1::Timer1_Timer);
    on(Timer2, &QTimer::timeout, &Form1::Timer2_Timer);
    on(Timer3, &QTimer::timeout, &Form1::Timer3_Timer);
}

void Form1::Form_Load()
{
    snowman.Stop();
    headlights.Stop();
    Label3.setCaption(Label4.Caption());
    CorrectTally = Tally(Integer(0));
    WrongTally = Tally(Integer(0));
}

void Form1::Command1_Click()
{
    m_random.Randomize();
    snowman.Stop();
    headlights.Stop();
    snowman.ClearDisplay();
    headlights.ClearDisplay();
    d.setBackColor(kNeutral);
    d.setText(QString());
    b.setText(toText(subtrahendFrom(m_random.RandomNext())));
    c.setText(QString());
    c.SetFocus();
}

void Form1::Command2_Click()
{
    // Everything is converted and judged before anything is written.
    const Verdict verdict = judge(a.Text(), b.Text(), c.Text());
    if (verdict == Verdict::Correct) {
        d.setText(QString::fromUtf16(kCorrectVerdict));
        d.setBackColor(kCorrectColour);
        snowman.Start();
        headlights.Start();
        CorrectTally = CorrectTally.plusOne();
        Text2.setText(CorrectTally.toText());
    } else {
        d.setText(QString::fromUtf16(kWrongVerdict));
        d.setBackColor(kWrongColour);
        snowman.Stop();
        headlights.Stop();
        snowman.ShowFirstFrame();
        headlights.ClearDisplay();
        WrongTally = WrongTally.plusOne();
        Text3.setText(WrongTally.toText());
    }
}

void Form1::Command3_Click()
{
    if (onReturn)
        onReturn();
}

void Form1::c_Click()
{
    c.setText(QString());
}

QString Form1::pupilMessage(const RuntimeError &error) const
{
    const QString newAttempt = QString::fromUtf16(kNewAttempt);
    const QString check = QString::fromUtf16(kCheck);
    auto say = [&](const char16_t *text) {
        return QString::fromUtf16(text)
            .replace(QStringLiteral("%1"), newAttempt)
            .replace(QStringLiteral("%2"), check);
    };

    if (error.source() == u"b" && error.emptyText())
        return say(kPressNewAttemptFirst);
    if (error.source() == u"c") {
        if (error.emptyText())
            return say(kTypeYourAnswer);
        if (error.code() == RuntimeError::Code::Overflow)
            return say(kNumberTooBig);
        return say(kTypeAWholeNumber);
    }
    if (error.source() == u"a" || error.source() == u"b" || error.source().isEmpty())
        return say(kExerciseBoxesNeedNumbers);
    return Form::pupilMessage(error);
}

// After a message the pupil goes on where the answer is typed.
void Form1::afterError()
{
    c.SetFocus();
}

} // namespace afairesi
