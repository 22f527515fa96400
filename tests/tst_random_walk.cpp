// A long random walk over both windows, driven by real clicks, keys and timer ticks, and checked
// after every step against a small model of what the pupil must see.
//
// The walk is reproducible: AFAIRESI_WALK_SEED picks another seed, AFAIRESI_WALK_STEPS another
// length; a failure names the seed and the last steps taken.

#include "exercise_texts.h"
#include "navigation.h"
#include "reference.h"
#include "start_texts.h"
#include "windows.h"

#include <QtTest>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <span>

using namespace Qt::StringLiterals;

using namespace afairesi;
using afairesi::test::deliverTicks;
using namespace afairesi::form1;

namespace {

// --- The model's own reading of a number ----------------------------------------------------

// What a box's text converts to: a number, or the run-time error its conversion raises.
struct Reading
{
    bool ok;
    RuntimeError::Code error;
    int value;
};

Reading readNumber(const QString &text)
{
    const test::ExpectedInteger expected = test::referenceToInteger(text);
    return {expected.value.has_value(), expected.code, expected.value.value_or(0)};
}

// --- The model ------------------------------------------------------------------------------

enum BoxId { BoxA, BoxB, BoxC, BoxD, BoxText2, BoxText3, BoxText4, kBoxCount };
constexpr const char *kBoxNames[] = {"a", "b", "c", "d", "Text2", "Text3", "Text4 (start)"};

enum TimerId { ExTimer1, ExTimer2, ExTimer3, StartTimer1, StartTimer2, kTimerCount };
constexpr const char *kTimerLabels[] = {"exercise Timer1", "exercise Timer2", "exercise Timer3",
                                        "start Timer1", "start Timer2"};

constexpr int kNoPicture = -1;
constexpr int kSnowmanFrames = 6;   // Image2 … Image7
constexpr int kHeadlightFrames = 9; // Image9 … Image17
constexpr int kCovers = 3;          // a, b, d

struct Model
{
    // The start window.
    bool startVisible = true;
    int cover = 0; // c shows the first cover from the start
    int slideStep = 0;
    bool bandSecond = false; // the next band tick shows Text3
    // The exercise window, once it exists.
    bool exerciseExists = false;
    bool exerciseVisible = false;
    std::int64_t correct = 0;
    std::int64_t wrong = 0;
    std::array<QString, kBoxCount> text;
    Bgr dColour = kNeutral;
    bool snowmanRuns = false;
    bool headlightsRuns = false;
    int image1 = kNoPicture; // index of the snowman frame shown
    int image8 = kNoPicture; // index of the headlight frame shown
    int snowmanStep = 0;
    int headlightStep = 0;
    bool creditSecond = false; // Label3 shows Label5's caption
    bool creditNextSecond = false;
    bool focusOnAnswer = false; // the step just taken sends the focus to c
    // The run.
    bool ended = false;
    std::size_t errors = 0;
    std::optional<Term> lastErrorTerm;
    RuntimeError::Code lastErrorCode = RuntimeError::Code::TypeMismatch;

    Model() { text[BoxText4] = QString::fromUtf16(start::kMotto); }

    // The exercise window as the first start press creates and loads it: the minuend in a,
    // every other box empty, both tallies 0, the rewards stopped, the credit on its first line.
    void loadExercise()
    {
        exerciseExists = true;
        text[BoxA] = u"10"_s;
    }

    bool timerRuns(TimerId timer) const
    {
        if (timer == ExTimer1)
            return snowmanRuns;
        if (timer == ExTimer2)
            return headlightsRuns;
        return !ended; // the credit label, the slideshow and the band stop only at the end
    }

    // Every timer stops and both windows vanish.
    void end()
    {
        ended = true;
        startVisible = exerciseVisible = false;
        snowmanRuns = headlightsRuns = false;
    }

    void tick(TimerId timer)
    {
        switch (timer) {
        case ExTimer1:
            image1 = snowmanStep;
            snowmanStep = (snowmanStep + 1) % kSnowmanFrames;
            break;
        case ExTimer2:
            image8 = headlightStep;
            headlightStep = (headlightStep + 1) % kHeadlightFrames;
            break;
        case ExTimer3:
            creditSecond = creditNextSecond;
            creditNextSecond = !creditNextSecond;
            break;
        case StartTimer1:
            cover = slideStep;
            slideStep = (slideStep + 1) % kCovers;
            break;
        case StartTimer2:
            text[BoxText4] = QString::fromUtf16(bandSecond ? start::kWebAddress : start::kMotto);
            bandSecond = !bandSecond;
            break;
        case kTimerCount:
            break;
        }
    }

