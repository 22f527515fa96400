#include "form1.h"

#include "exercise_texts.h"
#include "rules.h"
#include "run.h"
#include "runtime_error.h"

using namespace Qt::StringLiterals;

namespace afairesi {

using namespace exercise;
using form1::kCorrectColour;
using form1::kNeutral;
using form1::kWrongColour;

Form1::Form1(Run &run, RandomSource &random) : LaidOutForm(run), m_random(random)
{
    on(Command1, &QPushButton::clicked, &Form1::Command1_Click);
    on(Command2, &QPushButton::clicked, &Form1::Command2_Click);
    on(Command3, &QPushButton::clicked, &Form1::Command3_Click);
    on(c, &TextBox::Click, &Form1::c_Click);
    on(Timer1, &QTimer::timeout, &Form1::Timer1_Timer);
    on(Timer2, &QTimer::timeout, &Form1::Timer2_Timer);
    on(Timer3, &QTimer::timeout, &Form1::Timer3_Timer);
}

void Form1::prepareAhead()
{
    snowman.prepareFrames();
    headlights.prepareFrames();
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
    b.setText(QString::number(subtrahendFrom(m_random.RandomNext())));
    c.setText(QString());
    // The pupil who cannot see b hears the subtraction now, and again on coming to the
    // answer box.
    const QString subtraction = QString::fromUtf16(kExerciseSpoken).arg(a.Text(), b.Text());
    c.setAccessibleDescription(subtraction + u' ' + QString::fromUtf16(kAnswerDescription));
    announce(subtraction);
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
        announce(QString::fromUtf16(kCorrectSpoken),
                 QString::fromUtf16(kTallySpoken)
                     .arg(QString::fromUtf16(kCorrectTallyName), Text2.Text()));
    } else {
        d.setText(QString::fromUtf16(kWrongVerdict));
        d.setBackColor(kWrongColour);
        snowman.Stop();
        headlights.Stop();
        snowman.ShowFirstFrame();
        headlights.ClearDisplay();
        WrongTally = WrongTally.plusOne();
        Text3.setText(WrongTally.toText());
        announce(QString::fromUtf16(kWrongSpoken),
                 QString::fromUtf16(kTallySpoken)
                     .arg(QString::fromUtf16(kWrongTallyName), Text3.Text()));
    }
}

void Form1::Command3_Click()
{
    Q_EMIT returnRequested();
}

void Form1::c_Click()
{
    c.setText(QString());
}

QString Form1::pupilMessage(const RuntimeError &error) const
{
    const auto *judging = dynamic_cast<const JudgingError *>(&error);
    if (!judging) // no box to name: the pupil is told plainly
        return Form::pupilMessage(error);
    auto say = [](const char16_t *text) {
        return QString::fromUtf16(text)
            .replace(u"%1"_s, QString::fromUtf16(kNewAttempt))
            .replace(u"%2"_s, QString::fromUtf16(kCheck))
            .replace(u"%3"_s, QString::fromUtf16(kMinuend));
    };
    const bool overflow = error.code() == RuntimeError::Code::Overflow;
    switch (judging->term()) {
    case Term::Subtrahend:
        return say(error.emptyText() ? kPressNewAttemptFirst : kSubtrahendNeedsANumber);
    case Term::Answer:
        if (error.emptyText())
            return say(kTypeYourAnswer);
        return say(overflow ? kNumberTooBig : kTypeAWholeNumber);
    // A new attempt never touches the minuend: the pupil has to write it again. The difference
    // leaves the Integer range only through a minuend far from 10, as b is 0 to 10.
    case Term::Minuend:
        return say(overflow ? kMinuendTooBig : kMinuendMustBeTen);
    case Term::Difference:
        return say(kMinuendMustBeTen);
    }
    return Form::pupilMessage(error);
}

// Where the desktop asks for less motion, a right answer shows the finished snowman and the
// headlights on at once (FrameAnimation::Start), and the credit line keeps the author line.
void Form1::followTheMotionWish()
{
    if (lessMotion()) {
        snowman.holdStill();
        headlights.holdStill();
        credit.holdStill();
    } else {
        snowman.moveAgain();
        headlights.moveAgain();
        credit.moveAgain();
    }
}

// After a message the pupil goes on where the answer is typed.
void Form1::afterError()
{
    c.SetFocus();
}

} // namespace afairesi
