// The picture animations and the alternating texts: as plain classes on a few controls, and
// as the exercise window runs them. Ticks are delivered by hand.

#include "caption_toggle.h"
#include "exercise_texts.h"
#include "form1.h"
#include "form2_layout.h"
#include "frame_animation.h"
#include "windows.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

using namespace afairesi;
using afairesi::test::deliverTicks;
using afairesi::test::FixedRandomSource;
using TimerRef = afairesi::test::Form1Ref<afairesi::Timer>;
using ImageRef = afairesi::test::Form1Ref<afairesi::Image>;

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
    test::TestRun testRun;
    std::unique_ptr<Form1> form;
    std::unique_ptr<test::Form1Controls> ui;

    void correctCheck()
    {
        random.setValues({0.3f});
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);
        QTest::keyClicks(&ui->c, u"7"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
    }
    void wrongCheck()
    {
        QTest::mouseClick(&ui->c, Qt::LeftButton);
        QTest::keyClicks(&ui->c, u"1"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        form = std::make_unique<Form1>(testRun.run, random);
        ui = std::make_unique<test::Form1Controls>(*form);
        form->Show();
    }
    void cleanup()
    {
        ui.reset();
        form.reset();
    }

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

        QCOMPARE(animation.Step(), 0u);
        animation.Tick();
        QCOMPARE(display.Picture(), first.Picture()); // shared, not copied
        QCOMPARE(animation.Step(), 1u);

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
        QCOMPARE(animation.Step(), 2u);
        QVERIFY(!timer.isActive());

        animation.Tick();
        QCOMPARE(display.Picture(), third.Picture());
        QCOMPARE(animation.Step(), 0u); // after the last frame, the first again
        animation.Tick();
        QCOMPARE(display.Picture(), first.Picture());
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
        first.setText(u"one"_s);
        second.setText(u"two"_s);
        CaptionToggle toggle(display, first, second);
        QVERIFY(!toggle.showsSecondNext());
        const QStringList expected{u"one"_s, u"two"_s, u"one"_s, u"two"_s};
        for (const QString &text : expected) {
            toggle.Tick();
            QCOMPARE(display.Text(), text);
        }
        // Each tick reads the source afresh.
        first.setText(u"uno"_s);
        toggle.Tick();
        QCOMPARE(display.Text(), u"uno"_s);
    }

    // A toggle's display paints each of its two texts from a kept rendering once it has shown
    // it: the same pixels as the box would paint itself, made twice and never again. With the
    // keyboard focus the box paints itself, so that what is typed and the caret show, and a
    // screen reader always reads its text.
    void captionToggleKeepsTheRenderingsOfItsTexts()
    {
        QWidget window;
        window.resize(400, 100);
        TextBox display(&window), first(&window), second(&window), plain(&window);
        QLineEdit elsewhere(&window); // where the focus is while nobody types into the band
        elsewhere.setGeometry(0, 50, 100, 30);
        for (TextBox *box : {&display, &plain}) {
            box->setGeometry(0, 0, 200, 40);
            box->setFont(makeFont(form2::kPalatino14Bold));
            box->setAlignment(Qt::AlignCenter);
        }
        first.setText(QStringLiteral("Καλή αρχή"));
        second.setText(QStringLiteral("www.example.org"));
        first.hide();
        second.hide();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        elsewhere.setFocus();
        CaptionToggle toggle(display, first, second);
        for (int tick = 0; tick < 6; ++tick) {
            toggle.Tick();
            plain.setText(display.Text());
            QCOMPARE(display.grab().toImage(), plain.grab().toImage());
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&display);
            QCOMPARE(spoken->text(QAccessible::Value), display.Text());
        }
        QCOMPARE(toggle.renderings().renderings(), 2);

        // The pupil clicks into the band and types over it.
        const QImage lastTick = display.grab().toImage();
        display.setFocus();
        QVERIFY(display.hasFocus());
        QVERIFY(display.grab().toImage() != lastTick); // the caret shows
        display.selectAll();
        test::typeText(display, QStringLiteral("ΑΒΓ"));
        QCOMPARE(display.Text(), QStringLiteral("ΑΒΓ"));
        QVERIFY(display.grab().toImage() != lastTick);
        // The focus moves on; the typed text stays until the next tick, painted as ever.
        elsewhere.setFocus();
        QVERIFY(!display.hasFocus());
        plain.setText(display.Text());
        QCOMPARE(display.grab().toImage(), plain.grab().toImage());
        toggle.Tick();
        plain.setText(display.Text());
        QCOMPARE(display.grab().toImage(), plain.grab().toImage());
        QCOMPARE(toggle.renderings().renderings(), 2);
    }

    // --- The exercise window's animations --------------------------------------------------

    // Each reward shows its frames in order from the first tick after a correct check, and
    // begins again after its last.
    void rewardsAfterTheFirstCorrectCheck_data()
    {
        QTest::addColumn<TimerRef>("timer");
        QTest::addColumn<ImageRef>("display");
        QTest::addColumn<std::vector<ImageRef>>("frames");
        QTest::newRow("snowman") << TimerRef("Timer1") << ImageRef("Image1")
                                 << std::vector<ImageRef>{"Image2", "Image3", "Image4", "Image5",
                                                          "Image6", "Image7", "Image2"};
        QTest::newRow("headlights")
            << TimerRef("Timer2") << ImageRef("Image8")
            << std::vector<ImageRef>{"Image9",  "Image10", "Image11", "Image12", "Image13",
                                     "Image14", "Image15", "Image16", "Image17", "Image9"};
    }
    void rewardsAfterTheFirstCorrectCheck()
    {
        QFETCH(TimerRef, timer);
        QFETCH(ImageRef, display);
        QFETCH(std::vector<ImageRef>, frames);
        correctCheck();
        const Image &shown = form->control(display);
        QVERIFY(!shown.Picture());
        for (std::size_t tick = 0; tick < frames.size(); ++tick) {
            QCOMPARE(deliverTicks(form->control(timer)), 1);
            const Image &frame = form->control(frames[tick]);
            QVERIFY2(frame.Picture(), qPrintable(frame.objectName())); // the holders have pictures
            QVERIFY2(shown.Picture() == frame.Picture(), qPrintable(QString::number(tick + 1)));
        }
    }

    void resumeWhereItLeftOff()
    {
        correctCheck();
        deliverTicks(ui->Timer1, 3); // Image4 shown, the next is Image5
        QCOMPARE(ui->Image1.Picture(), ui->Image4.Picture());
        wrongCheck();
        QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture());
        QCOMPARE(deliverTicks(ui->Timer1), 0); // stopped: no tick arrives
        QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture());
        QCOMPARE(form->snowmanAnimation().Step(), 3u);

        QTest::mouseClick(&ui->c, Qt::LeftButton);
        QTest::keyClicks(&ui->c, u"7"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
        QCOMPARE(ui->Image1.Picture(), ui->Image2.Picture()); // until the first tick
        deliverTicks(ui->Timer1);
        QCOMPARE(ui->Image1.Picture(), ui->Image5.Picture());
    }

    void newAttemptKeepsTheSteps()
    {
        correctCheck();
        deliverTicks(ui->Timer1, 2);
        deliverTicks(ui->Timer2, 5);
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);
        QVERIFY(!ui->Image1.Picture() && !ui->Image8.Picture());
        QCOMPARE(form->snowmanAnimation().Step(), 2u);
        QCOMPARE(form->headlightAnimation().Step(), 5u);
        QTest::keyClicks(&ui->c, u"7"_s);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
        deliverTicks(ui->Timer2);
        QCOMPARE(ui->Image8.Picture(), ui->Image14.Picture());
    }

    void correctCheckWhileRunningKeepsRunning()
    {
        correctCheck();
        deliverTicks(ui->Timer1, 4);
        QTest::mouseClick(&ui->Command2, Qt::LeftButton);
        QVERIFY(ui->Timer1.Enabled() && ui->Timer2.Enabled());
        QCOMPARE(ui->Image1.Picture(), ui->Image5.Picture());
        deliverTicks(ui->Timer1);
        QCOMPARE(ui->Image1.Picture(), ui->Image6.Picture());
    }

    void creditLabelAlternates()
    {
        const QString author = QString::fromUtf16(exercise::kAuthorLine);
        const QString place = QString::fromUtf16(exercise::kPlaceAndYearLine);
        QCOMPARE(ui->Label3.Caption(), author);
        const QStringList expected{author, place, author, place};
        for (const QString &caption : expected) {
            QCOMPARE(deliverTicks(ui->Timer3), 1);
            QCOMPARE(ui->Label3.Caption(), caption);
        }
    }

    void aHiddenWindowGoesOnChanging()
    {
        correctCheck();
        form->Hide();
        QCOMPARE(deliverTicks(ui->Timer1, 2), 2);
        QCOMPARE(deliverTicks(ui->Timer3, 2), 2);
        form->Show();
        QCOMPARE(ui->Image1.Picture(), ui->Image3.Picture());
        QCOMPARE(ui->Label3.Caption(), QString::fromUtf16(exercise::kPlaceAndYearLine));
    }
};

AFAIRESI_TEST_MAIN(tst_Animation)
#include "tst_animation.moc"
