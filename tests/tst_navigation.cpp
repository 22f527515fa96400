// The whole run: start-up on the start window, the moves between the windows, and the end.

#include "navigation.h"
#include "signals.h"
#include "test_support.h"

#include <QtTest>
#include <csignal>
#include <memory>

using namespace afairesi;
using afairesi::test::deliverTicks;
using afairesi::test::EndRecorder;
using afairesi::test::FixedRandomSource;

class tst_Navigation : public QObject
{
    Q_OBJECT

private:
    FixedRandomSource random{{0.3f}};
    std::unique_ptr<EndRecorder> ends;
    std::unique_ptr<Navigation> navigation;

    Form2 &start() { return navigation->startWindow(); }
    Form1 &exercise() { return *navigation->exerciseWindow(); }
    void press(CommandButton &button) { QTest::mouseClick(&button, Qt::LeftButton); }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        ends = std::make_unique<EndRecorder>();
        navigation = std::make_unique<Navigation>(random);
        navigation->start();
    }
    void cleanup()
    {
        navigation.reset();
        ends.reset();
    }

    void startsOnTheStartWindowAlone()
    {
        QVERIFY(start().isLoaded());
        QVERIFY(start().isVisible());
        QVERIFY(!navigation->exerciseWindow());
    }

    void startButtonCreatesTheExerciseWindowOnce()
    {
        press(start().Command1);
        Form1 *first = navigation->exerciseWindow();
        QVERIFY(first);
        QVERIFY(first->isLoaded());
        QVERIFY(first->isVisible());
        QVERIFY(!start().isVisible());
        QCOMPARE(first->pos(), start().pos()); // both open at the same place

        for (int round = 0; round < 5; ++round) {
            press(exercise().Command3);
            QVERIFY(start().isVisible() && !exercise().isVisible());
            press(start().Command1);
            QVERIFY(!start().isVisible() && exercise().isVisible());
        }
        QCOMPARE(navigation->exerciseWindow(), first);
    }

    void roundTripKeepsEverything()
    {
        press(start().Command1);
        press(exercise().Command1);
        QTest::keyClicks(&exercise().c, QStringLiteral("7"));
        press(exercise().Command2); // correct: green, the rewards run
        QTest::mouseClick(&exercise().c, Qt::LeftButton);
        QTest::keyClicks(&exercise().c, QStringLiteral("4"));
        press(exercise().Command2); // wrong: red
        press(exercise().Command1);
        QTest::keyClicks(&exercise().c, QStringLiteral("7"));
        press(exercise().Command2); // correct again
        deliverTicks(exercise(), "Timer1", 2);

        press(exercise().Command3);
        // The rewards go on while the exercise window is hidden, and so does the band.
        QCOMPARE(deliverTicks(exercise(), "Timer1", 3), 3);
        deliverTicks(start(), "Timer2", 2);
        const QString band = start().Text4.Text();
        press(start().Command1);

        QCOMPARE(exercise().CorrectTally.value(), 2); // Form_Load did not run again
        QCOMPARE(exercise().WrongTally.value(), 1);
        QCOMPARE(exercise().Text2.Text(), QStringLiteral("2"));
        QCOMPARE(exercise().Text3.Text(), QStringLiteral("1"));
        QCOMPARE(exercise().b.Text(), QStringLiteral("3"));
        QCOMPARE(exercise().c.Text(), QStringLiteral("7"));
        QCOMPARE(exercise().d.BackColor(), Bgr{0x0000FF00});
        QVERIFY(exercise().Timer1.Enabled());
        QCOMPARE(exercise().Image1.Picture(), exercise().Image6.Picture());

        press(exercise().Command3);
        QCOMPARE(start().Text4.Text(), band); // the band does not start over
    }

    void endButtonEndsTheRun()
    {
        press(start().Command1);
        press(exercise().Command1);
        QTest::keyClicks(&exercise().c, QStringLiteral("7"));
        press(exercise().Command2);
        press(exercise().Command3);

        press(start().Command2);

        QCOMPARE(ends->count, 1);
        QVERIFY(!start().isVisible() && !exercise().isVisible());
        for (Form *window : std::initializer_list<Form *>{&start(), &exercise()})
            for (QTimer *timer : window->findChildren<QTimer *>())
                QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        // No handler runs any more.
        exercise().dispatch([] { QFAIL("a handler ran after the end"); });
        press(start().Command2);
        QCOMPARE(ends->count, 1);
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
            press(start().Command1);
        QWidget &window = fromExercise ? static_cast<QWidget &>(exercise()) : start();
        window.close();
        QCOMPARE(ends->count, 1);
        // The hidden window does not linger on.
        QVERIFY(!start().isVisible());
        if (navigation->exerciseWindow())
            QVERIFY(!exercise().isVisible());
        QVERIFY(!start().Timer1.isActive());
    }

    void terminationSignalsEndTheRun_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void terminationSignalsEndTheRun()
    {
        QFETCH(int, signal);
        endOnTerminationSignals();
        press(start().Command1);
        std::raise(signal);
        QTRY_COMPARE(ends->count, 1); // the event loop picks the signal up
        QVERIFY(!start().isVisible() && !exercise().isVisible());
        QVERIFY(!exercise().Timer3.isActive());
    }

    // A pupil's whole road: start, a new attempt, an answer, the verdict, back, and the end.
    void typicalRoad()
    {
        QCOMPARE(start().focusWidget(), &start().Command2);
        press(start().Command1);
        QCOMPARE(exercise().focusWidget(), &exercise().c);
        QCOMPARE(exercise().CorrectTally.value(), 0);
        QVERIFY(!exercise().Timer1.Enabled());

        random.setValues({0.6f});
        press(exercise().Command1);
        QCOMPARE(exercise().b.Text(), QStringLiteral("6"));
        QTest::keyClicks(&exercise().c, QStringLiteral("4"));
        press(exercise().Command2);
        QCOMPARE(exercise().d.Text(), QStringLiteral("Σ Ω Σ Τ Ο "));
        QCOMPARE(exercise().Text2.Text(), QStringLiteral("1"));
        deliverTicks(exercise(), "Timer1");
        deliverTicks(exercise(), "Timer2");
        QCOMPARE(exercise().Image1.Picture(), exercise().Image2.Picture());
        QCOMPARE(exercise().Image8.Picture(), exercise().Image9.Picture());

        QTest::mouseClick(&exercise().c, Qt::LeftButton);
        QVERIFY(exercise().c.Text().isEmpty());
        QTest::keyClicks(&exercise().c, QStringLiteral("5"));
        press(exercise().Command2);
        QCOMPARE(exercise().d.Text(), QStringLiteral("Λ Α Θ Ο Σ "));
        QCOMPARE(exercise().Text3.Text(), QStringLiteral("1"));

        press(exercise().Command3);
        QVERIFY(start().isVisible());
        press(start().Command2);
        QCOMPARE(ends->count, 1);
    }
};

QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
