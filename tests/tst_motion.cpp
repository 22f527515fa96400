// Both windows where the desktop asks for less motion: nothing changes on its own, a right
// answer shows the finished snowman and the headlights on at once, and the wish may come and go
// at any moment, on a shown or a hidden window, leaving a whole picture and no timer running
// that should not. The wish comes as the platform hands it to the navigation.

#include "exercise_texts.h"
#include "start_texts.h"
#include "windows.h"

#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

using namespace afairesi;
using afairesi::test::deliverTicks;

namespace {

// When the desktop's wish comes, against the exercise window's life.
enum class WishComes { Never, BeforeTheWindowIsBuilt, WhileItIsBuiltNotLoaded, OnceItIsOpen };

} // namespace

Q_DECLARE_METATYPE(WishComes)

class tst_Motion : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::Program> program;

    test::Form2Controls &startUi() { return program->startControls(); }
    test::Form1Controls &exerciseUi() { return program->exerciseControls(); }
    void press(CommandButton &button) { QTest::mouseClick(&button, Qt::LeftButton); }
    void wishLessMotion(bool less)
    {
        Q_EMIT program->application.platform().wishesChanged({.lessMotion = less});
    }

    // 10 − 3 (the first draw, 0.3): the answer is 7.
    void check(const QString &answer)
    {
        QTest::mouseClick(&exerciseUi().c, Qt::LeftButton);
        QTest::keyClicks(&exerciseUi().c, answer);
        press(exerciseUi().Command2);
    }
    void newAttempt() { press(exerciseUi().Command1); }

    // The start window as its load left it, and nothing on it that could change it.
    void verifyStartWindowHoldsStill()
    {
        test::Form2Controls &ui = startUi();
        QVERIFY(!ui.Timer1.isActive());
        QVERIFY(!ui.Timer2.isActive());
        QCOMPARE(ui.c.Picture(), ui.a.Picture());
        QCOMPARE(ui.Text4.Text(), QString::fromUtf16(start::kMotto));
    }
    // The rewards show the finished snowman and the headlights on, and stay so.
    void verifyFinishedRewards()
    {
        test::Form1Controls &ui = exerciseUi();
        QVERIFY(ui.Image1.Picture());
        QCOMPARE(ui.Image1.Picture(), ui.Image7.Picture()); // the last snowman frame
        QVERIFY(ui.Image8.Picture());
        QCOMPARE(ui.Image8.Picture(), ui.Image10.Picture()); // the headlights flaring
        QVERIFY(ui.Image10.Picture() != ui.Image9.Picture());
        QCOMPARE(deliverTicks(ui.Timer1, 10) + deliverTicks(ui.Timer2, 10), 0);
        QCOMPARE(ui.Image1.Picture(), ui.Image7.Picture());
        QCOMPARE(ui.Image8.Picture(), ui.Image10.Picture());
    }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init() { program = std::make_unique<test::Program>(std::vector<float>{0.3f}); }
    void cleanup() { program.reset(); }

    // Whenever the wish comes, the start window shows the first cover and the motto from then
    // on, whatever its ticks had shown and whatever was typed into the band.
    void startWindowHoldsItsFirstState_data()
    {
        QTest::addColumn<int>("ticksBefore");
        QTest::newRow("at once") << 0;
        QTest::newRow("on the second cover and the web address") << 2;
        QTest::newRow("on the third cover and the motto") << 3;
    }
    void startWindowHoldsItsFirstState()
    {
        QFETCH(int, ticksBefore);
        test::Form2Controls &ui = startUi();
        deliverTicks(ui.Timer1, ticksBefore);
        deliverTicks(ui.Timer2, ticksBefore);
        QTest::keyClicks(&ui.Text4, u"abc"_s);
        wishLessMotion(true);
        verifyStartWindowHoldsStill();
        QCOMPARE(deliverTicks(ui.Timer1, 5) + deliverTicks(ui.Timer2, 5), 0);

        // The wish goes: the slideshow and the band move on from where they stood.
        wishLessMotion(false);
        QVERIFY(ui.Timer1.isActive() && ui.Timer2.isActive());
        const std::vector<Image *> covers{&ui.a, &ui.b, &ui.d};
        QCOMPARE(deliverTicks(ui.Timer1), 1);
        QCOMPARE(ui.c.Picture(), covers[std::size_t(ticksBefore) % 3]->Picture());
        QCOMPARE(deliverTicks(ui.Timer2), 1);
        QCOMPARE(ui.Text4.Text(),
                 QString::fromUtf16(ticksBefore % 2 ? start::kWebAddress : start::kMotto));
    }

    // The wish known before the start window loads: it never moves, from its first paint on.
    void wishBeforeTheStartWindowLoads()
    {
        program.reset();
        test::TestRun testRun;
        test::FixedRandomSource random;
        Application application(*qGuiApp, testRun.run, random, Application::Hearing::Nothing);
        Q_EMIT application.platform().wishesChanged({.lessMotion = true});
        test::Form2Controls ui(application.start());
        QVERIFY(!ui.Timer1.isActive() && !ui.Timer2.isActive());
        QCOMPARE(ui.c.Picture(), ui.a.Picture());
        QCOMPARE(ui.Text4.Text(), QString::fromUtf16(start::kMotto));
    }

    // What the platform tells where the desktop says nothing changes nothing.
    void noWishKeepsTheDesign()
    {
        Q_EMIT program->application.platform().wishesChanged({});
        test::Form2Controls &ui = startUi();
        QCOMPARE(deliverTicks(ui.Timer1, 2), 2);
        QCOMPARE(ui.c.Picture(), ui.b.Picture());
        press(ui.Command1);
        newAttempt();
        check(u"7"_s);
        QVERIFY(exerciseUi().Timer1.isActive() && exerciseUi().Timer2.isActive());
        QVERIFY(exerciseUi().Timer3.isActive());
        QVERIFY(!exerciseUi().Image1.Picture()); // the first tick shows the first frame
    }

    // A round judged as designed, with the rewards at once where the desktop asks for less
    // motion, whenever the wish came: the verdicts, their colours and the tallies are the
    // design's in every case.
    void roundWithTheWish_data()
    {
        QTest::addColumn<WishComes>("comes");
        QTest::newRow("no wish") << WishComes::Never;
        QTest::newRow("before the exercise window is built") << WishComes::BeforeTheWindowIsBuilt;
        QTest::newRow("while it is built ahead, not loaded") << WishComes::WhileItIsBuiltNotLoaded;
        QTest::newRow("once it is open") << WishComes::OnceItIsOpen;
    }
    void roundWithTheWish()
    {
        QFETCH(WishComes, comes);
        const bool less = comes != WishComes::Never;
        if (comes == WishComes::BeforeTheWindowIsBuilt)
            wishLessMotion(true);
        program->test.run.idle().drain(); // the exercise window is built behind the start window
        if (comes == WishComes::WhileItIsBuiltNotLoaded)
            wishLessMotion(true);
        press(startUi().Command1);
        if (comes == WishComes::OnceItIsOpen)
            wishLessMotion(true);
        test::Form1Controls &ui = exerciseUi();
        QCOMPARE(ui.Timer3.isActive(), !less); // the credit line
        QCOMPARE(ui.Label3.Caption(), QString::fromUtf16(exercise::kAuthorLine));
        QVERIFY(!ui.Timer1.isActive() && !ui.Timer2.isActive());

        newAttempt();
        QVERIFY(!ui.Image1.Picture() && !ui.Image8.Picture());
        check(u"7"_s);
        QCOMPARE(ui.d.Text(), QString::fromUtf16(exercise::kCorrectVerdict));
        QCOMPARE(ui.d.BackColor(), form1::kCorrectColour);
        QCOMPARE(ui.Text2.Text(), u"1"_s);
        QCOMPARE(program->exercise().correctTally().value(), 1);
        if (less) {
            verifyFinishedRewards();
        } else {
            QVERIFY(ui.Timer1.isActive() && ui.Timer2.isActive());
            QVERIFY(!ui.Image1.Picture()); // until the first tick
        }

        check(u"1"_s);
        QCOMPARE(ui.d.Text(), QString::fromUtf16(exercise::kWrongVerdict));
        QCOMPARE(ui.d.BackColor(), form1::kWrongColour);
        QCOMPARE(ui.Text3.Text(), u"1"_s);
        QCOMPARE(ui.Text2.Text(), u"1"_s);
        QVERIFY(!ui.Timer1.isActive() && !ui.Timer2.isActive());
        QCOMPARE(ui.Image1.Picture(), ui.Image2.Picture()); // the first snowman frame
        QVERIFY(!ui.Image8.Picture());

        newAttempt();
        QVERIFY(!ui.Image1.Picture() && !ui.Image8.Picture());
        QCOMPARE(ui.d.BackColor(), form1::kNeutral);
        if (less) // no tick ever changed the start window either
            verifyStartWindowHoldsStill();
    }

    // The wish comes while the snowman is half built and the credit line shows its second
    // line, on the exercise window shown or hidden behind the start window: at once the
    // rewards are finished, the credit line shows the author line, and every timer of both
    // windows is off. When it goes, the rewards and every text move on from where they stood.
    void wishComesAndGoesMidAnimation_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("exercise window shown") << false;
        QTest::newRow("exercise window hidden") << true;
    }
    void wishComesAndGoesMidAnimation()
    {
        QFETCH(bool, hidden);
        press(startUi().Command1);
        test::Form1Controls &ui = exerciseUi();
        newAttempt();
        check(u"7"_s);
        deliverTicks(ui.Timer1, 2); // Image3: two balls of the snowman
        deliverTicks(ui.Timer2, 3); // Image11
        deliverTicks(ui.Timer3, 2); // the place and year
        QCOMPARE(ui.Image1.Picture(), ui.Image3.Picture());
        QCOMPARE(ui.Label3.Caption(), QString::fromUtf16(exercise::kPlaceAndYearLine));
        if (hidden)
            press(ui.Command3);

        wishLessMotion(true);
        verifyFinishedRewards();
        QVERIFY(!ui.Timer3.isActive());
        QCOMPARE(ui.Label3.Caption(), QString::fromUtf16(exercise::kAuthorLine));
        verifyStartWindowHoldsStill();
        QCOMPARE(program->exercise().snowmanAnimation().Step(), 2u);
        if (hidden) { // and so it shows on coming back
            press(startUi().Command1);
            QVERIFY(program->exercise().isVisible());
            QCOMPARE(ui.Image1.Picture(), ui.Image7.Picture());
        }
        // A second right answer while held keeps the rewards finished and still.
        check(u"7"_s);
        verifyFinishedRewards();

        wishLessMotion(false);
        QVERIFY(ui.Timer1.isActive() && ui.Timer2.isActive() && ui.Timer3.isActive());
        QVERIFY(startUi().Timer1.isActive() && startUi().Timer2.isActive());
        QCOMPARE(deliverTicks(ui.Timer1), 1);
        QCOMPARE(ui.Image1.Picture(), ui.Image4.Picture()); // on from the step it stood at
        QCOMPARE(deliverTicks(ui.Timer2), 1);
        QCOMPARE(ui.Image8.Picture(), ui.Image12.Picture());
        QCOMPARE(deliverTicks(ui.Timer3), 1);
        QCOMPARE(ui.Label3.Caption(), QString::fromUtf16(exercise::kAuthorLine));
    }

    // A reward stopped while the wish holds stays stopped when it goes, and a wish that comes
    // while no reward runs shows none: no finished snowman without a right answer.
    void stoppedRewardsStayStopped_data()
    {
        QTest::addColumn<bool>("wrongFirst");
        QTest::addColumn<bool>("rightWhileHeld");
        QTest::newRow("after a new attempt") << false << false;
        QTest::newRow("after a wrong answer") << true << false;
        QTest::newRow("a right answer, then a wrong one while held") << false << true;
    }
    void stoppedRewardsStayStopped()
    {
        QFETCH(bool, wrongFirst);
        QFETCH(bool, rightWhileHeld);
        press(startUi().Command1);
        test::Form1Controls &ui = exerciseUi();
        newAttempt();
        if (wrongFirst)
            check(u"1"_s);
        const Picture snowman = ui.Image1.Picture();
        wishLessMotion(true);
        QCOMPARE(ui.Image1.Picture(), snowman);
        QVERIFY(!ui.Image8.Picture());
        if (rightWhileHeld) {
            check(u"7"_s);
            verifyFinishedRewards();
            check(u"1"_s);
            QCOMPARE(ui.Image1.Picture(), ui.Image2.Picture());
        }
        wishLessMotion(false);
        QVERIFY(!ui.Timer1.isActive() && !ui.Timer2.isActive());
        QVERIFY(ui.Timer3.isActive());
        wishLessMotion(true); // the same wish twice is the wish once
        wishLessMotion(true);
        wishLessMotion(false);
        QVERIFY(!ui.Timer1.isActive() && !ui.Timer2.isActive());
    }

    // After the end of the run no wish starts a timer again.
    void noWishAfterTheEnd()
    {
        wishLessMotion(true);
        press(startUi().Command2);
        QCOMPARE(program->test.ends, 1);
        wishLessMotion(false);
        QVERIFY(!startUi().Timer1.isActive() && !startUi().Timer2.isActive());
    }
};

AFAIRESI_TEST_MAIN(tst_Motion)
#include "tst_motion.moc"