    void newAttempt(int subtrahend)
    {
        text[BoxB] = QString::number(subtrahend);
        text[BoxC].clear();
        text[BoxD].clear();
        dColour = kNeutral;
        snowmanRuns = headlightsRuns = false;
        image1 = image8 = kNoPicture;
        focusOnAnswer = true;
    }

    void fail(Term term, RuntimeError::Code code)
    {
        ++errors;
        focusOnAnswer = true; // the pupil goes on where the answer is typed
        lastErrorTerm = term;
        lastErrorCode = code;
    }

    // b, then a, then a − b, then c; the first that fails is reported and nothing changes.
    void check()
    {
        const Reading b = readNumber(text[BoxB]);
        if (!b.ok)
            return fail(Term::Subtrahend, b.error);
        const Reading a = readNumber(text[BoxA]);
        if (!a.ok)
            return fail(Term::Minuend, a.error);
        const int difference = a.value - b.value;
        if (difference < -32768 || difference > 32767)
            return fail(Term::Difference, RuntimeError::Code::Overflow);
        const Reading c = readNumber(text[BoxC]);
        if (!c.ok)
            return fail(Term::Answer, c.error);
        if (c.value == difference) {
            text[BoxD] = QString::fromUtf16(exercise::kCorrectVerdict);
            dColour = kCorrectColour;
            snowmanRuns = headlightsRuns = true;
            text[BoxText2] = QString::number(++correct);
        } else {
            text[BoxD] = QString::fromUtf16(exercise::kWrongVerdict);
            dColour = kWrongColour;
            snowmanRuns = headlightsRuns = false;
            image1 = 0;
            image8 = kNoPicture;
            text[BoxText3] = QString::number(++wrong);
        }
    }

