// The picture animations and the alternating texts: as plain classes on a few controls, and
// as the exercise window runs them. Ticks are delivered by hand.

#include "caption_toggle.h"
#include "exercise_texts.h"
#include "form1.h"
#include "frame_animation.h"
#include "test_support.h"

#include <QtTest>
#include <memory>

using namespace afairesi;
using afairesi::test::deliverTicks;
using afairesi::test::FixedRandomSource;

namespace {
Picture solidPicture(QColor colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return std::make_shared<const PictureData>(image);
}
} // namespace

class tst_Animation : public QObject
{
    Q_OBJECT

private:
    FixedRandomSource random;
    std::unique_ptr<Form1> form;

    void correctCheck()
    {
        random.setValues({0.3f});
        QTest::mouseClick(&form->Command1, Qt::LeftButton);
        QTest::keyClicks(&form->c, QStringLiteral("7"));
        QTest::mouseClick(&form->Command2, Qt::LeftButton);
    }
    void wrongCheck()
    {
        QTest::mouseClick(&form->c, Qt::LeftButton);
        QTest::keyClicks(&form->c, QStringLiteral("1"));
        QTest::mouseClick(&form->Command2, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        form = std::make_unique<Form1>(random);
        form->Show();
    }
    void cleanup() { form.reset(); }

    // --- FrameAnimation on its own ---------------------------------------------------------

    void frameAnimationCyclesAndKeepsItsStep()
    {
        QWidget window;
        Image display(&window), first(&window), second(&window), third(&window);
        first.setPicture(solidPicture(Qt::red));
        second.setPicture(solidPicture(Qt::green));
        third.setPicture(solidPicture(Qt::blue));
        Timer timer(&window, 100);
        FrameAnimation animation(display, {&first, &second, &third}, timer);

        QVERIFY(animation.Step().isEmpty()); // empty counts as 0
        animation.Tick();
        QCOMPARE(display.Picture(), first.Picture());
        QCOMPARE(animation.Step().value(), 1);
        QVERIFY(animation.Step().isInteger());

        // Start, Stop, ClearDisplay and ShowFirstFrame leave the step alone.
        animation.Start();
        QVERIFY(timer.isActive());
        QCOMPARE(display.Picture(), first.Picture()); // nothing shows until the next tick
        animation.Tick();
        animation.Stop();
        QVERIFY(!timer.isActive());
        QCOMPARE(display.Picture(), second.Picture()); // the last picture stays
        animation.ClearDisplay();
        QVERIFY(!display.Picture());
        animation.ShowFirstFrame();
        QCOMPARE(display.Picture(), first.Picture());
        QCOMPARE(animation.Step().value(), 2);
        QVERIFY(!timer.isActive());

        animation.Tick();
        QCOMPARE(display.Picture(), third.Picture());
        QCOMPARE(animation.Step().value(), 0); // after the last frame, the first again
        animation.Tick();
        QCOMPARE(display.Picture(), first.Picture());
        // The holders keep their pictures: the display shares them, it copies nothing.
        QCOMPARE(first.Picture().use_count(), 2);
    }

    void startOnARunningTimerKeepsItsRhythm()
    {
        QWidget window;
        Image display(&window), frame(&window);
        Timer timer(&window, 400);
        FrameAnimation animation(display, {&frame}, timer);
        animation.Start();
        const int id = timer.timerId();
        animation.Start();
        QCOMPARE(timer.timerId(), id);
        animation.Stop();
        animation.Stop();
        QVERIFY(!timer.isActive());
    }

    // --- CaptionToggle on its own ----------------------------------------------------------

    void captionToggleAlternates()
    {
        QWidget window;
        TextBox display(&window), first(&window), second(&window);
        first.setText(QStringLiteral("one"));
        second.setText(QStringLiteral("two"));
        CaptionToggle toggle(display, first, second);
        QVERIFY(toggle.Toggle().isEmpty());
        const QStringList expected{u"one"_qs, u"two"_qs, u"one"_qs, u"two"_qs};
        for (const QString &text : expected) {
            toggle.Tick();
            QCOMPARE(display.Text(), text);
        }
        // Each tick reads the source afresh.
        first.setText(QStringLiteral("uno"));
        toggle.Tick();
        QCOMPARE(display.Text(), QStringLiteral("uno"));
    }

    // --- The exercise window's animations --------------------------------------------------

    void rewardsAfterTheFirstCorrectCheck()
    {
        correctCheck();
        QVERIFY(!form->Image1.Picture());
        QVERIFY(!form->Image8.Picture());
        const std::vector<Image *> snowman{&form->Image2, &form->Image3, &form->Image4,
                                           &form->Image5, &form->Image6, &form->Image7,
                                           &form->Image2};
        for (std::size_t tick = 0; tick < snowman.size(); ++tick) {
            QCOMPARE(deliverTicks(*form, "Timer1"), 1);
            QVERIFY2(form->Image1.Picture() == snowman[tick]->Picture(),
                     qPrintable(QString::number(tick + 1)));
        }
        const std::vector<Image *> headlights{
            &form->Image9,  &form->Image10, &form->Image11, &form->Image12, &form->Image13,
            &form->Image14, &form->Image15, &form->Image16, &form->Image17, &form->Image9};
        for (std::size_t tick = 0; tick < headlights.size(); ++tick) {
            QCOMPARE(deliverTicks(*form, "Timer2"), 1);
            QVERIFY2(form->Image8.Picture() == headlights[tick]->Picture(),
                     qPrintable(QString::number(tick + 1)));
        }
        QVERIFY(form->Image1.Picture()); // the holders do have pictures
    }

    void resumeWhereItLeftOff()
    {
        correctCheck();
        deliverTicks(*form, "Timer1", 3); // Image4 shown, the next is Image5
        QCOMPARE(form->Image1.Picture(), form->Image4.Picture());
        wrongCheck();
        QCOMPARE(form->Image1.Picture(), form->Image2.Picture());
        QCOMPARE(deliverTicks(*form, "Timer1"), 0); // stopped: no tick arrives
        QCOMPARE(form->Image1.Picture(), form->Image2.Picture());
        QCOMPARE(form->snowman.Step().value(), 3);

        QTest::mouseClick(&form->c, Qt::LeftButton);
        QTest::keyClicks(&form->c, QStringLiteral("7"));
        QTest::mouseClick(&form->Command2, Qt::LeftButton);
        QCOMPARE(form->Image1.Picture(), form->Image2.Picture()); // until the first tick
        deliverTicks(*form, "Timer1");
        QCOMPARE(form->Image1.Picture(), form->Image5.Picture());
    }

    void newAttemptKeepsTheSteps()
    {
        correctCheck();
        deliverTicks(*form, "Timer1", 2);
        deliverTicks(*form, "Timer2", 5);
        QTest::mouseClick(&form->Command1, Qt::LeftButton);
        QVERIFY(!form->Image1.Picture() && !form->Image8.Picture());
        QCOMPARE(form->snowman.Step().value(), 2);
        QCOMPARE(form->headlights.Step().value(), 5);
        QTest::keyClicks(&form->c, QStringLiteral("7"));
        QTest::mouseClick(&form->Command2, Qt::LeftButton);
        deliverTicks(*form, "Timer2");
        QCOMPARE(form->Image8.Picture(), form->Image14.Picture());
    }

    void correctCheckWhileRunningKeepsRunning()
    {
        correctCheck();
        deliverTicks(*form, "Timer1", 4);
        QTest::mouseClick(&form->Command2, Qt::LeftButton);
        QVERIFY(form->Timer1.Enabled() && form->Timer2.Enabled());
        QCOMPARE(form->Image1.Picture(), form->Image5.Picture());
        deliverTicks(*form, "Timer1");
        QCOMPARE(form->Image1.Picture(), form->Image6.Picture());
    }

    void creditLabelAlternates()
    {
        const QString author = QString::fromUtf16(exercise::kAuthorLine);
        const QString place = QString::fromUtf16(exercise::kPlaceAndYearLine);
        QCOMPARE(form->Label3.Caption(), author);
        const QStringList expected{author, place, author, place};
        for (const QString &caption : expected) {
            QCOMPARE(deliverTicks(*form, "Timer3"), 1);
            QCOMPARE(form->Label3.Caption(), caption);
        }
    }

    void aHiddenWindowGoesOnChanging()
    {
        correctCheck();
        form->Hide();
        QCOMPARE(deliverTicks(*form, "Timer1", 2), 2);
        QCOMPARE(deliverTicks(*form, "Timer3", 2), 2);
        form->Show();
        QCOMPARE(form->Image1.Picture(), form->Image3.Picture());
        QCOMPARE(form->Label3.Caption(), QString::fromUtf16(exercise::kPlaceAndYearLine));
    }
};

QTEST_MAIN(tst_Animation)
#include "tst_animation.moc"
