// The whole run: start-up on the start window, the moves between the windows, and the end.

#include "exercise_texts.h"
#include "identity.h"
#include "navigation.h"
#include "platform.h"
#include "windows.h"

#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

using namespace afairesi;
using afairesi::test::deliverTicks;

using Control = afairesi::test::AnyControl<afairesi::test::Program>;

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
    IdleQueue &idle() { return program->test.run.idle(); }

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
    void cleanup()
    {
        program.reset();
        QVERIFY(test::useScreen(QRect(0, 0, 1024, 768))); // as a test that changed it found it
    }

    // Where its layout's place does not fit the screen, each window moves by the least amount
    // that shows all of it, frame included, as it first comes up and whenever it comes back;
    // on 1024 × 768 and larger it keeps its layout's place. The start window is 700 × 561 and
    // the exercise window 693 × 552, both at 186, 123; a frame here is 2 pixels on every side.
    void windowsShowWholeOnTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<QPoint>("startPlace");
        QTest::addColumn<QPoint>("exercisePlace");
        const QPoint layout(186, 123);
        // clang-format off
        QTest::newRow("1024 x 768")          << QRect(0, 0, 1024, 768) << true  << layout          << layout;
        QTest::newRow("1024 x 768, no frame") << QRect(0, 0, 1024, 768) << false << layout          << layout;
        QTest::newRow("just large enough")   << QRect(0, 0, 888, 686)  << true  << layout          << layout;
        QTest::newRow("a pixel too small")   << QRect(0, 0, 887, 685)  << true  << QPoint(185, 122) << layout;
        QTest::newRow("800 x 600")           << QRect(0, 0, 800, 600)  << true  << QPoint(98, 37)   << QPoint(105, 46);
        QTest::newRow("800 x 600, no frame")  << QRect(0, 0, 800, 600)  << false << QPoint(100, 39)  << QPoint(107, 48);
        QTest::newRow("a screen lower down") << QRect(0, 200, 1024, 768) << true << QPoint(186, 202) << QPoint(186, 202);
        QTest::newRow("smaller than a window") << QRect(0, 0, 640, 480) << true << QPoint(2, 2)     << QPoint(2, 2);
        QTest::newRow("smaller, no frame")   << QRect(0, 0, 640, 480)  << false << QPoint(0, 0)     << QPoint(0, 0);
        // clang-format on
    }
    void windowsShowWholeOnTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(bool, frames);
        QFETCH(QPoint, startPlace);
        QFETCH(QPoint, exercisePlace);
        program.reset();
        QVERIFY(test::useScreen(screen, frames));
        program = std::make_unique<test::Program>();
        // A window follows its frame once it has been drawn in it.
        auto placed = [&](QWidget &window, QPoint place) {
            if (!QTest::qWaitForWindowExposed(&window))
                return false;
            QCoreApplication::processEvents();
            const bool whole = screen.contains(window.frameGeometry()) ||
                               window.frameGeometry().topLeft() == screen.topLeft();
            return window.geometry().topLeft() == place && whole;
        };
        auto at = [](const QWidget &window) {
            return u"at %1, %2"_s.arg(window.geometry().x()).arg(window.geometry().y());
        };
        for (int round = 0; round < 2; ++round) { // as the windows come up, and come back
            QVERIFY2(placed(start(), startPlace), qPrintable(at(start())));
            press(startUi().Command1);
            QVERIFY2(placed(exercise(), exercisePlace), qPrintable(at(exercise())));
            press(exerciseUi().Command3);
        }
    }

    // A window the pupil has moved comes back where it was put, on a large screen as the
    // design's place does; on a small one it is moved only as far as it must be.
    void aMovedWindowComesBackWhereItWasPut_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("movedTo");
        QTest::addColumn<QPoint>("comesBackAt");
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QPoint(40, 30) << QPoint(40, 30);
        QTest::newRow("800 x 600, moved off its right edge")
            << QRect(0, 0, 800, 600) << QPoint(300, 20) << QPoint(107, 20);
    }
    void aMovedWindowComesBackWhereItWasPut()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, movedTo);
        QFETCH(QPoint, comesBackAt);
        program.reset();
        QVERIFY(test::useScreen(screen, false));
        program = std::make_unique<test::Program>();
        QVERIFY(QTest::qWaitForWindowExposed(&start()));
        press(startUi().Command1);
        QVERIFY(QTest::qWaitForWindowExposed(&exercise()));
        exercise().move(movedTo);
        press(exerciseUi().Command3);
        press(startUi().Command1);
        QVERIFY(QTest::qWaitForWindowExposed(&exercise()));
        QCOMPARE(exercise().geometry().topLeft(), comesBackAt);
    }

    // While a window is on screen, it follows its screen: when the screen's available area
    // changes (its size changed, a panel came), the window moves at once by the least amount
    // that shows all of it, as at a Show. A window the pupil moved stays where it was put, as far
    // as the screen allows; once the screen is large again, each is back where it belongs. The
    // exercise window is 693 × 552, at 186, 123; a frame here is 2 pixels on every side.
    void aShownWindowFollowsItsScreen_data()
    {
        QTest::addColumn<bool>("frames");
        QTest::addColumn<QPoint>("movedTo"); // where the pupil put the window first, if anywhere
        QTest::addColumn<QPoint>("on800x600");
        QTest::addColumn<QPoint>("on640x480");
        QTest::addColumn<QPoint>("backOn1024x768");
        const QPoint layout(186, 123);
        const QPoint unmoved;
        // clang-format off
        QTest::newRow("at its layout's place")           << true  << unmoved << QPoint(105, 46) << QPoint(2, 2) << layout;
        QTest::newRow("at its layout's place, no frame")  << false << unmoved << QPoint(107, 48) << QPoint(0, 0) << layout;
        QTest::newRow("moved where 800 x 600 shows it")  << false << QPoint(40, 30)  << QPoint(40, 30)  << QPoint(0, 0) << QPoint(40, 30);
        QTest::newRow("moved off 800 x 600's right edge") << false << QPoint(300, 20) << QPoint(107, 20) << QPoint(0, 0) << QPoint(300, 20);
        // clang-format on
    }
    void aShownWindowFollowsItsScreen()
    {
        QFETCH(bool, frames);
        QFETCH(QPoint, movedTo);
        QFETCH(QPoint, on800x600);
        QFETCH(QPoint, on640x480);
        QFETCH(QPoint, backOn1024x768);
        program.reset();
        QVERIFY(test::useScreen(QRect(0, 0, 1024, 768), frames));
        program = std::make_unique<test::Program>();
        press(startUi().Command1);
        QVERIFY(QTest::qWaitForWindowExposed(&exercise()));
        QCoreApplication::processEvents(); // the frame, followed
        QCOMPARE(exercise().geometry().topLeft(), QPoint(186, 123));
        if (!movedTo.isNull())
            exercise().move(movedTo);
        const std::pair<QRect, QPoint> screens[] = {{QRect(0, 0, 800, 600), on800x600},
                                                    {QRect(0, 0, 640, 480), on640x480},
                                                    {QRect(0, 0, 1024, 768), backOn1024x768}};
        for (const auto &[screen, place] : screens) {
            QVERIFY(test::useScreen(screen, frames));
            QCOMPARE(exercise().geometry().topLeft(), place);
        }
        // The hidden start window takes no part; it is placed as it comes back, as ever.
        QCOMPARE(start().geometry().topLeft(), QPoint(186, 123));
    }

    // A window that the window system destroys from outside (on X11 any program can) goes as
    // its close box makes it go: the exercise window's back to the start window, the start
    // window's ends the run, and a message open over the window goes with it. The start window
    // right after the pupil came back, which its close box keeps, is made anew. The pupil is
    // never left with no window on screen, and no tally is lost.
    void aWindowDestroyedBySystemGoesAsByItsCloseBox_data()
    {
        QTest::addColumn<bool>("exerciseWindow");
        QTest::addColumn<bool>("underAMessage");
        QTest::addColumn<bool>("justBack");
        QTest::addColumn<bool>("ends");
        // clang-format off
        QTest::newRow("the exercise window")                      << true  << false << false << false;
        QTest::newRow("the exercise window, under a message")     << true  << true  << false << false;
        QTest::newRow("the start window")                         << false << false << false << true;
        QTest::newRow("the start window, under a message")        << false << true  << false << true;
        QTest::newRow("the start window, right after coming back") << false << false << true  << false;
        // clang-format on
    }
    void aWindowDestroyedBySystemGoesAsByItsCloseBox()
    {
        QFETCH(bool, exerciseWindow);
        QFETCH(bool, underAMessage);
        QFETCH(bool, justBack);
        QFETCH(bool, ends);
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, u"7"_s);
        press(exerciseUi().Command2); // right: a tally of 1
        if (!exerciseWindow) {
            press(exerciseUi().Command3);
            if (!justBack) // a double-click's time later
                QCOMPARE(deliverTicks(start().justBackTimer()), 1);
        }
        Form &window = exerciseWindow ? static_cast<Form &>(exercise()) : start();
        QVERIFY(window.isVisible());
        QPointer<QMessageBox> message;
        if (underAMessage) {
            message = new QMessageBox(QMessageBox::Information, u"Βοήθεια"_s, u"…"_s,
                                      QMessageBox::Ok, &window);
            message->setWindowModality(Qt::WindowModal);
            message->open();
        }
        const QPointer<QWindow> destroyed = window.windowHandle();

        Q_EMIT program->application.platform().windowDestroyed(&window);

        QVERIFY(!message || !message->isVisible());
        QCOMPARE(program->test.ends, ends ? 1 : 0);
        if (ends) {
            QVERIFY(!start().isVisible() && !exercise().isVisible());
            return;
        }
        QVERIFY(start().isVisible() && !exercise().isVisible());
        QVERIFY(start().windowHandle() && start().windowHandle() != destroyed); // made anew
        QCOMPARE(start().geometry().topLeft(), QPoint(186, 123));
        press(startUi().Command1);
        QCOMPARE(exercise().correctTally().value(), 1);
        QCOMPARE(exerciseUi().Text2.Text(), u"1"_s);
    }

    void windowsShowTheProgramsIconAndName()
    {
        presentAsTheProgram();
        QCOMPARE(QGuiApplication::desktopFileName(), u"org.example.afairesi"_s);
        // As a program's first start window: earlier tests' runs have set the icon already.
        program.reset();
        QGuiApplication::setWindowIcon(QIcon());
        program = std::make_unique<test::Program>();
        QVERIFY(start().windowIcon().isNull()); // not before the first paint
        // The first paint, then the idle work: a few passes of the event loop, no waiting.
        for (int pass = 0; pass < 100 && !idle().isFinished(); ++pass)
            QApplication::processEvents();
        QVERIFY(idle().isFinished());
        QVERIFY(!start().windowIcon().isNull());
        press(startUi().Command1);
        for (QWidget *window : std::initializer_list<QWidget *>{&start(), &exercise()}) {
            const QList<QSize> sizes = window->windowIcon().availableSizes();
            QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(48, 48)),
                     qPrintable(window->windowTitle()));
        }
        QCOMPARE(start().windowTitle(), u"Form2"_s); // the titles stay as laid out
        QCOMPARE(exercise().windowTitle(), u"Form1"_s);
    }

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
        QVERIFY(!idle().isFinished());
        QVERIFY(!builtExerciseWindow()); // nothing before the first paint
        for (int pass = 0; pass < 100 && !idle().isFinished(); ++pass)
            QCoreApplication::processEvents();
        QVERIFY(idle().isFinished());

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
        idle().drain();
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, QStringLiteral("7"));
        press(exerciseUi().Command2); // right: both reward animations run
        const int before = preparations();
        QVERIFY(before > 0);

        for (int tick = 0; tick < 10; ++tick) {
            QCOMPARE(deliverTicks(exerciseUi().Timer1), 1);
            QCOMPARE(deliverTicks(exerciseUi().Timer2), 1);
            (void)exercise().grab();
        }
        press(exerciseUi().Command3);
        for (int tick = 0; tick < 4; ++tick) {
            QCOMPARE(deliverTicks(startUi().Timer1), 1);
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

        // A hidden window holds nothing of the window system's (no window, no image as big as
        // the window to draw into); it gets them again when it is shown.
        auto holdsAWindow = [](QWidget &window) { return window.windowHandle() != nullptr; };
        QVERIFY(!holdsAWindow(start()) && holdsAWindow(*first));
        for (int round = 0; round < 5; ++round) {
            press(exerciseUi().Command3);
            QVERIFY(start().isVisible() && !exercise().isVisible());
            QVERIFY(holdsAWindow(start()) && !holdsAWindow(exercise()));
            press(startUi().Command1);
            QVERIFY(!start().isVisible() && exercise().isVisible());
            QVERIFY(!holdsAWindow(start()) && holdsAWindow(exercise()));
        }
        QCOMPARE(program->navigation.exerciseWindow(), first);
    }

    void roundTripKeepsEverything()
    {
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, u"7"_s);
        press(exerciseUi().Command2); // correct: green, the rewards run
        QTest::mouseClick(&exerciseUi().c, Qt::LeftButton);
        QTest::keyClicks(&exerciseUi().c, u"4"_s);
        press(exerciseUi().Command2); // wrong: red
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, u"7"_s);
        press(exerciseUi().Command2); // correct again
        deliverTicks(exerciseUi().Timer1, 2);

        press(exerciseUi().Command3);
        // The rewards go on while the exercise window is hidden, and so does the band.
        QCOMPARE(deliverTicks(exerciseUi().Timer1, 3), 3);
        deliverTicks(startUi().Timer2, 2);
        const QString band = startUi().Text4.Text();
        press(startUi().Command1);

        QCOMPARE(exercise().correctTally().value(), 2); // Form_Load did not run again
        QCOMPARE(exercise().wrongTally().value(), 1);
        QCOMPARE(exerciseUi().Text2.Text(), u"2"_s);
        QCOMPARE(exerciseUi().Text3.Text(), u"1"_s);
        QCOMPARE(exerciseUi().b.Text(), u"3"_s);
        QCOMPARE(exerciseUi().c.Text(), u"7"_s);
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
        QTest::keyClicks(&exerciseUi().c, u"7"_s);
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

    // The start window's close box ends the run, as the end button does: at once when the
    // pupil has not come back from the exercise window just before.
    void closingTheStartWindowEndsTheRun()
    {
        press(startUi().Command1);
        press(exerciseUi().Command3);
        QCOMPARE(deliverTicks(start().justBackTimer()), 1);
        start().close();
        QCOMPARE(program->test.ends, 1);
        QVERIFY(!start().isVisible() && !exercise().isVisible()); // nothing lingers on
        QVERIFY(!startUi().Timer1.isActive() && !exerciseUi().Timer3.isActive());
    }
    void closingTheStartWindowBeforeAnyReturnEndsTheRunAtOnce()
    {
        QVERIFY(!start().justBackTimer().isActive());
        start().close();
        QCOMPARE(program->test.ends, 1);
        QVERIFY(!start().isVisible());
    }

    // The start window opens where the exercise window was, its close box just where the
    // other's was: the second click of a double-click on the exercise window's close box, or a
    // second or held Alt+F4, reaches the start window. A close within a double-click's time of
    // coming back (or before a held key repeats, if that is later), however the pupil came
    // back, is ignored; each close ignored holds the guard on; a deliberate one later ends
    // the run.
    void closingRightAfterComingBackIsIgnored_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::addColumn<int>("doubleClickMs"); // the desktop's setting, whatever it is
        QTest::addColumn<int>("guardMs");
        const int held = Form2::kHeldKeyRepeatsWithinMs;
        QTest::newRow("back by the close box") << true << 321 << held;
        QTest::newRow("back by «ΕΠΙΣΤΡΟΦΗ»") << false << 321 << held;
        QTest::newRow("a slow double-click") << true << 2000 << 2000;
    }
    void closingRightAfterComingBackIsIgnored()
    {
        QFETCH(bool, byCloseBox);
        QFETCH(int, doubleClickMs);
        QFETCH(int, guardMs);
        QStyleHints *hints = QGuiApplication::styleHints();
        const int interval = hints->mouseDoubleClickInterval();
        hints->setMouseDoubleClickInterval(doubleClickMs);
        auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, u"7"_s);
        press(exerciseUi().Command2);
        if (byCloseBox)
            exercise().close();
        else
            press(exerciseUi().Command3);
        QVERIFY(start().isVisible());
        QTimer &justBack = start().justBackTimer();
        QVERIFY(justBack.isActive() && justBack.isSingleShot());
        QCOMPARE(justBack.interval(), guardMs);

        for (int repeat = 0; repeat < 50; ++repeat) // a held Alt+F4
            start().close();
        QCOMPARE(program->test.ends, 0);
        QVERIFY(start().isVisible() && !exercise().isVisible());
        QVERIFY(startUi().Timer1.isActive());
        QVERIFY(justBack.isActive());
        QCOMPARE(justBack.interval(), guardMs);

        QCOMPARE(deliverTicks(justBack, 2), 1); // the guard's time is over
        start().close();
        QCOMPARE(program->test.ends, 1);
        QVERIFY(!start().isVisible());
    }

    // The guard only holds back the close box: the end button still ends the run at once.
    void theEndButtonEndsTheRunRightAfterComingBack()
    {
        press(startUi().Command1);
        exercise().close();
        QVERIFY(start().justBackTimer().isActive());
        press(startUi().Command2);
        QCOMPARE(program->test.ends, 1);
    }

    // The exercise window's close box goes back to the start window, as the return button
    // does: a stray click on the frame loses no tally, and a window is always on screen.
    void closingTheExerciseWindowGoesBack()
    {
        press(startUi().Command1);
        press(exerciseUi().Command1);
        QTest::keyClicks(&exerciseUi().c, u"7"_s);
        press(exerciseUi().Command2);
        bool bothHidden = false;
        QObject::connect(&exercise(), &Form1::returnRequested, &exercise(),
                         [&] { bothHidden = !start().isVisible() && !exercise().isVisible(); });
        exercise().close();
        QCOMPARE(program->test.ends, 0);
        QVERIFY(!bothHidden);
        QVERIFY(start().isVisible() && !exercise().isVisible());
        press(startUi().Command1);
        QCOMPARE(exercise().correctTally().value(), 1);
        QCOMPARE(exerciseUi().Text2.Text(), u"1"_s);
    }

    // The keys that press, on every control that takes the keyboard: Return, Enter (from the
    // keypad, or without its modifier) and Space press a button that has the focus, and it does
    // what a click does; Escape presses none. In a text box no key presses anything or does what
    // a button does; Space types a blank, and Return or Enter a line break where the box has
    // lines (the instructions).
    void keysOnEveryControl_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<bool>("inExercise");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("presses"); // a button is pressed, or a box's text changes
        using test::anyControl;
        using test::Program;
        enum Kind { Button, Line, Lines };
        struct Case
        {
            const char *name;
            Control control;
            bool inExercise;
            Kind kind;
        };
        const Case cases[] = {
            {"start: «Α Ρ Χ Η»", anyControl<Program>(test::Form2Ref<CommandButton>("Command1")),
             false, Button},
            {"start: «Τ Ε Λ Ο Σ»", anyControl<Program>(test::Form2Ref<CommandButton>("Command2")),
             false, Button},
            {"start: the band", anyControl<Program>(test::Form2Ref<TextBox>("Text4")), false, Line},
            {"exercise: «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»",
             anyControl<Program>(test::Form1Ref<CommandButton>("Command1")), true, Button},
            {"exercise: «ΕΛΕΓΧΟΣ»", anyControl<Program>(test::Form1Ref<CommandButton>("Command2")),
             true, Button},
            {"exercise: «ΕΠΙΣΤΡΟΦΗ»",
             anyControl<Program>(test::Form1Ref<CommandButton>("Command3")), true, Button},
            {"exercise: the answer", anyControl<Program>(test::Form1Ref<TextBox>("c")), true, Line},
            {"exercise: the instructions",
             anyControl<Program>(test::Form1Ref<MultiLineTextBox>("Text1")), true, Lines},
        };
        struct Key
        {
            const char *name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        const Key keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                            {"Enter, no keypad modifier", Qt::Key_Enter, Qt::NoModifier},
                            {"Space", Qt::Key_Space, Qt::NoModifier},
                            {"Escape", Qt::Key_Escape, Qt::NoModifier}};
        for (const Case &c : cases) {
            for (const Key &k : keys) {
                const bool enter = k.key == Qt::Key_Return || k.key == Qt::Key_Enter;
                const bool presses =
                    k.key == Qt::Key_Space || (enter && (c.kind == Button || c.kind == Lines));
                QTest::addRow("%s, %s", c.name, k.name)
                    << c.control << c.inExercise << int(k.key) << k.modifiers << presses;
            }
        }
    }
    void keysOnEveryControl()
    {
        QFETCH(Control, control);
        QFETCH(bool, inExercise);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, presses);
        if (inExercise) { // with a subtraction and an answer, so that a check gives a verdict
            press(startUi().Command1);
            press(exerciseUi().Command1);
            QTest::keyClicks(&exerciseUi().c, u"7"_s);
        }
        QWidget &target = control(*program);
        auto *button = qobject_cast<CommandButton *>(&target);
        std::vector<std::unique_ptr<QSignalSpy>> clicks; // every button of both windows
        int targetSpy = -1;
        for (QWidget *window : QApplication::topLevelWidgets())
            for (CommandButton *each : window->findChildren<CommandButton *>()) {
                if (each == button)
                    targetSpy = int(clicks.size());
                clicks.push_back(std::make_unique<QSignalSpy>(each, &QPushButton::clicked));
            }
        auto text = [&] {
            if (auto *box = qobject_cast<TextBox *>(&target))
                return box->Text();
            if (auto *box = qobject_cast<MultiLineTextBox *>(&target))
                return box->Text();
            return QString();
        };
        const QString before = text();
        QVERIFY(QTest::qWaitForWindowActive(target.window()));
        target.setFocus();
        QCOMPARE(QApplication::focusWidget(), &target);

        QTest::keyClick(&target, Qt::Key(key), modifiers);
        int pressed = 0;
        for (const auto &spy : clicks)
            pressed += int(spy->size());
        if (button) {
            QCOMPARE(pressed, presses ? 1 : 0);
            QCOMPARE(int(clicks[std::size_t(targetSpy)]->size()), pressed); // itself, or none
        } else {
            QCOMPARE(pressed, 0);
            QCOMPARE(text() != before, presses);
        }
        // What each button of the window does when pressed, as the windows show it: only the
        // pressed button's deed is done.
        std::vector<std::pair<const CommandButton *, bool>> done;
        if (inExercise) {
            const test::Form1Controls &ui = exerciseUi();
            const bool judged = !ui.d.Text().isEmpty() || exercise().correctTally().value() != 0 ||
                                exercise().wrongTally().value() != 0;
            done = {{&ui.Command1, ui.c.Text().isEmpty()}, // a new attempt empties the answer
                    {&ui.Command2, judged},
                    {&ui.Command3, start().isVisible()}};
            if (judged)
                QCOMPARE(ui.d.Text(), QString::fromUtf16(exercise::kCorrectVerdict));
        } else {
            done = {{&startUi().Command1, program->navigation.exerciseWindow() != nullptr},
                    {&startUi().Command2, program->test.ends != 0}};
        }
        for (const auto &[each, happened] : done)
            QVERIFY2(happened == (presses && each == button), qPrintable(each->objectName()));
        QVERIFY(program->test.reporter.messages.empty());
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
        QCOMPARE(exerciseUi().b.Text(), u"6"_s);
        QTest::keyClicks(&exerciseUi().c, u"4"_s);
        press(exerciseUi().Command2);
        QCOMPARE(exerciseUi().d.Text(), u"Σ Ω Σ Τ Ο "_s);
        QCOMPARE(exerciseUi().Text2.Text(), u"1"_s);
        deliverTicks(exerciseUi().Timer1);
        deliverTicks(exerciseUi().Timer2);
        QCOMPARE(exerciseUi().Image1.Picture(), exerciseUi().Image2.Picture());
        QCOMPARE(exerciseUi().Image8.Picture(), exerciseUi().Image9.Picture());

        QTest::mouseClick(&exerciseUi().c, Qt::LeftButton);
        QVERIFY(exerciseUi().c.Text().isEmpty());
        QTest::keyClicks(&exerciseUi().c, u"5"_s);
        press(exerciseUi().Command2);
        QCOMPARE(exerciseUi().d.Text(), u"Λ Α Θ Ο Σ "_s);
        QCOMPARE(exerciseUi().Text3.Text(), u"1"_s);

        press(exerciseUi().Command3);
        QVERIFY(start().isVisible());
        press(startUi().Command2);
        QCOMPARE(program->test.ends, 1);
    }
};

AFAIRESI_TEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
