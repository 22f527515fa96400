// The whole run: start-up on the start window, the moves between the windows, and the end.

#include "navigation.h"
#include "signals.h"
#include "windows.h"

#include <QtTest>
#include <csignal>
#include <memory>
#include <set>

using namespace afairesi;
using afairesi::test::deliverTicks;

class tst_Navigation : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::Program> program;

    Form2 &start() { return program->start(); }
    Form1 &exercise() { return program->exercise(); }
    test::Form2Controls &startUi() { return program->startControls(); }
    test::Form1Controls &exerciseUi() { return program->exerciseControls(); }
    void press(CommandButton &button) { QTest::mouseClick(&button, Qt::LeftButton); }

    // The exercise window, built whether or not it has come into being for the pupil.
    Form1 *builtExerciseWindow()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *form1 = qobject_cast<Form1 *>(window))
                return form1;
        return nullptr;
    }
    // How often any picture of either window has been decoded and scaled.
    int preparations()
    {
        std::set<const PictureData *> pictures;
        for (QWidget *window : QApplication::topLevelWidgets())
            for (const Image *image : window->findChildren<Image *>())
                if (image->Picture())
                    pictures.insert(image->Picture().get());
        int total = 0;
        for (const PictureData *picture : pictures)
            total += picture->preparations();
        return total;
    }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init() { program = std::make_unique<test::Program>(std::vector<float>{0.3f}); }
    void cleanup() { program.reset(); }

    void startsOnTheStartWindowAlone()
    {
        QVERIFY(start().isLoaded());
        QVERIFY(start().isVisible());
        QVERIFY(!program->navigation.exerciseWindow());
    }

    // Once the start window has been painted, the exercise window is got ready behind it in
    // idle time, but it comes into being for the pupil only at the first press: Form_Load runs
    // and its timers start then, so the credit line's first tick still comes one full
    // interval after the press, and the reward timers never tick before it.
    void exerciseWindowIsReadyAheadButComesIntoBeingAtThePress()
    {
        QVERIFY(!program->navigation.isPrepared());
        QVERIFY(!builtExerciseWindow()); // nothing before the first paint
        for (int pass = 0; pass < 100 && !program->navigation.isPrepared(); ++pass)
            QCoreApplication::processEvents();
        QVERIFY(program->navigation.isPrepared());

        Form1 *ahead = builtExerciseWindow();
        QVERIFY(ahead);
        QVERIFY(!program->navigation.exerciseWindow());
        QVERIFY(!ahead->isLoaded() && !ahead->isVisible());
        for (const QTimer *timer : ahead->findChildren<QTimer *>())
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));

        press(startUi().Command1);
        QCOMPARE(program->navigation.exerciseWindow(), ahead); // built once
        QVERIFY(ahead->isLoaded() && ahead->isVisible());
        QVERIFY(!start().isVisible());
        QVERIFY(exerciseUi().Timer3.isActive());
        QVERIFY(exerciseUi().Timer3.remainingTime() > 2000); // started at the press
        QVERIFY(!exerciseUi().Timer1.isActive() && !exerciseUi().Timer2.isActive());
        QCOMPARE(exerciseUi().Label3.Caption(), exerciseUi().Label4.Caption());
        QCOMPARE(exercise().correctTally().value(), 0);
        QCOMPARE(exercise().focusWidget(), &exerciseUi().c);
    }

    // After the preparation no tick decodes or scales a picture, in the first cycle of an
    // animation or later, and no paint does either: a tick hands a ready picture over.
    void ticksAndPaintsOnlyShowReadyPictures()
    {
        program->navigation.prepareNow();
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("7"));
        press(exerciseUi().Command2); // right: both reward animations run
        const int before = preparations();
        QVERIFY(before > 0);

        for (int tick = 0; tick < 10; ++tick) {
            QCOMPARE(deliverTicks(exercise(), "Timer1"), 1);
            QCOMPARE(deliverTicks(exercise(), "Timer2"), 1);
            (void)exercise().grab();
        }
        press(exerciseUi().Command3);
        for (int tick = 0; tick < 4; ++tick) {
            QCOMPARE(deliverTicks(start(), "Timer1"), 1);
            (void)start().grab();
        }
        QCOMPARE(preparations(), before);
    }

    void startButtonCreatesTheExerciseWindowOnce()
    {
        press(startUi().Command1);
        Form1 *first = program->navigation.exerciseWindow();
        QVERIFY(first);
        QVERIFY(first->isLoaded());
        QVERIFY(first->isVisible());
        QVERIFY(!start().isVisible());
        QCOMPARE(first->pos(), start().pos()); // both open at the same place

        for (int round = 0; round < 5; ++round) {
            press(exerciseUi().Command3);
            QVERIFY(start().isVisible() && !exercise().isVisible());
            press(startUi().Command1);
            QVERIFY(!start().isVisible() && exercise().isVisible());
        }
        QCOMPARE(program->navigation.exerciseWindow(), first);
    }

    void roundTripKeepsEverything()
    {
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("7"));
        press(exerciseUi().Command2); // correct: green, the rewards run
        QTest::mouseClick(&exerciseUi().c, Qt::LeftButton);
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("4"));
        press(exerciseUi().Command2); // wrong: red
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("7"));
        press(exerciseUi().Command2); // correct again
        deliverTicks(exercise(), "Timer1", 2);

        press(exerciseUi().Command3);
        // The rewards go on while the exercise window is hidden, and so does the band.
        QCOMPARE(deliverTicks(exercise(), "Timer1", 3), 3);
        deliverTicks(start(), "Timer2", 2);
        const QString band = startUi().Text4.Text();
        press(startUi().Command1);

        QCOMPARE(exercise().correctTally().value(), 2); // Form_Load did not run again
        QCOMPARE(exercise().wrongTally().value(), 1);
        QCOMPARE(exerciseUi().Text2.Text(), QStringLiteral("2"));
        QCOMPARE(exerciseUi().Text3.Text(), QStringLiteral("1"));
        QCOMPARE(exerciseUi().b.Text(), QStringLiteral("3"));
        QCOMPARE(exerciseUi().c.Text(), QStringLiteral("7"));
        QCOMPARE(exerciseUi().d.BackColor(), Bgr{0x0000FF00});
        QVERIFY(exerciseUi().Timer1.Enabled());
        QCOMPARE(exerciseUi().Image1.Picture(), exerciseUi().Image6.Picture());

        press(exerciseUi().Command3);
        QCOMPARE(startUi().Text4.Text(), band); // the band does not start over
    }

    void endButtonEndsTheRun()
    {
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("7"));
        press(exerciseUi().Command2);
        press(exerciseUi().Command3);

        press(startUi().Command2);

        QCOMPARE(program->test.ends, 1);
        QVERIFY(!start().isVisible() && !exercise().isVisible());
        for (Form *window : std::initializer_list<Form *>{&start(), &exercise()})
            for (QTimer *timer : window->findChildren<QTimer *>())
                QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        // No handler runs any more.
        const int draws = program->random.randomizeCount;
        exerciseUi().Command1.click();
        QCOMPARE(program->random.randomizeCount, draws);
        press(startUi().Command2);
        QCOMPARE(program->test.ends, 1);
    }

    void closingEitherWindowEndsTheRun_data()
    {
        QTest::addColumn<bool>("fromExercise");
        QTest::newRow("start window") << false;
        QTest::newRow("exercise window") << true;
    }
    void closingEitherWindowEndsTheRun()
    {
        QFETCH(bool, fromExercise);
        if (fromExercise)
            press(startUi().Command1);
        QWidget &window = fromExercise ? static_cast<QWidget &>(exercise()) : start();
        window.close();
        QCOMPARE(program->test.ends, 1);
        // The hidden window does not linger on.
        QVERIFY(!start().isVisible());
        if (program->navigation.exerciseWindow())
            QVERIFY(!exercise().isVisible());
        QVERIFY(!startUi().Timer1.isActive());
    }

    void terminationSignalsEndTheRun_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void terminationSignalsEndTheRun()
    {
        QFETCH(int, signal);
        endOnTerminationSignals(program->test.run);
        press(startUi().Command1);
        std::raise(signal);
        QCoreApplication::processEvents(); // the event loop picks the signal up
        QCOMPARE(program->test.ends, 1);
        QVERIFY(!start().isVisible() && !exercise().isVisible());
        QVERIFY(!exerciseUi().Timer3.isActive());
    }

    // A pupil's whole road: start, a new attempt, an answer, the verdict, back, and the end.
    void typicalRoad()
    {
        QCOMPARE(start().focusWidget(), &startUi().Command2);
        press(startUi().Command1);
        QCOMPARE(exercise().focusWidget(), &exerciseUi().c);
        QCOMPARE(exercise().correctTally().value(), 0);
        QVERIFY(!exerciseUi().Timer1.Enabled());

        program->random.setValues({0.6f});
        press(exerciseUi().Command1);
        QCOMPARE(exerciseUi().b.Text(), QStringLiteral("6"));
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("4"));
        press(exerciseUi().Command2);
        QCOMPARE(exerciseUi().d.Text(), QStringLiteral("Σ Ω Σ Τ Ο "));
        QCOMPARE(exerciseUi().Text2.Text(), QStringLiteral("1"));
        deliverTicks(exercise(), "Timer1");
        deliverTicks(exercise(), "Timer2");
        QCOMPARE(exerciseUi().Image1.Picture(), exerciseUi().Image2.Picture());
        QCOMPARE(exerciseUi().Image8.Picture(), exerciseUi().Image9.Picture());

        QTest::mouseClick(&exerciseUi().c, Qt::LeftButton);
        QVERIFY(exerciseUi().c.Text().isEmpty());
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("5"));
        press(exerciseUi().Command2);
        QCOMPARE(exerciseUi().d.Text(), QStringLiteral("Λ Α Θ Ο Σ "));
        QCOMPARE(exerciseUi().Text3.Text(), QStringLiteral("1"));

        press(exerciseUi().Command3);
        QVERIFY(start().isVisible());
        press(startUi().Command2);
        QCOMPARE(program->test.ends, 1);
    }
};

QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
