// The exercise window, driven as a pupil drives it: real clicks, typed keys, Tab and Enter.

#include "exercise_texts.h"
#include "form1.h"
#include "form1_layout.h"
#include "test_support.h"

#include <QFontMetrics>
#include <QtTest>
#include <memory>

using namespace afairesi;
using afairesi::test::deliverTicks;
using afairesi::test::FixedRandomSource;
using afairesi::test::RecordingReporter;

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

Snapshot snapshot(const Form1 &form)
{
    return {form.a.Text(),           form.b.Text(),
            form.c.Text(),           form.d.Text(),
            form.Text2.Text(),       form.Text3.Text(),
            form.d.BackColor(),      form.CorrectTally.value(),
            form.WrongTally.value(), form.Timer1.Enabled(),
            form.Timer2.Enabled(),   form.Image1.Picture(),
            form.Image8.Picture()};
}

} // namespace

class tst_Form1 : public QObject
{
    Q_OBJECT

private:
    FixedRandomSource random;
    std::unique_ptr<Form1> form;

    // Poses 10 − b through the new-attempt button, with the draw that gives b.
    void pose(int subtrahend)
    {
        random.setValues({float(subtrahend) / 10.0f});
        QTest::mouseClick(&form->Command1, Qt::LeftButton);
        QCOMPARE(form->b.Text(), QString::number(subtrahend));
    }
    void answer(const QString &typed)
    {
        QTest::mouseClick(&form->c, Qt::LeftButton); // empties the box first
        test::typeText(form->c, typed);
    }
    void pressCheck() { QTest::mouseClick(&form->Command2, Qt::LeftButton); }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        random.setValues({0.3f});
        form = std::make_unique<Form1>(random);
        form->Show();
    }
    void cleanup() { form.reset(); }

    void windowAsCreated()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form->geometry(), QRect(186, 123, 693, 552));
        QCOMPARE(form->a.Text(), QStringLiteral("10"));
        for (const TextBox *box : {&form->b, &form->c, &form->d, &form->Text2, &form->Text3})
            QVERIFY2(box->Text().isEmpty(), qPrintable(box->objectName()));
        QCOMPARE(form->d.BackColor(), kNeutral);
        QCOMPARE(form->CorrectTally.value(), 0);
        QVERIFY(form->CorrectTally.isInteger());
        QVERIFY(form->WrongTally.isInteger());
        QVERIFY(!form->Timer1.Enabled());
        QVERIFY(!form->Timer2.Enabled());
        QVERIFY(form->Timer3.Enabled());
        QCOMPARE(form->Timer1.interval(), 400);
        QCOMPARE(form->Timer2.interval(), 250);
        QCOMPARE(form->Timer3.interval(), 3000);
        QVERIFY(!form->Image1.Picture());
        QVERIFY(!form->Image8.Picture());
        QCOMPARE(form->Label3.Caption(), QString::fromUtf16(exercise::kAuthorLine));
        QCOMPARE(form->focusWidget(), &form->c); // d, a and b are out of the Tab order
    }

    void everyControlExistsOnce()
    {
        // 7 text boxes, 7 labels, 3 buttons, 17 images, 12 lines, 3 timers.
        QStringList names;
        for (QObject *child : form->children())
            if (!child->objectName().isEmpty() && child->objectName() != u"lines" &&
                child->objectName() != u"focusFrame")
                names << child->objectName();
        const auto *lines = test::findControl<LineLayer>(*form, "lines");
        QVERIFY(lines);
        for (const LineRow &line : lines->lines())
            names << QString::fromLatin1(line.name);
        QCOMPARE(names.size(), 49);
        names.removeDuplicates();
        QCOMPARE(names.size(), 49);
        for (const char *hidden : {"Label4", "Label5", "Image2", "Image9", "Image17"})
            QVERIFY(test::findControl(*form, hidden)->isHidden());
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
        answer(QStringLiteral("7"));
        pressCheck(); // a correct verdict with running animations, to be cleared
        deliverTicks(*form, "Timer1");
        deliverTicks(*form, "Timer2");
        const int seeds = random.randomizeCount;

        random.setValues({r});
        QTest::mouseClick(&form->Command1, Qt::LeftButton);

        QCOMPARE(random.randomizeCount, seeds + 1);
        QCOMPARE(form->b.Text(), subtrahend);
        QVERIFY(form->c.Text().isEmpty());
        QCOMPARE(form->focusWidget(), &form->c);
        QVERIFY(form->d.Text().isEmpty());
        QCOMPARE(form->d.BackColor(), kNeutral);
        QVERIFY(!form->Timer1.Enabled() && !form->Timer2.Enabled());
        QVERIFY(!form->Image1.Picture() && !form->Image8.Picture());
        QCOMPARE(form->Text2.Text(), QStringLiteral("1")); // tallies untouched
        QCOMPARE(form->CorrectTally.value(), 1);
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

        QCOMPARE(form->d.Text(), correct ? kCorrect : kWrong);
        QCOMPARE(form->d.BackColor(), correct ? kCorrectColour : kWrongColour);
        QCOMPARE(form->CorrectTally.value(), correct ? 1 : 0);
        QCOMPARE(form->WrongTally.value(), correct ? 0 : 1);
        // Only the tally box of the verdict's kind is written.
        QCOMPARE(form->Text2.Text(), correct ? QStringLiteral("1") : QString());
        QCOMPARE(form->Text3.Text(), correct ? QString() : QStringLiteral("1"));
        QCOMPARE(form->Timer1.Enabled(), correct);
        QCOMPARE(form->Timer2.Enabled(), correct);
        if (correct) {
            QVERIFY(!form->Image1.Picture()); // nothing shows before the first tick
        } else {
            QCOMPARE(form->Image1.Picture(), form->Image2.Picture());
            QVERIFY(form->Image1.Picture());
        }
        QVERIFY(!form->Image8.Picture());
        QCOMPARE(form->c.Text(), typed); // the check leaves the answer and the exercise alone
        QCOMPARE(form->b.Text(), QString::number(subtrahend));
    }

    void checkCountsEveryPress()
    {
        pose(4);
        answer(QStringLiteral("6"));
        pressCheck();
        pressCheck();
        QCOMPARE(form->CorrectTally.value(), 2);
        QCOMPARE(form->Text2.Text(), QStringLiteral("2"));
        QVERIFY(form->Timer1.Enabled() && form->Timer2.Enabled());
        answer(QStringLiteral("5"));
        pressCheck();
        pressCheck();
        pressCheck();
        QCOMPARE(form->WrongTally.value(), 3);
        QCOMPARE(form->Text3.Text(), QStringLiteral("3"));
        QCOMPARE(form->Text2.Text(), QStringLiteral("2"));
    }

    void wrongAfterCorrectStopsTheRewards()
    {
        pose(2);
        answer(QStringLiteral("8"));
        pressCheck();
        deliverTicks(*form, "Timer1", 3);
        deliverTicks(*form, "Timer2", 2);
        QVERIFY(form->Image8.Picture());
        answer(QStringLiteral("9"));
        pressCheck();
        QVERIFY(!form->Timer1.Enabled() && !form->Timer2.Enabled());
        QCOMPARE(form->Image1.Picture(), form->Image2.Picture());
        QVERIFY(!form->Image8.Picture());
    }

    void checkUsesTheCurrentTexts()
    {
        QTest::mouseClick(&form->a, Qt::LeftButton);
        QCOMPARE(form->focusWidget(), &form->a); // the mouse reaches the minuend box
        form->a.selectAll();
        QTest::keyClicks(&form->a, QStringLiteral("12"));
        QTest::mouseClick(&form->b, Qt::LeftButton);
        QTest::keyClicks(&form->b, QStringLiteral("5"));
        answer(QStringLiteral("7"));
        pressCheck();
        QCOMPARE(form->d.Text(), kCorrect);
    }

    void typedTallyTextStaysUntilItsNextCheck()
    {
        QTest::mouseClick(&form->Text2, Qt::LeftButton);
        QTest::keyClicks(&form->Text2, QStringLiteral("99"));
        pose(1);
        answer(QStringLiteral("8"));
        pressCheck(); // wrong: Text2 keeps the typed text, the count is not affected
        QCOMPARE(form->Text2.Text(), QStringLiteral("99"));
        answer(QStringLiteral("9"));
        pressCheck();
        QCOMPARE(form->Text2.Text(), QStringLiteral("1"));
    }

    void tallyWidensPast32767()
    {
        form->CorrectTally = Tally(Integer(32767));
        pose(5);
        answer(QStringLiteral("5"));
        pressCheck();
        QCOMPARE(form->Text2.Text(), QStringLiteral("32768"));
        QVERIFY(!form->CorrectTally.isInteger());
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QString>("minuend");
        QTest::addColumn<QString>("subtrahend"); // "" leaves the box as created: empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("hint"); // a piece of what the pupil reads
        const QString newAttempt = QString::fromUtf16(exercise::kNewAttempt);
        QTest::newRow("before any new attempt") << "10"
                                                << ""
                                                << "7"
                                                << "b" << newAttempt;
        QTest::newRow("empty answer") << "10"
                                      << "3"
                                      << ""
                                      << "c" << QStringLiteral("απάντησή σου");
        QTest::newRow("blanks only") << "10"
                                     << "3"
                                     << "   "
                                     << "c" << QStringLiteral("απάντησή σου");
        QTest::newRow("letters") << "10"
                                 << "3"
                                 << "abc"
                                 << "c" << QStringLiteral("ακέραιος");
        QTest::newRow("decimal") << "10"
                                 << "3"
                                 << "7.5"
                                 << "c" << QStringLiteral("ακέραιος");
        QTest::newRow("too big") << "10"
                                 << "3"
                                 << "99999"
                                 << "c" << QStringLiteral("μεγάλος");
        QTest::newRow("Greek letters") << "10"
                                       << "3"
                                       << "επτά"
                                       << "c" << QStringLiteral("ακέραιος");
        QTest::newRow("minuend changed") << "δέκα"
                                         << "3"
                                         << "7"
                                         << "a" << newAttempt;
        QTest::newRow("difference overflows") << "-32768"
                                              << "1"
                                              << "5"
                                              << "" << newAttempt;
    }
    void badInputChangesNothing()
    {
        QFETCH(QString, minuend);
        QFETCH(QString, subtrahend);
        QFETCH(QString, typed);
        QFETCH(QString, source);
        QFETCH(QString, hint);
        RecordingReporter reporter;
        if (!subtrahend.isEmpty())
            pose(subtrahend.toInt());
        form->a.setText(minuend);
        answer(typed);
        const Snapshot before = snapshot(*form);

        pressCheck();

        QCOMPARE(snapshot(*form), before);
        QCOMPARE(reporter.messages.size(), std::size_t(1));
        QCOMPARE(reporter.sources.front(), source);
        QVERIFY2(reporter.messages.front().contains(hint), qPrintable(reporter.messages.front()));
        QCOMPARE(form->focusWidget(), &form->c);
    }

    void clickIntoTheAnswerBoxEmptiesIt()
    {
        pose(3);
        QTest::keyClicks(&form->c, QStringLiteral("7"));
        // Focus from SetFocus or the Tab key leaves the text alone.
        form->Command1.setFocus();
        form->c.SetFocus();
        QCOMPARE(form->c.Text(), QStringLiteral("7"));
        form->Text3.setFocus();
        QTest::keyClick(&form->Text3, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), &form->c);
        QCOMPARE(form->c.Text(), QStringLiteral("7"));
        // Any mouse click inside empties it, also when it already has the focus.
        QTest::mouseClick(&form->c, Qt::LeftButton);
        QVERIFY(form->c.Text().isEmpty());
        QTest::keyClicks(&form->c, QStringLiteral("8"));
        QTest::mouseClick(&form->c, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(form->c.Text().isEmpty());
        QCOMPARE(form->d.Text(), QString()); // and changes nothing else
    }

    void tabVisitsTheTabStopsInOrder()
    {
        const std::vector<QWidget *> order{&form->c,        &form->Command1, &form->Command2,
                                           &form->Command3, &form->Text1,    &form->Text2,
                                           &form->Text3,    &form->c};
        form->c.SetFocus();
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            QCOMPARE(form->focusWidget()->objectName(), order[i]->objectName());
        }
    }

    void enterPressesNoButton()
    {
        pose(3);
        QTest::keyClicks(&form->c, QStringLiteral("7"));
        QTest::keyClick(&form->c, Qt::Key_Return);
        QTest::keyClick(&form->c, Qt::Key_Enter);
        QTest::keyClick(&form->c, Qt::Key_Escape);
        QVERIFY(form->d.Text().isEmpty());
        QCOMPARE(form->CorrectTally.value(), 0);
        QCOMPARE(form->b.Text(), QStringLiteral("3"));
    }

    void keyboardOnlyRound()
    {
        QTest::keyClick(&form->c, Qt::Key_Tab); // to the new-attempt button
        QCOMPARE(form->focusWidget(), &form->Command1);
        random.setValues({0.4f});
        QTest::keyClick(&form->Command1, Qt::Key_Space);
        QCOMPARE(form->focusWidget(), &form->c);
        QTest::keyClicks(&form->c, QStringLiteral("6"));
        QTest::keyClick(&form->c, Qt::Key_Tab);
        QTest::keyClick(&form->Command1, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), &form->Command2);
        QTest::keyClick(&form->Command2, Qt::Key_Space);
        QCOMPARE(form->d.Text(), kCorrect);
    }

    void instructionsKeepEveryBlank()
    {
        const QString text = form->Text1.Text(); // read back through the widget
        QCOMPARE(text, QString::fromUtf16(exercise::kInstructions.data()));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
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
        QVERIFY(lines[9].startsWith(QString(7, u' ') + QStringLiteral("Καλή διασκέδαση.")));
        QVERIFY(lines[0].contains(QStringLiteral("\"ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ\"")));
        QVERIFY(!text.contains(u'\t'));
    }

    void textsRenderAndFit()
    {
        // Every text, including the ones that only appear later, in the control that shows it.
        struct Shown
        {
            QWidget *control;
            QString text;
        };
        const std::vector<Shown> texts{
            {&form->d, kCorrect},
            {&form->d, kWrong},
            {&form->a, QStringLiteral("-32768")},
            {&form->Label1, form->Label1.Caption()},
            {&form->Label2, form->Label2.Caption()},
            {&form->Label3, form->Label4.Caption()},
            {&form->Label3, form->Label5.Caption()},
            {&form->Label6, form->Label6.Caption()},
            {&form->Label7, form->Label7.Caption()},
            {&form->Text2, QStringLiteral("999")},
            {&form->Command2, form->Command2.Caption()},
            {&form->Command3, form->Command3.Caption()},
        };
        for (const auto &[control, text] : texts) {
            const QString problem = test::textProblem(*control, text, 4);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // The new-attempt caption wraps onto two lines, as a platform button would.
        const QRect caption = form->Command1.captionRect();
        QVERIFY(caption.height() > QFontMetrics(form->Command1.font()).height());
        QVERIFY(form->Command1.rect().contains(caption));
        // The instructions fit their box without scrolling.
        QVERIFY(form->Text1.document()->size().height() <= form->Text1.viewport()->height());
    }

    void fontsAreTheStandIns()
    {
        // Qt may add the foundry: "P052 [urw]".
        QVERIFY(QFontInfo(form->c.font()).family().startsWith(u"P052"));
        QVERIFY(QFontInfo(form->Label3.font()).family().startsWith(u"Z003"));
        QVERIFY(QFontInfo(form->Text1.font()).family().startsWith(u"Liberation Sans"));
        QCOMPARE(form->c.font().pixelSize(), 27);
        QCOMPARE(form->Text1.font().pixelSize(), 11);
    }

    void bordersLieOverThePictures()
    {
        pose(5);
        answer(QStringLiteral("5"));
        pressCheck();
        deliverTicks(*form, "Timer1");
        deliverTicks(*form, "Timer2");
        const QImage shot = form->grab().toImage();
        const QColor paleYellow = colorFromBgr(kNeutral);
        // The snowman border's top line runs along the top of Image1, the headlight border's
        // left line along the left of Image8.
        QCOMPARE(shot.pixelColor(form->Image1.x() + 40, form->Image1.y()), paleYellow);
        QCOMPARE(shot.pixelColor(form->Image8.x(), form->Image8.y() + 20), paleYellow);
        // Inside the box the picture shows.
        QVERIFY(shot.pixelColor(form->Image1.geometry().center()) != colorFromBgr(Bgr{0x008080FF}));
    }
};

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