    // The difference the pupil is asked for, if the boxes hold one.
    bool expectedAnswer(int &answer) const
    {
        const Reading a = readNumber(text[BoxA]);
        const Reading b = readNumber(text[BoxB]);
        if (!a.ok || !b.ok)
            return false;
        answer = a.value - b.value;
        return answer >= -32768 && answer <= 32767;
    }
};

// The subtrahend for a draw r: r × 10 in single precision, to the nearest, ties to even.
int subtrahendFor(float r)
{
    const float product = r * 10.0f;
    return int(std::nearbyint(product));
}

// --- The steps ------------------------------------------------------------------------------

enum class Act {
    Start,       // start button of the start window
    Return,      // return button of the exercise window
    NewAttempt,  // new-attempt button
    Check,       // check button
    AnswerRight, // click into c and type the right difference, in one of its spellings
    AnswerWrong, // click into c and type another whole number
    Click,       // click into a box
    Type,        // End, then type a piece at the end of a box
    Clear,       // Ctrl+A, Backspace
    Backspace,   // End, Backspace
    SetMinuend,  // Ctrl+A, then type a new minuend over it
    Tab,         // Tab on the focused control of the window shown
    Tick,        // one tick of a timer
    End,         // end button of the start window
};

constexpr const char *kActNames[] = {
    "start", "return", "new attempt", "check",       "answer right", "answer wrong", "click",
    "type",  "clear",  "backspace",   "set minuend", "tab",          "tick",         "end"};

struct Choice
{
    Act act;
    int target; // a BoxId or a TimerId where the act needs one
    int weight;
};

// The weights give a mix of checks of which about a third reach a verdict, right and wrong about
// as often, and the rest raise run-time errors of every kind (b, a, the difference, c; empty,
// garbage, too big).
// clang-format off
constexpr Choice kOnExercise[] = {
    {Act::Check, 0, 16},          {Act::AnswerRight, 0, 14},    {Act::AnswerWrong, 0, 5},
    {Act::NewAttempt, 0, 10},     {Act::SetMinuend, 0, 5},      {Act::Return, 0, 2},
    {Act::Click, BoxC, 3},        {Act::Click, BoxA, 1},        {Act::Click, BoxB, 1},
    {Act::Click, BoxD, 1},        {Act::Tab, 0, 2},
    {Act::Type, BoxC, 5},         {Act::Type, BoxA, 1},         {Act::Type, BoxB, 1},
    {Act::Type, BoxD, 1},         {Act::Type, BoxText2, 2},     {Act::Type, BoxText3, 1},
    {Act::Clear, BoxC, 2},        {Act::Clear, BoxA, 1},        {Act::Clear, BoxB, 1},
    {Act::Clear, BoxD, 1},        {Act::Clear, BoxText2, 1},    {Act::Clear, BoxText3, 1},
    {Act::Backspace, BoxC, 2},    {Act::Backspace, BoxA, 1},    {Act::Backspace, BoxB, 1},
    {Act::Tick, ExTimer1, 5},     {Act::Tick, ExTimer2, 5},     {Act::Tick, ExTimer3, 2},
    {Act::Tick, StartTimer1, 2},  {Act::Tick, StartTimer2, 2},
};

constexpr Choice kOnStart[] = {
    {Act::Start, 0, 20},          {Act::Tab, 0, 2},             {Act::Click, BoxText4, 1},
    {Act::Type, BoxText4, 6},     {Act::Clear, BoxText4, 2},    {Act::Backspace, BoxText4, 1},
    {Act::Tick, StartTimer1, 5},  {Act::Tick, StartTimer2, 5},
    {Act::Tick, ExTimer1, 3},     {Act::Tick, ExTimer2, 3},     {Act::Tick, ExTimer3, 3},
};
// clang-format on

const QString kForty = u"1234567890123456789012345678901234567890"_s;

// What a pupil may type into a box: mostly digits (the first pieces), now and then signs,
// blanks and garbage.
constexpr int kDigitPieces = 12;
const QString kPieces[] = {
    u"0"_s,    u"1"_s, u"2"_s,     u"3"_s, u"4"_s,      u"5"_s,     u"6"_s,  u"7"_s,   u"8"_s,
    u"9"_s,    u"1"_s, u"7"_s,     u"-"_s, u"+"_s,      u" "_s,     u"  "_s, u"abc"_s, u"7.5"_s,
    u"επτά"_s, u"Ω"_s, u"99999"_s, kForty, u"-32768"_s, u"32767"_s, u"٣"_s,  u"10"_s,
};

const QString kMinuends[] = {
    u"10"_s,  u"10"_s,  u"10"_s, u"10"_s,     u"10"_s,    u"10"_s, u" 10"_s,
    u"+10"_s, u"010"_s, u"0"_s,  u"-32768"_s, u"32767"_s, u"-5"_s,
};

struct Step
{
    Act act;
    int target = 0;
    QString typed;
    float draw = 0;
};

QString describe(const Step &step)
{
    QString text = QString::fromLatin1(kActNames[int(step.act)]);
    switch (step.act) {
    case Act::Click:
    case Act::Type:
    case Act::Clear:
    case Act::Backspace:
        text += u' ' + QString::fromLatin1(kBoxNames[step.target]);
        break;
    case Act::Tick:
        text += u' ' + QString::fromLatin1(kTimerLabels[step.target]);
        break;
    case Act::NewAttempt:
        text += u" r="_s + QString::number(double(step.draw), 'g', 9);
        break;
    default:
        break;
    }
    if (!step.typed.isNull())
        text += u" \""_s + step.typed + u'"';
    return text;
}

quint64 environmentNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class tst_RandomWalk : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::Program> program;
    Form1 *firstExercise = nullptr;

    Model model;
    std::mt19937_64 rng;
    std::deque<Step> recent; // the last steps, for the failure message
    QString tickMismatch;    // a tick delivered to a stopped timer, or none to a running one

    int below(int n) { return int(rng() % quint64(n)); }

    Form2 &start() { return program->start(); }
    Form1 &exercise() { return program->exercise(); }
    test::Form2Controls &startUi() { return program->startControls(); }
    test::Form1Controls &exerciseUi() { return program->exerciseControls(); }

    TextBox &box(int id)
    {
        switch (id) {
        case BoxA:
            return exerciseUi().a;
        case BoxB:
            return exerciseUi().b;
        case BoxC:
            return exerciseUi().c;
        case BoxD:
            return exerciseUi().d;
        case BoxText2:
            return exerciseUi().Text2;
        case BoxText3:
            return exerciseUi().Text3;
        default:
            return startUi().Text4;
        }
    }

    Timer &timerOf(int id)
    {
        switch (id) {
        case ExTimer1:
            return exerciseUi().Timer1;
        case ExTimer2:
            return exerciseUi().Timer2;
        case ExTimer3:
            return exerciseUi().Timer3;
        case StartTimer1:
            return startUi().Timer1;
        default:
            return startUi().Timer2;
        }
    }

