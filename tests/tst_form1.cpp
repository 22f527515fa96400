// The exercise window, driven as a pupil drives it: real clicks, typed keys, Tab and Enter.

#include "accessible.h"
#include "exercise_texts.h"
#include "form1.h"
#include "run_texts.h"
#include "windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>
#include <limits>
#include <memory>

using namespace afairesi;
using namespace Qt::StringLiterals;
using afairesi::test::deliverTicks;
using afairesi::test::FixedRandomSource;
using namespace afairesi::form1;
using ButtonRef = afairesi::test::Form1Ref<afairesi::CommandButton>;

namespace {

const QString kCorrect = QString::fromUtf16(exercise::kCorrectVerdict);
const QString kWrong = QString::fromUtf16(exercise::kWrongVerdict);

// Everything a check may change, to prove that a failed one changed nothing.
struct Snapshot
{
    QString a, b, c, d, text2, text3;
    Bgr dColour;
    std::int32_t correct, wrong;
    bool timer1, timer2;
    Picture image1, image8;
    bool operator==(const Snapshot &) const = default;
};

bool hasGreek(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar ch) { return ch.script() == QChar::Script_Greek; });
}

Snapshot snapshot(const Form1 &form, const test::Form1Controls &ui)
{
    return {ui.a.Text(),
            ui.b.Text(),
            ui.c.Text(),
            ui.d.Text(),
            ui.Text2.Text(),
            ui.Text3.Text(),
            ui.d.BackColor(),
            form.correctTally().value(),
            form.wrongTally().value(),
            ui.Timer1.Enabled(),
            ui.Timer2.Enabled(),
            ui.Image1.Picture(),
            ui.Image8.Picture()};
}

} // namespace

class tst_Form1 : public QObject
{
    Q_OBJECT

private:
    FixedRandomSource random;
    std::unique_ptr<test::TestRun> testRun;
    std::unique_ptr<Form1> form;
    std::unique_ptr<test::Form1Controls> ui;