    Step draw()
    {
        const bool onExercise = model.exerciseVisible;
        const std::span<const Choice> choices =
            onExercise ? std::span<const Choice>(kOnExercise) : std::span<const Choice>(kOnStart);
        int total = 0;
        for (const Choice &choice : choices)
            total += choice.weight;
        for (;;) {
            int pick = below(total);
            const Choice *chosen = &choices.front();
            for (const Choice &choice : choices) {
                if (pick < choice.weight) {
                    chosen = &choice;
                    break;
                }
                pick -= choice.weight;
            }
            // The exercise window's timers exist only once the window does.
            if (chosen->act == Act::Tick && chosen->target <= ExTimer3 && !model.exerciseExists)
                continue;
            return {chosen->act, chosen->target, QString(), 0.0f};
        }
    }

    // A draw of the random source: mostly any, now and then one on or near a tie.
    float drawSubtrahend()
    {
        static constexpr float kEdges[] = {0.0f,  0.05f, 0.15f, 0.25f, 0.35f, 0.45f,
                                           0.55f, 0.65f, 0.75f, 0.85f, 0.95f, 0.99999994f};
        if (below(4) == 0)
            return kEdges[below(int(std::size(kEdges)))];
        return unitFloatFromBits(std::uint32_t(rng()));
    }

    QString spellRight(int answer)
    {
        QString text(below(3) == 0 ? below(3) : 0, u' ');
        if (answer < 0)
            text += u'-';
        else if (below(5) == 0)
            text += u'+';
        if (below(6) == 0)
            text += u"00"_s;
        text += QString::number(std::abs(answer));
        if (below(4) == 0)
            text += u" "_s;
        return text;
    }

    void typeAtEnd(TextBox &target, const QString &text)
    {
        QTest::keyClick(&target, Qt::Key_End);
        test::typeText(target, text);
    }

    void perform(Step &step)
    {
        switch (step.act) {
        case Act::Start:
            QTest::mouseClick(&startUi().Command1, Qt::LeftButton);
            if (!model.exerciseExists)
                model.loadExercise();
            model.exerciseVisible = true;
            model.startVisible = false;
            break;
        case Act::Return:
            QTest::mouseClick(&exerciseUi().Command3, Qt::LeftButton);
            model.exerciseVisible = false;
            model.startVisible = true;
            break;
        case Act::NewAttempt:
            step.draw = drawSubtrahend();
            program->random.setValues({step.draw});
            QTest::mouseClick(&exerciseUi().Command1, Qt::LeftButton);
            model.newAttempt(subtrahendFor(step.draw));
            break;
        case Act::Check:
            QTest::mouseClick(&exerciseUi().Command2, Qt::LeftButton);
            model.check();
            break;
        case Act::AnswerRight:
        case Act::AnswerWrong: {
            int answer = 0;
            const bool known = model.expectedAnswer(answer);
            if (!known)
                step.typed = QString::number(below(21));
            else if (step.act == Act::AnswerRight)
                step.typed = spellRight(answer);
            else
                step.typed = QString::number(answer + 1 + below(9) - (below(2) ? 10 : 0));
            QTest::mouseClick(&exerciseUi().c, Qt::LeftButton); // empties the box
            test::typeText(exerciseUi().c, step.typed);
            model.text[BoxC] = step.typed;
            break;
        }
        case Act::Click:
            QTest::mouseClick(&box(step.target), Qt::LeftButton);
            if (step.target == BoxC)
                model.text[BoxC].clear();
            break;
        case Act::Type:
            step.typed =
                below(3) ? kPieces[below(kDigitPieces)] : kPieces[below(int(std::size(kPieces)))];
            typeAtEnd(box(step.target), step.typed);
            model.text[step.target] += step.typed;
            break;
        case Act::Clear:
            QTest::keyClick(&box(step.target), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&box(step.target), Qt::Key_Backspace);
            model.text[step.target].clear();
            break;
        case Act::Backspace:
            QTest::keyClick(&box(step.target), Qt::Key_End);
            QTest::keyClick(&box(step.target), Qt::Key_Backspace);
            model.text[step.target].chop(1);
            break;
        case Act::SetMinuend:
            step.typed = kMinuends[below(int(std::size(kMinuends)))];
            QTest::keyClick(&exerciseUi().a, Qt::Key_A, Qt::ControlModifier);
            test::typeText(exerciseUi().a, step.typed);
            model.text[BoxA] = step.typed;
            break;
        case Act::Tab: {
            QWidget &window = model.exerciseVisible ? static_cast<QWidget &>(exercise()) : start();
            QWidget *focused = window.focusWidget();
            QTest::keyClick(focused ? focused : &window, Qt::Key_Tab);
            break;
        }
        case Act::Tick: {
            const auto timer = TimerId(step.target);
            const int expected = model.timerRuns(timer) ? 1 : 0;
            const int delivered = deliverTicks(timerOf(timer), 1);
            if (delivered != expected)
                tickMismatch = u"%1 delivered %2 ticks, the model expects %3"_s
                                   .arg(QString::fromLatin1(kTimerLabels[timer]))
                                   .arg(delivered)
                                   .arg(expected);
            if (expected)
                model.tick(timer);
            break;
        }
        case Act::End:
            QTest::mouseClick(&startUi().Command2, Qt::LeftButton);
            model.end();
            break;
        }
    }

    // The name of the holder whose picture p is, for the failure message.
    QString pictureName(const Picture &p)
    {
        if (!p)
            return u"no picture"_s;
        for (Form *window :
             std::initializer_list<Form *>{&start(), program->navigation.exerciseWindow()}) {
            if (!window)
                continue;
            for (const Image *image : window->findChildren<Image *>())
                if (image->Picture() == p && image->isHidden())
                    return image->objectName() + u"'s picture"_s;
        }
        return u"an unknown picture"_s;
    }

    // Compares the windows with the model; an empty result means they agree.
    QString differences()
    {
        QStringList out;
        const auto same = [&](const char *what, const QString &actual, const QString &expected) {
            if (actual != expected)
                out << u"%1 is \"%2\", expected \"%3\""_s.arg(QString::fromLatin1(what), actual,
                                                              expected);
        };
        const auto flag = [&](const char *what, bool actual, bool expected) {
            if (actual != expected)
                out << u"%1 is %2, expected %3"_s.arg(QString::fromLatin1(what),
                                                      actual ? u"true" : u"false",
                                                      expected ? u"true" : u"false");
        };
        const auto picture = [&](const char *what, const Picture &actual, const Picture &expected) {
            if (actual != expected)
                out << u"%1 shows %2, expected %3"_s.arg(
                    QString::fromLatin1(what), pictureName(actual), pictureName(expected));
        };

        if (!tickMismatch.isEmpty())
            out << tickMismatch;
        if (program->test.ends != (model.ended ? 1 : 0))
            out << u"the run ended %1 times"_s.arg(program->test.ends);

        Form2 &form2 = start();
        flag("start window visible", form2.isVisible(), model.startVisible);
        test::Form2Controls &startControls = startUi();
        same("start Text4", startControls.Text4.Text(), model.text[BoxText4]);
        const std::array<const Image *, kCovers> covers{&startControls.a, &startControls.b,
                                                        &startControls.d};
        picture("start c", startControls.c.Picture(), covers[std::size_t(model.cover)]->Picture());

        Form1 *form1 = program->navigation.exerciseWindow();
        if (!model.exerciseExists) {
            if (form1)
                out << u"the exercise window exists before the start button"_s;
        } else if (!form1) {
            out << u"the exercise window does not exist"_s;
        } else {
            if (!firstExercise)
                firstExercise = form1;
            if (form1 != firstExercise)
                out << u"a second exercise window was created"_s;
            flag("exercise window visible", form1->isVisible(), model.exerciseVisible);
            if (form1->correctTally().value() != model.correct)
                out << u"CorrectTally is %1, expected %2"_s.arg(form1->correctTally().value())
                           .arg(model.correct);
            if (form1->wrongTally().value() != model.wrong)
                out << u"WrongTally is %1, expected %2"_s.arg(form1->wrongTally().value())
                           .arg(model.wrong);
            for (int id = BoxA; id <= BoxText3; ++id)
                same(kBoxNames[id], box(id).Text(), model.text[std::size_t(id)]);
            if (exerciseUi().d.BackColor() != model.dColour)
                out << u"d's colour is %1, expected %2"_s
                           .arg(exerciseUi().d.BackColor().value, 6, 16, QChar(u'0'))
                           .arg(model.dColour.value, 6, 16, QChar(u'0'));
            if (model.focusOnAnswer && form1->focusWidget() != &exerciseUi().c)
                out << u"the focus is on %1, expected c"_s.arg(
                    form1->focusWidget() ? form1->focusWidget()->objectName() : u"nothing"_s);
            flag("Timer1 running", exerciseUi().Timer1.Enabled(), model.snowmanRuns);
            flag("Timer2 running", exerciseUi().Timer2.Enabled(), model.headlightsRuns);
            const std::array<const Image *, kSnowmanFrames> snowman{
                &exerciseUi().Image2, &exerciseUi().Image3, &exerciseUi().Image4,
                &exerciseUi().Image5, &exerciseUi().Image6, &exerciseUi().Image7};
            const std::array<const Image *, kHeadlightFrames> headlights{
                &exerciseUi().Image9,  &exerciseUi().Image10, &exerciseUi().Image11,
                &exerciseUi().Image12, &exerciseUi().Image13, &exerciseUi().Image14,
                &exerciseUi().Image15, &exerciseUi().Image16, &exerciseUi().Image17};
            picture("Image1", exerciseUi().Image1.Picture(),
                    model.image1 == kNoPicture ? Picture()
                                               : snowman[std::size_t(model.image1)]->Picture());
            picture("Image8", exerciseUi().Image8.Picture(),
                    model.image8 == kNoPicture ? Picture()
                                               : headlights[std::size_t(model.image8)]->Picture());
            same("Label3", exerciseUi().Label3.Caption(),
                 QString::fromUtf16(model.creditSecond ? exercise::kPlaceAndYearLine
                                                       : exercise::kAuthorLine));
        }

        if (program->test.reporter.codes.size() != model.errors) {
            out << u"%1 errors were reported, expected %2"_s
                       .arg(program->test.reporter.codes.size())
                       .arg(model.errors);
        } else if (model.errors > 0 &&
                   (program->test.reporter.terms.back() != model.lastErrorTerm ||
                    program->test.reporter.codes.back() != model.lastErrorCode)) {
            auto where = [](std::optional<Term> term) {
                return term ? QString::number(int(*term)) : u"nowhere"_s;
            };
            out << u"the last error came from term %1 with code %2, expected "
                   "term %3 with code %4"_s.arg(where(program->test.reporter.terms.back()))
                       .arg(int(program->test.reporter.codes.back()))
                       .arg(where(model.lastErrorTerm))
                       .arg(int(model.lastErrorCode));
        }
        return out.join(u"; "_s);
    }