    // Poses 10 − b through the new-attempt button, with the draw that gives b.
    void pose(int subtrahend)
    {
        random.setValues({float(subtrahend) / 10.0f});
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);
        QCOMPARE(ui->b.Text(), QString::number(subtrahend));
    }
    void answer(const QString &typed)
    {
        QTest::mouseClick(&ui->c, Qt::LeftButton); // empties the box first
        test::typeText(ui->c, typed);
    }
    void pressCheck() { QTest::mouseClick(&ui->Command2, Qt::LeftButton); }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        random.setValues({0.3f});
        testRun = std::make_unique<test::TestRun>();
        form = std::make_unique<Form1>(testRun->run, random);
        ui = std::make_unique<test::Form1Controls>(*form);
        form->Show();
    }
    void cleanup()
    {
        ui.reset();
        form.reset();
        testRun.reset();
    }

    void windowAsCreated()
    {
        QCOMPARE(form->windowTitle(), u"Form1"_s);
        QCOMPARE(form->geometry(), QRect(186, 123, 693, 552));
        QCOMPARE(ui->a.Text(), u"10"_s);
        for (const TextBox *box : {&ui->b, &ui->c, &ui->d, &ui->Text2, &ui->Text3})
            QVERIFY2(box->Text().isEmpty(), qPrintable(box->objectName()));
        QCOMPARE(ui->d.BackColor(), kNeutral);
        QCOMPARE(form->correctTally().value(), 0);
        QVERIFY(form->correctTally().isInteger());
        QVERIFY(form->wrongTally().isInteger());
        QVERIFY(!ui->Timer1.Enabled());
        QVERIFY(!ui->Timer2.Enabled());
        QVERIFY(ui->Timer3.Enabled());
        QCOMPARE(ui->Timer1.interval(), 400);
        QCOMPARE(ui->Timer2.interval(), 250);
        QCOMPARE(ui->Timer3.interval(), 3000);
        QVERIFY(!ui->Image1.Picture());
        QVERIFY(!ui->Image8.Picture());
        QCOMPARE(ui->Label3.Caption(), QString::fromUtf16(exercise::kAuthorLine));
        QCOMPARE(form->focusWidget(), &ui->c); // d, a and b are out of the Tab order
    }

    void everyControlExistsOnce()
    {
        // 7 text boxes, 7 labels, 3 buttons, 17 images and 3 timers; the 12 lines share one layer.
        QStringList names;
        for (QObject *child : form->children()) {
            const AccessibleKind kind = accessibleKind(*child);
            if (!child->objectName().isEmpty() && kind != AccessibleKind::Decoration &&
                kind != AccessibleKind::Notification)
                names << child->objectName();
        }
        QCOMPARE(names.size(), 37);
        names.removeDuplicates();
        QCOMPARE(names.size(), 37);
        for (const QWidget *hidden : std::initializer_list<const QWidget *>{
                 &ui->Label4, &ui->Label5, &ui->Image2, &ui->Image9, &ui->Image17})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    }

    void newAttempt_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("subtrahend");
        QTest::newRow("0") << 0.0f << "0";
        QTest::newRow("0.25 ties to 2") << 0.25f << "2";
        QTest::newRow("0.75 ties to 8") << 0.75f << "8";
        QTest::newRow("0.5") << 0.5f << "5";
        QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << "10";
    }
    void newAttempt()
    {
        QFETCH(float, r);
        QFETCH(QString, subtrahend);
        pose(3);
        answer(u"7"_s);
        pressCheck(); // a correct verdict with running animations, to be cleared
        deliverTicks(ui->Timer1);
        deliverTicks(ui->Timer2);
        const int seeds = random.randomizeCount;

        random.setValues({r});
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);

        QCOMPARE(random.randomizeCount, seeds + 1);
        QCOMPARE(ui->b.Text(), subtrahend);
        QVERIFY(ui->c.Text().isEmpty());
        QCOMPARE(form->focusWidget(), &ui->c);
        QVERIFY(ui->d.Text().isEmpty());
        QCOMPARE(ui->d.BackColor(), kNeutral);
        QVERIFY(!ui->Timer1.Enabled() && !ui->Timer2.Enabled());
        QVERIFY(!ui->Image1.Picture() && !ui->Image8.Picture());
        QCOMPARE(ui->Text2.Text(), u"1"_s); // tallies untouched
        QCOMPARE(form->correctTally().value(), 1);
    }

    void checkJudges_data()
    {
        QTest::addColumn<int>("subtrahend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("correct");
        QTest::newRow("10 - 3 = 7") << 3 << "7" << true;
        QTest::newRow("10 - 0 = 10") << 0 << "10" << true;
        QTest::newRow("10 - 10 = 0") << 10 << "0" << true;
        QTest::newRow("leading zero") << 3 << "07" << true;
        QTest::newRow("off by one") << 3 << "6" << false;
        QTest::newRow("negative") << 3 << "-7" << false;
    }
    void checkJudges()
    {
        QFETCH(int, subtrahend);
        QFETCH(QString, typed);
        QFETCH(bool, correct);
        pose(subtrahend);
        answer(typed);
        pressCheck();

        QCOMPARE(ui->d.Text(), correct ? kCorrect : kWrong);
        QCOMPARE(ui->d.BackColor(), correct ? kCorrectColour : kWrongColour);
        QCOMPARE(form->correctTally().value(), correct ? 1 : 0);
        QCOMPARE(form->wrongTally().value(), correct ? 0 : 1);
        // Only the tally box of the verdict's kind is written.
        QCOMPARE(ui->Text2.Text(), correct ? u"1"_s : QString());
        QCOMPARE(ui->Text3.Text(), correct ? QString() : u"1"_s);
        QCOMPARE(ui->Timer1.Enabled(), correct);
        QCOMPARE(ui->Timer2.Enabled(), correct);
        if (correct) {
            QVERIFY(!ui->Image1.Picture()); // nothing shows before the first tick
        } else {
            QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture());
            QVERIFY(ui->Image1.Picture());
        }
        QVERIFY(!ui->Image8.Picture());
        QCOMPARE(ui->c.Text(), typed); // the check leaves the answer and the exercise alone
        QCOMPARE(ui->b.Text(), QString::number(subtrahend));
    }

    void checkCountsEveryPress()
    {
        pose(4);
        answer(u"6"_s);
        pressCheck();
        pressCheck();
        QCOMPARE(form->correctTally().value(), 2);
        QCOMPARE(ui->Text2.Text(), u"2"_s);
        QVERIFY(ui->Timer1.Enabled() && ui->Timer2.Enabled());
        answer(u"5"_s);
        pressCheck();
        pressCheck();
        pressCheck();
        QCOMPARE(form->wrongTally().value(), 3);
        QCOMPARE(ui->Text3.Text(), u"3"_s);
        QCOMPARE(ui->Text2.Text(), u"2"_s);
    }

    void wrongAfterCorrectStopsTheRewards()
    {
        pose(2);
        answer(u"8"_s);
        pressCheck();
        deliverTicks(ui->Timer1, 3);
        deliverTicks(ui->Timer2, 2);
        QVERIFY(ui->Image8.Picture());
        answer(u"9"_s);
        pressCheck();
        QVERIFY(!ui->Timer1.Enabled() && !ui->Timer2.Enabled());
        QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture());
        QVERIFY(!ui->Image8.Picture());
    }

    void checkUsesTheCurrentTexts()
    {
        QTest::mouseClick(&ui->a, Qt::LeftButton);
        QCOMPARE(form->focusWidget(), &ui->a); // the mouse reaches the minuend box
        ui->a.selectAll();
        QTest::keyClicks(&ui->a, u"12"_s);
        QTest::mouseClick(&ui->b, Qt::LeftButton);
        QTest::keyClicks(&ui->b, u"5"_s);
        answer(u"7"_s);
        pressCheck();
        QCOMPARE(ui->d.Text(), kCorrect);
    }

    void typedTallyTextStaysUntilItsNextCheck()
    {
        QTest::mouseClick(&ui->Text2, Qt::LeftButton);
        QTest::keyClicks(&ui->Text2, u"99"_s);
        pose(1);
        answer(u"8"_s);
        pressCheck(); // wrong: Text2 keeps the typed text, the count is not affected
        QCOMPARE(ui->Text2.Text(), u"99"_s);
        answer(u"9"_s);
        pressCheck();
        QCOMPARE(ui->Text2.Text(), u"1"_s);
    }

    void tallyWidensPast32767()
    {
        pose(5);
        answer(u"5"_s);
        for (int check = 1; check <= 32767; ++check)
            ui->Command2.click();
        QCOMPARE(ui->Text2.Text(), u"32767"_s);
        QVERIFY(form->correctTally().isInteger());
        pressCheck();
        QCOMPARE(ui->Text2.Text(), u"32768"_s);
        QVERIFY(!form->correctTally().isInteger());
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QString>("minuend");
        QTest::addColumn<QString>("subtrahend"); // "" leaves the box as created: empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Term>("term");
        QTest::addColumn<QString>("hint"); // a piece of what the pupil reads
        const QString newAttempt = QString::fromUtf16(exercise::kNewAttempt);
        QTest::newRow("before any new attempt") << "10"
                                                << ""
                                                << "7" << Term::Subtrahend << newAttempt;
        QTest::newRow("empty answer") << "10"
                                      << "3"
                                      << "" << Term::Answer << u"απάντησή σου"_s;
        QTest::newRow("blanks only") << "10"
                                     << "3"
                                     << "   " << Term::Answer << u"απάντησή σου"_s;
        QTest::newRow("letters") << "10"
                                 << "3"
                                 << "abc" << Term::Answer << u"ακέραιος"_s;
        QTest::newRow("decimal") << "10"
                                 << "3"
                                 << "7.5" << Term::Answer << u"ακέραιος"_s;
        QTest::newRow("too big") << "10"
                                 << "3"
                                 << "99999" << Term::Answer << u"μεγάλος"_s;
        QTest::newRow("Greek letters") << "10"
                                       << "3"
                                       << "επτά" << Term::Answer << u"ακέραιος"_s;
        QTest::newRow("minuend changed") << "δέκα"
                                         << "3"
                                         << "7" << Term::Minuend << u"πρώτο κουτί"_s;
        QTest::newRow("difference overflows") << "-32768"
                                              << "1"
                                              << "5" << Term::Difference << u"πρώτο κουτί"_s;
    }
    void badInputChangesNothing()
    {
        QFETCH(QString, minuend);
        QFETCH(QString, subtrahend);
        QFETCH(QString, typed);
        QFETCH(Term, term);
        QFETCH(QString, hint);
        const test::RecordingReporter &reporter = testRun->reporter;
        if (!subtrahend.isEmpty())
            pose(subtrahend.toInt());
        ui->a.setText(minuend);
        answer(typed);
        const Snapshot before = snapshot(*form, *ui);

        pressCheck();

        QCOMPARE(snapshot(*form, *ui), before);
        QCOMPARE(reporter.messages.size(), std::size_t(1));
        QCOMPARE(reporter.terms.front(), std::optional(term));
        QVERIFY2(reporter.messages.front().contains(hint), qPrintable(reporter.messages.front()));
        QCOMPARE(form->focusWidget(), &ui->c);
    }

    // An error that names no box of the subtraction (here an invalid draw) is told to the
    // pupil plainly: no advice about a box that is not to blame.
    void anErrorNamingNoBoxGetsTheGeneralMessage()
    {
        const test::RecordingReporter &reporter = testRun->reporter;
        random.setValues({std::numeric_limits<float>::quiet_NaN()});
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);
        QCOMPARE(reporter.codes, std::vector{RuntimeError::Code::FloatingPoint});
        QVERIFY(!reporter.terms.front());
        QCOMPARE(reporter.messages.front(), QString::fromUtf16(run::kSomethingWentWrong));
        QCOMPARE(form->focusWidget(), &ui->c);
    }

    // Every message gives advice that leads out: doing once what it says, the next check
    // gives a verdict and no message.
    void followingTheAdviceLeadsOut_data()
    {
        QTest::addColumn<QString>("minuend");
        QTest::addColumn<QString>("subtrahend"); // typed into b after a new attempt 10 − 3
        QTest::addColumn<bool>("newAttemptFirst");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("advice"); // a piece of the message
        QTest::newRow("no new attempt yet")
            << "10"
            << "" << false << "7" << QString::fromUtf16(exercise::kNewAttempt);
        QTest::newRow("empty answer") << "10"
                                      << "" << true << "" << u"Γράψε"_s;
        QTest::newRow("letters") << "10"
                                 << "" << true << "abc" << u"γράψε ξανά"_s;
        QTest::newRow("too big") << "10"
                                 << "" << true << "99999" << u"γράψε ξανά"_s;
        QTest::newRow("subtrahend letters")
            << "10"
            << "x" << true << "7" << QString::fromUtf16(exercise::kNewAttempt);
        QTest::newRow("minuend a word") << "ten"
                                        << "" << true << "7" << u"ξανά 10"_s;
        QTest::newRow("minuend of 1000 digits")
            << QString(1000, u'9') << "" << true << "7" << u"πολύ μεγάλος"_s;
        QTest::newRow("difference overflows") << "-32768"
                                              << "" << true << "7" << u"ξανά 10"_s;
    }
    void followingTheAdviceLeadsOut()
    {
        QFETCH(QString, minuend);
        QFETCH(QString, subtrahend);
        QFETCH(bool, newAttemptFirst);
        QFETCH(QString, typed);
        QFETCH(QString, advice);
        const test::RecordingReporter &reporter = testRun->reporter;
        ui->a.setText(minuend);
        if (newAttemptFirst)
            pose(3);
        if (!subtrahend.isEmpty())
            ui->b.setText(subtrahend);
        answer(typed);
        pressCheck();
        QCOMPARE(reporter.messages.size(), std::size_t(1));
        const QString message = reporter.messages.front();
        QVERIFY2(message.contains(advice), qPrintable(message));

        // Doing what it says, as the pupil would.
        if (message.contains(u"πρώτο κουτί")) {
            QTest::mouseClick(&ui->a, Qt::LeftButton);
            ui->a.selectAll();
            QTest::keyClicks(&ui->a, u"10"_s);
        } else if (message.contains(QString::fromUtf16(exercise::kNewAttempt))) {
            pose(3);
        }
        answer(u"7"_s);
        pressCheck();
        QCOMPARE(reporter.messages.size(), std::size_t(1));
        QCOMPARE(ui->d.Text(), kCorrect);
    }

    // What the pupil pastes into the answer box is judged as the box shows it: a line break
    // shows as a blank and becomes one, spaces of every width and characters that draw nothing
    // are blanks around the number, and a number that does not look like one (as a direction
    // mark may turn it) is not taken as one.
    void aPasteIsJudgedAsItShows_data()
    {
        QTest::addColumn<int>("subtrahend");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("outcome"); // a verdict, or a word of the message

        const QString mustBeWhole = u"ακέραιος"_s;
        QTest::newRow("plain") << 3 << u"7"_s << kCorrect;
        QTest::newRow("line break after") << 3 << u"7\n"_s << kCorrect;
        QTest::newRow("CR LF after") << 3 << u"7\r\n"_s << kCorrect;
        QTest::newRow("line break before") << 3 << u"\n7"_s << kCorrect;
        QTest::newRow("line separator") << 3 << u"7\u2028"_s << kCorrect;
        QTest::newRow("no-break space") << 3 << u"7\u00A0"_s << kCorrect;
        QTest::newRow("narrow no-break space before") << 3 << u"\u202F7"_s << kCorrect;
        QTest::newRow("zero-width space") << 3 << u"\u200B7\u200B"_s << kCorrect;
        QTest::newRow("byte order mark") << 3 << u"\uFEFF7"_s << kCorrect;
        QTest::newRow("word joiner and a sign") << 3 << u"\u2060+7\u2060"_s << kCorrect;
        QTest::newRow("ideographic spaces") << 3 << u"\u30007\u3000"_s << kCorrect;
        QTest::newRow("everything at once") << 0 << u"\u200B\u00A0 10\u2003\r\n"_s << kCorrect;
        QTest::newRow("wrong, line break after") << 3 << u"6\n"_s << kWrong;
        QTest::newRow("two lines show two numbers") << 0 << u"1\n0"_s << mustBeWhole;
        QTest::newRow("zero-width space inside") << 0 << u"1\u200B0"_s << mustBeWhole;
        QTest::newRow("no-break space inside") << 0 << u"1\u00A00"_s << mustBeWhole;
        // After a right-to-left override "01" would show as "10".
        QTest::newRow("shown reversed") << 0 << u"\u202E01"_s << mustBeWhole;
        QTest::newRow("left-to-right mark") << 3 << u"7\u200E"_s << mustBeWhole;
        QTest::newRow("right-to-left mark") << 3 << u"\u200F7"_s << mustBeWhole;
        QTest::newRow("right-to-left override after") << 3 << u"7\u202E"_s << mustBeWhole;
        // After a right-to-left mark "+7" shows as "7+".
        QTest::newRow("shown with the sign after") << 3 << u"\u200F+7"_s << mustBeWhole;
        QTest::newRow("digit under a Syriac abbreviation mark") << 3 << u"\u070F7"_s << mustBeWhole;
        QTest::newRow("line breaks only") << 3 << u"\r\n"_s << u"Γράψε"_s;
    }
    void aPasteIsJudgedAsItShows()
    {
        QFETCH(int, subtrahend);
        QFETCH(QString, pasted);
        QFETCH(QString, outcome);
        pose(subtrahend);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&ui->c, Qt::Key_V, Qt::ControlModifier);
        // The box holds what it draws: every line break a blank.
        QString shown = pasted;
        for (QChar &ch : shown)
            if (ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator)
                ch = u' ';
        QCOMPARE(ui->c.Text(), shown);
        pressCheck();
        const test::RecordingReporter &reporter = testRun->reporter;
        if (outcome == kCorrect || outcome == kWrong) {
            QCOMPARE(reporter.messages.size(), std::size_t(0));
            QCOMPARE(ui->d.Text(), outcome);
        } else {
            QCOMPARE(reporter.messages.size(), std::size_t(1));
            QVERIFY2(reporter.messages.front().contains(outcome),
                     qPrintable(reporter.messages.front()));
        }
    }

    // No way into a single-line box brings a line break: neither a drop, nor the program's
    // own text.
    void aSingleLineBoxHoldsNoLineBreak()
    {
        ui->c.setText(u"7\r\n8\u2029"_s);
        QCOMPARE(ui->c.Text(), u"7  8 "_s);
        ui->c.clear();
        QMimeData data;
        data.setText(u"\n5\n"_s);
        const QPoint at = ui->c.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&ui->c, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&ui->c, &drop);
        QCOMPARE(ui->c.Text(), u" 5 "_s);
    }

    // A box takes at most its longest text: a paste that would make its text longer is refused
    // whole (the box keeps what it held, and the pupil is told kindly), and so is a keystroke.
    void aPasteTooLongIsRefusedWhole_data()
    {
        QTest::addColumn<test::AnyControl<Form1>>("box");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("held");      // characters in the box before the paste
        QTest::addColumn<bool>("selected"); // with all of them selected
        QTest::addColumn<int>("pasted");
        QTest::addColumn<bool>("taken");

        const auto answer = test::anyControl<Form1>(test::Form1Ref<TextBox>("c"));
        const auto minuend = test::anyControl<Form1>(test::Form1Ref<TextBox>("a"));
        const auto instructions =
            test::anyControl<Form1>(test::Form1Ref<MultiLineTextBox>("Text1"));
        const int single = TextBox::kLongestText;
        const int multi = MultiLineTextBox::kLongestText;
        QTest::newRow("answer, one over") << answer << single << 0 << false << single + 1 << false;
        QTest::newRow("answer, a megabyte") << answer << single << 0 << false << (1 << 20) << false;
        QTest::newRow("answer, just fits") << answer << single << 0 << false << single << true;
        QTest::newRow("answer, fits beside two")
            << answer << single << 2 << false << single - 2 << true;
        QTest::newRow("answer, one over beside two")
            << answer << single << 2 << false << single - 1 << false;
        QTest::newRow("answer, in place of a full box")
            << answer << single << single << true << single << true;
        QTest::newRow("minuend, a megabyte")
            << minuend << single << 2 << false << (1 << 20) << false;
        QTest::newRow("instructions, one over")
            << instructions << multi << 0 << true << multi + 1 << false;
        QTest::newRow("instructions, a megabyte")
            << instructions << multi << 0 << true << (1 << 20) << false;
        QTest::newRow("instructions, just fits")
            << instructions << multi << 0 << true << multi << true;
        QTest::newRow("instructions, one over beside two")
            << instructions << multi << 2 << false << multi - 1 << false;
    }
    void aPasteTooLongIsRefusedWhole()
    {
        QFETCH(test::AnyControl<Form1>, box);
        QFETCH(int, longest);
        QFETCH(int, held);
        QFETCH(bool, selected);
        QFETCH(int, pasted);
        QFETCH(bool, taken);
        QWidget &widget = box(*form);
        auto *single = qobject_cast<TextBox *>(&widget);
        auto *multi = qobject_cast<QPlainTextEdit *>(&widget);
        const auto text = [&] { return single ? single->text() : multi->toPlainText(); };
        if (single)
            single->setText(QString(held, u'1'));
        else
            multi->setPlainText(QString(held, u'1'));
        widget.setFocus();
        if (selected)
            QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(&widget, Qt::Key_End, Qt::ControlModifier);
        const QString before = text();

        QApplication::clipboard()->setText(QString(pasted, u'2'));
        QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
        const test::RecordingReporter &reporter = testRun->reporter;
        if (taken) {
            QCOMPARE(text().size(), (selected ? 0 : held) + pasted);
            QCOMPARE(reporter.messages.size(), std::size_t(0));
        } else {
            QCOMPARE(text(), before);
            QCOMPARE(reporter.messages.size(), std::size_t(1));
            QCOMPARE(reporter.codes.front(), RuntimeError::Code::TextTooLong);
            QCOMPARE(reporter.messages.front(), QString::fromUtf16(run::kTextTooLong));
            QCOMPARE(form->focusWidget(), &widget); // the pupil goes on where the paste went
        }
        QVERIFY(text().size() <= longest);

        // A full box takes no further keystroke, nor a line break, and says why each time.
        if (single)
            single->setText(QString(longest, u'1'));
        else
            multi->setPlainText(QString(longest, u'1'));
        QTest::keyClick(&widget, Qt::Key_End, Qt::ControlModifier);
        const std::size_t told = reporter.messages.size();
        QTest::keyClick(&widget, Qt::Key_7);
        QTest::keyClick(&widget, Qt::Key_Return);
        QCOMPARE(text(), QString(longest, u'1'));
        QCOMPARE(reporter.messages.size(), told + (single ? 1 : 2));
        // Room again: one keystroke takes.
        QTest::keyClick(&widget, Qt::Key_Backspace);
        QTest::keyClick(&widget, Qt::Key_7);
        QCOMPARE(text(), QString(longest - 1, u'1') + u'7');
    }

    void clickIntoTheAnswerBoxEmptiesIt()
    {
        pose(3);
        QTest::keyClicks(&ui->c, u"7"_s);
        // Focus from SetFocus or the Tab key leaves the text alone.
        ui->Command1.setFocus();
        ui->c.SetFocus();
        QCOMPARE(ui->c.Text(), u"7"_s);
        ui->Text3.setFocus();
        QTest::keyClick(&ui->Text3, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), &ui->c);
        QCOMPARE(ui->c.Text(), u"7"_s);
        // Any mouse click inside empties it, also when it already has the focus.
        QTest::mouseClick(&ui->c, Qt::LeftButton);
        QVERIFY(ui->c.Text().isEmpty());
        QTest::keyClicks(&ui->c, u"8"_s);
        QTest::mouseClick(&ui->c, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(ui->c.Text().isEmpty());
        QCOMPARE(ui->d.Text(), QString()); // and changes nothing else
    }

    // Only a left click that both presses and releases inside the box is a click into it.
    void answerBoxClickRule_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt"); // relative to the box's centre
        QTest::addColumn<bool>("empties");
        QTest::newRow("left, inside") << Qt::LeftButton << QPoint(0, 0) << true;
        QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(400, 0) << false;
        QTest::newRow("right") << Qt::RightButton << QPoint(0, 0) << false;
        QTest::newRow("middle") << Qt::MiddleButton << QPoint(0, 0) << false;
    }
    void answerBoxClickRule()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, empties);
        pose(3);
        QTest::keyClicks(&ui->c, u"7"_s);
        const QPoint centre = ui->c.rect().center();
        QTest::mousePress(&ui->c, button, {}, centre);
        QTest::mouseRelease(&ui->c, button, {}, centre + releaseAt);
        QCOMPARE(ui->c.Text(), empties ? QString() : u"7"_s);
    }

    // The pupil's message box, as the program shows it: over the window, window-modal, in
    // Greek; it closes with its one button and the pupil goes on in the answer box. It lies
    // whole on the screen, clear of the buttons, also on a screen too small for the window.
    void messageBoxIsTheRealOne_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768);
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480);
    }
    void messageBoxIsTheRealOne()
    {
        QFETCH(QRect, screen);
        QVERIFY(test::useScreen(screen));
        const auto restore = qScopeGuard([] { test::useScreen(QRect(0, 0, 1024, 768)); });
        Run run; // with the program's own reporter
        Form1 window(run, random);
        test::Form1Controls controls(window);
        window.Show();
        QTest::mouseClick(&controls.Command2, Qt::LeftButton); // before any new attempt

        const auto boxes = window.findChildren<QMessageBox *>();
        QCOMPARE(boxes.size(), 1);
        QMessageBox *box = boxes.front();
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->windowTitle(), u"Βοήθεια"_s);
        QVERIFY(box->text().contains(QString::fromUtf16(exercise::kNewAttempt)));
        const auto buttons = box->buttons();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.front()->text(), u"Εντάξει"_s);
        QVERIFY(controls.d.Text().isEmpty()); // the check changed nothing
        // It lies over the instructions, clear of the buttons that the message names.
        const QRect placed = box->geometry();
        QVERIFY2(screen.contains(box->frameGeometry()),
                 qPrintable(QDebug::toString(box->frameGeometry())));
        for (const CommandButton *button :
             {&controls.Command1, &controls.Command2, &controls.Command3})
            QVERIFY2(!placed.intersects(QRect(button->mapToGlobal(QPoint()), button->size())),
                     qPrintable(button->objectName()));
        QVERIFY(
            placed.intersects(QRect(controls.Text1.mapToGlobal(QPoint()), controls.Text1.size())));

        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        QApplication::processEvents(); // the box deletes itself once closed
        QVERIFY(window.findChildren<QMessageBox *>().isEmpty());
        QCOMPARE(window.focusWidget(), &controls.c);
    }

    // A key held down on «ΕΛΕΓΧΟΣ» with no answer brings the message, and goes on repeating into
    // it for as long as it is held: the message stays until the key is let go and pressed
    // afresh, and then it closes and the pupil goes on in the answer box. The window system
    // marks some repeats as such and others not.
    void aHeldKeyDoesNotCloseTheMessage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("marked");
        for (const bool marked : {false, true}) {
            const char *how = marked ? "marked as repeats" : "repeats not marked";
            QTest::addRow("Return, %s", how)
                << int(Qt::Key_Return) << Qt::KeyboardModifiers() << marked;
            QTest::addRow("keypad Enter, %s", how)
                << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << marked;
            QTest::addRow("Space, %s", how)
                << int(Qt::Key_Space) << Qt::KeyboardModifiers() << marked;
        }
    }
    void aHeldKeyDoesNotCloseTheMessage()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, marked);
        form->Hide(); // the one window, with the program's own reporter
        Run run;
        Form1 window(run, random);
        test::Form1Controls controls(window);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents(); // painted, it takes the keyboard
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(&controls.Command1, Qt::LeftButton); // a subtraction; no answer yet
        QCOMPARE(controls.b.Text(), u"3"_s);
        controls.Command2.setFocus();
        auto message = [&]() -> QMessageBox * { // the one open, if any
            QMessageBox *open = nullptr;
            for (QMessageBox *box : window.findChildren<QMessageBox *>())
                if (box->isVisible())
                    open = open ? nullptr : box;
            return open;
        };
        test::Keyboard keyboard;
        QVERIFY(keyboard.hold(key, modifiers, {.repeats = 30, .marked = marked}));
        QMessageBox *box = message();
        QVERIFY(box);
        QCOMPARE(QApplication::focusWidget(), box->buttons().front()); // «Εντάξει»
        QVERIFY(controls.d.Text().isEmpty()); // one check, which changed nothing

        QVERIFY(keyboard.press(key, modifiers)); // pressed afresh
        QVERIFY(!message());
        QCOMPARE(window.focusWidget(), &controls.c);
    }

    // A key held down on a button presses it once, however long it is held and whether or not
    // the window system marks its repeats: a held key counts one answer.
    void aHeldKeyPressesAButtonOnce_data()
    {
        QTest::addColumn<ButtonRef>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
        const std::pair<const char *, ButtonRef> buttons[] = {
            {"new attempt", ButtonRef("Command1")},
            {"check", ButtonRef("Command2")},
            {"return", ButtonRef("Command3")}};
        for (const auto &[name, ref] : buttons) {
            QTest::addRow("%s, Return", name) << ref << int(Qt::Key_Return) << none;
            QTest::addRow("%s, keypad Enter", name) << ref << int(Qt::Key_Enter) << keypad;
            QTest::addRow("%s, Space", name) << ref << int(Qt::Key_Space) << none;
        }
    }
    void aHeldKeyPressesAButtonOnce()
    {
        QFETCH(ButtonRef, button);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        pose(3);
        test::typeText(ui->c, u"6"_s); // a wrong answer, so that each check counts one more
        CommandButton &pressed = form->control(button);
        QSignalSpy clicks(&pressed, &QPushButton::clicked);
        pressed.setFocus();
        test::Keyboard keyboard;
        QVERIFY(keyboard.hold(key, modifiers, {.repeats = 40, .marked = false}));
        QCOMPARE(clicks.size(), 1);
        if (&pressed == &ui->Command2)
            QCOMPARE(form->wrongTally().value(), 1);
    }

    void returnButtonAsksForTheStartWindow()
    {
        QSignalSpy asked(form.get(), &Form1::returnRequested);
        QTest::mouseClick(&ui->Command3, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QVERIFY(form->isVisible()); // the navigation moves between the windows, not the button
    }

    void tabVisitsTheTabStopsInOrder()
    {
        const std::vector<QWidget *> order{&ui->c,     &ui->Command1, &ui->Command2, &ui->Command3,
                                           &ui->Text1, &ui->Text2,    &ui->Text3,    &ui->c};
        ui->c.SetFocus();
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            QCOMPARE(form->focusWidget()->objectName(), order[i]->objectName());
        }
    }

    void keyboardOnlyRound()
    {
        QTest::keyClick(&ui->c, Qt::Key_Tab); // to the new-attempt button
        QCOMPARE(form->focusWidget(), &ui->Command1);
        random.setValues({0.4f});
        QTest::keyClick(&ui->Command1, Qt::Key_Space);
        QCOMPARE(form->focusWidget(), &ui->c);
        QTest::keyClicks(&ui->c, u"6"_s);
        QTest::keyClick(&ui->c, Qt::Key_Tab);
        QTest::keyClick(&ui->Command1, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), &ui->Command2);
        QTest::keyClick(&ui->Command2, Qt::Key_Space);
        QCOMPARE(ui->d.Text(), kCorrect);
    }

    void instructionsKeepEveryBlank()
    {
        const QString text = ui->Text1.Text(); // read back through the widget
        QCOMPARE(text, QString::fromUtf16(exercise::kInstructions.data()));
        QVERIFY(text.endsWith(u"\r\n"_s));
        const QStringList lines = text.split(u"\r\n"_s);
        QCOMPARE(lines.size(), 11); // ten lines, each ended by CR LF
        auto trailing = [](const QString &line) {
            qsizetype n = 0;
            while (n < line.size() && line[line.size() - 1 - n] == u' ')
                ++n;
            return n;
        };
        QCOMPARE(trailing(lines[0]), 27);
        QCOMPARE(trailing(lines[6]), 97);
        QCOMPARE(lines[8], QString(117, u' '));
        QVERIFY(lines[9].startsWith(QString(7, u' ') + u"Καλή διασκέδαση."_s));
        QVERIFY(lines[0].contains(u"\"ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ\""_s));
        QVERIFY(!text.contains(u'\t'));
    }

    void newAttemptWrapsAndInstructionsFit()
    {
        // The new-attempt caption wraps onto two lines, as a platform button would.
        const QRect caption = ui->Command1.captionRect();
        QVERIFY(caption.height() > QFontMetrics(ui->Command1.font()).height());
        QVERIFY(ui->Command1.rect().contains(caption));

        // The instructions show whole without scrolling, measured in pixels as the box lays
        // them out: no line is wider than the box shows (a plain text document's width is its
        // widest line's), the first line starts at the top, and the last line that holds text
        // ends above the bottom edge (the empty line after the closing line break shows nothing).
        const MultiLineTextBox &box = ui->Text1;
        const QSize shown = box.viewport()->size();
        const QTextDocument &document = *box.document();
        QVERIFY2(
            document.size().width() <= shown.width(),
            qPrintable(
                u"lines %1 pixels wide in %2"_s.arg(document.size().width()).arg(shown.width())));
        QCOMPARE(box.cursorRect(QTextCursor(document.firstBlock())).top(),
                 int(document.documentMargin()));
        QTextBlock last = document.lastBlock();
        while (last.text().isEmpty())
            last = last.previous();
        QTextCursor end(last);
        end.movePosition(QTextCursor::EndOfBlock);
        const int bottom = box.cursorRect(end).bottom() + 1;
        QVERIFY2(bottom <= shown.height(),
                 qPrintable(u"text %1 pixels high in %2"_s.arg(bottom).arg(shown.height())));
    }

    // With a face that draws wider or taller than the one the box was laid out for, as the
    // system's fonts may where one of the program's faces is missing, the instructions still
    // show whole: the box draws them a pixel smaller at a time until they fit. Where they fit,
    // the box keeps the font it was given.
    void instructionsShowWholeInAnyFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("the program's face") << u"Liberation Sans"_s << 11 << false;
        QTest::newRow("a fall-back face") << u"DejaVu Sans"_s << 11 << false;
        QTest::newRow("a fall-back face, two pixels larger") << u"DejaVu Sans"_s << 13 << true;
        QTest::newRow("a fall-back face, much larger") << u"DejaVu Sans"_s << 16 << true;
    }
    void instructionsShowWholeInAnyFace()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, shrinks);
        QFont font = ui->Text1.font();
        font.setFamilies({family});
        font.setPixelSize(pixelSize);
        MultiLineTextBox box(form.get(), font);
        QVERIFY(QFontInfo(box.font()).family().startsWith(family));
        box.setGeometry(ui->Text1.geometry());
        box.setText(ui->Text1.Text());
        box.show();
        QCOMPARE(box.font().pixelSize() < pixelSize, shrinks);
        if (!shrinks)
            QCOMPARE(box.font(), font);

        // The last line that holds text lies inside the box, and the text is the same.
        QTextBlock last = box.document()->lastBlock();
        while (last.text().isEmpty())
            last = last.previous();
        QTextCursor end(last);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect caret = box.cursorRect(end);
        QVERIFY2(caret.bottom() < box.viewport()->height(),
                 qPrintable(u"%1 below %2"_s.arg(caret.bottom()).arg(box.viewport()->height())));
        QCOMPARE(box.Text(), ui->Text1.Text());
    }

    void fontsAreTheStandIns()
    {
        // Qt may add the foundry: "P052 [urw]".
        QVERIFY(QFontInfo(ui->c.font()).family().startsWith(u"P052"));
        QVERIFY(QFontInfo(ui->Label3.font()).family().startsWith(u"Z003"));
        QVERIFY(QFontInfo(ui->Text1.font()).family().startsWith(u"Liberation Sans"));
        QCOMPARE(ui->c.font().pixelSize(), 27);
        QCOMPARE(ui->Text1.font().pixelSize(), 11);
    }

    // The minus and the equals sign are drawn from the top of their boxes, as laid out: the
    // minus box sits 8 pixels higher, so the minus (an underscore) rises to about the middle
    // of the equals sign instead of lying on the baseline.
    void minusSitsNearTheEqualsSign()
    {
        const QImage shot = form->grab().toImage();
        const QColor ink = colorFromBgr(kNavy);
        auto meanInkRow = [&](const QWidget &label) {
            double rows = 0;
            int count = 0;
            const QRect box = label.geometry();
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (qAbs(shot.pixelColor(x, y).red() - ink.red()) < 60 &&
                        qAbs(shot.pixelColor(x, y).green() - ink.green()) < 60) {
                        rows += y;
                        ++count;
                    }
            return count ? rows / count : -1.0;
        };
        const double minus = meanInkRow(ui->Label1);
        const double equals = meanInkRow(ui->Label2);
        qInfo("ink rows: minus %.1f, equals %.1f", minus, equals);
        QVERIFY(minus > 0 && equals > 0);
        QVERIFY2(minus - equals >= 0 && minus - equals <= 5,
                 qPrintable(u"minus %1, equals %2"_s.arg(minus).arg(equals)));
    }

    // A right click into a box opens Qt's own menu: every entry in Greek, whatever the locale.
    void contextMenusAreGreek_data()
    {
        QTest::addColumn<test::AnyControl<Form1>>("box");
        QTest::newRow("answer box") << test::anyControl<Form1>(test::Form1Ref<TextBox>("c"));
        QTest::newRow("instructions")
            << test::anyControl<Form1>(test::Form1Ref<MultiLineTextBox>("Text1"));
    }
    void contextMenusAreGreek()
    {
        QFETCH(test::AnyControl<Form1>, box);
        QWidget &control = box(*form);
        // The instructions take their menu on their viewport, as a right click there would.
        auto *multi = qobject_cast<QPlainTextEdit *>(&control);
        QWidget *target = multi ? multi->viewport() : &control;
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QStringList english{u"Undo"_s,  u"Redo"_s,   u"Cut"_s,    u"Copy"_s,
                                  u"Paste"_s, u"Delete"_s, u"Select"_s, u"All"_s};
        int entries = 0;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++entries;
            // The shortcut after the tab stays as printed on the keys (Ctrl+C).
            const QString text = action->text().section(u'\t', 0, 0).remove(u'&');
            QVERIFY2(hasGreek(text), qPrintable(text));
            for (const QString &word : english)
                QVERIFY2(!text.contains(word, Qt::CaseInsensitive), qPrintable(text));
        }
        QVERIFY(entries >= 3);
        menu->close();
    }

    void bordersLieOverThePictures()
    {
        pose(5);
        answer(u"5"_s);
        pressCheck();
        deliverTicks(ui->Timer1);
        deliverTicks(ui->Timer2);
        const QImage shot = form->grab().toImage();
        const QColor paleYellow = colorFromBgr(kNeutral);
        // The snowman border's top line runs along the top of Image1, the headlight border's
        // left line along the left of Image8.
        QCOMPARE(shot.pixelColor(ui->Image1.x() + 40, ui->Image1.y()), paleYellow);
        QCOMPARE(shot.pixelColor(ui->Image8.x(), ui->Image8.y() + 20), paleYellow);
        // Inside the box the picture shows.
        QVERIFY(shot.pixelColor(ui->Image1.geometry().center()) != colorFromBgr(Bgr{0x008080FF}));
    }
};

AFAIRESI_TEST_MAIN(tst_Form1)
#include "tst_form1.moc"