    // Takes one step and compares; a difference fails the walk with what is needed to replay it.
    bool take(Step step, quint64 seed, qint64 index)
    {
        tickMismatch.clear();
        model.focusOnAnswer = false;
        perform(step);
        recent.push_back(step);
        if (recent.size() > 16)
            recent.pop_front();
        return agrees(seed, index);
    }

    bool agrees(quint64 seed, qint64 index)
    {
        const QString found = differences();
        if (found.isEmpty())
            return true;
        QStringList steps;
        for (const Step &taken : recent)
            steps << describe(taken);
        const QString message = u"seed %1 (replay with AFAIRESI_WALK_SEED=%1), step %2: %3\n"
                                "  last steps: %4"_s.arg(seed)
                                    .arg(index)
                                    .arg(found, steps.join(u" | "_s));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return false;
    }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }

    // The walk never enters the event loop: no timer's own interval can elapse into it, so
    // every tick is one the walk delivers, and nothing is painted.
    void walk()
    {
        const quint64 seed = environmentNumber("AFAIRESI_WALK_SEED", 20260314);
        const auto steps = qint64(environmentNumber("AFAIRESI_WALK_STEPS", 100000));
        qInfo("seed %llu, %lld steps", static_cast<unsigned long long>(seed),
              static_cast<long long>(steps));
        rng.seed(seed);

        program = std::make_unique<test::Program>();
        if (!agrees(seed, 0))
            return;

        for (qint64 index = 1; index <= steps; ++index)
            if (!take(draw(), seed, index))
                return;

        // The end button sits on the start window.
        if (model.exerciseVisible && !take({Act::Return, 0, QString(), 0.0f}, seed, steps + 1))
            return;
        if (!take({Act::End, 0, QString(), 0.0f}, seed, steps + 2))
            return;
        QCOMPARE(program->test.ends, 1);
        for (Form *window :
             std::initializer_list<Form *>{&start(), program->navigation.exerciseWindow()}) {
            if (!window)
                continue;
            QVERIFY(!window->isVisible());
            for (QTimer *timer : window->findChildren<QTimer *>())
                QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        }
    }

    void cleanupTestCase() { program.reset(); }
};

AFAIRESI_TEST_MAIN(tst_RandomWalk)
#include "tst_random_walk.moc"
