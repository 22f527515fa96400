// The start window: its load, the cover slideshow, the band, the Tab order and its texts.

#include "form2.h"
#include "start_texts.h"
#include "windows.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

using namespace afairesi;
using afairesi::test::deliverTicks;

// Each test builds a fresh start window on the one shared test run, wraps it in a controls
// accessor and shows it, so every case begins from what the load leaves: the first cover in c, the
// motto in the band, and both timers running at 2000 ms. Ticks are delivered by hand through
// deliverTicks, so the slideshow's Timer1 and the band's Timer2 can be stepped one at a time. The
// controls are built from the form, so cleanup drops them before the form.
class tst_Start : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so every Form2 that init builds sits on the same run.
    test::TestRun testRun;
    std::unique_ptr<Form2> form;
    std::unique_ptr<test::Form2Controls> ui;

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        form = std::make_unique<Form2>(testRun.run);
        ui = std::make_unique<test::Form2Controls>(*form);
        form->Show();
    }
    void cleanup()
    {
        ui.reset();
        form.reset();
    }

    void loadShowsTheFirstCoverAndTheMotto()
    {
        QCOMPARE(form->windowTitle(), u"Form2"_s);
        QCOMPARE(form->geometry(), QRect(186, 123, 700, 561));
        QCOMPARE(ui->Text4.Text(), QString::fromUtf16(start::kMotto));
        QVERIFY(ui->c.Picture());
        QCOMPARE(ui->c.Picture(), ui->a.Picture());
        // Step 0 together with c already showing a's picture means the load showed a without
        // advancing the slideshow.
        QCOMPARE(form->slideshowAnimation().Step(), 0u);
        QVERIFY(!form->bandToggle().showsSecondNext());
        QVERIFY(ui->Timer1.Enabled() && ui->Timer2.Enabled());
        QCOMPARE(ui->Timer1.interval(), 2000);
        QCOMPARE(ui->Timer2.interval(), 2000);
        for (QWidget *hidden :
             std::initializer_list<QWidget *>{&ui->a, &ui->b, &ui->d, &ui->Text2, &ui->Text3})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(ui->Text4.isVisible() && ui->c.isVisible() && ui->Label1.isVisible());
    }

    // The hidden boxes hold the band's two texts; they keep them without laying them out, and a
    // box that is shown shows its text and takes typing like any other.
    void hiddenBoxesKeepTheirTextsAndShowThemWhenShown()
    {
        const QString motto = QString::fromUtf16(start::kMotto);
        QCOMPARE(ui->Text2.Text(), motto);
        QCOMPARE(ui->Text2.displayText(), QString()); // nothing laid out while hidden
        ui->Text2.show();
        QCOMPARE(ui->Text2.displayText(), motto);
        QCOMPARE(ui->Text2.inputMethodHints(), Qt::ImhNone); // an ordinary box again
        ui->Text2.setFocus();
        ui->Text2.end(false);
        QTest::keyClicks(&ui->Text2, u"!"_s);
        QCOMPARE(ui->Text2.displayText(), motto + u'!');
        ui->Text2.hide();
        QCOMPARE(ui->Text2.Text(), motto + u'!');
    }

    void slideshowTurns()
    {
        // The load already showed a, so the first tick shows a again.
        const std::vector<Image *> expected{&ui->a, &ui->b, &ui->d, &ui->a, &ui->b};
        // Each pass delivers exactly one tick. The covers go round in threes, so ticks 4 and 5
        // repeat ticks 1 and 2.
        for (std::size_t tick = 0; tick < expected.size(); ++tick) {
            QCOMPARE(deliverTicks(ui->Timer1), 1);
            QVERIFY2(ui->c.Picture() == expected[tick]->Picture(),
                     qPrintable(QString::number(tick + 1)));
        }
        // Neighbouring covers must differ, or the loop above could pass with every picture the
        // same.
        QVERIFY(ui->a.Picture() != ui->b.Picture());
        QVERIFY(ui->b.Picture() != ui->d.Picture());
    }

    void bandAlternatesAndTypedTextStaysUntilTheNextTick()
    {
        const QString motto = QString::fromUtf16(start::kMotto);
        const QString address = QString::fromUtf16(start::kWebAddress);
        // The first band tick shows the motto again, and the second shows the address.
        deliverTicks(ui->Timer2);
        QCOMPARE(ui->Text4.Text(), motto);
        deliverTicks(ui->Timer2);
        QCOMPARE(ui->Text4.Text(), address);

        QTest::mouseClick(&ui->Text4, Qt::LeftButton);
        QCOMPARE(form->focusWidget(), &ui->Text4);
        QTest::keyClicks(&ui->Text4, u"hello"_s);
        QVERIFY(ui->Text4.Text().contains(u"hello"));
        deliverTicks(ui->Timer1); // the slideshow's tick leaves the band alone
        QVERIFY(ui->Text4.Text().contains(u"hello"));
        // After the address comes the motto, so the typing neither stops the alternation nor
        // shifts it.
        deliverTicks(ui->Timer2);
        QCOMPARE(ui->Text4.Text(), motto);
    }

    void endButtonHasTheFirstFocusAndTabCycles()
    {
        // The end button, Command2, holds the focus after the load. Tab goes to Text4, then
        // Command1, then wraps back to Command2.
        QCOMPARE(form->focusWidget(), &ui->Command2);
        const std::vector<QWidget *> order{&ui->Text4, &ui->Command1, &ui->Command2};
        for (QWidget *next : order) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            QCOMPARE(form->focusWidget(), next);
        }
    }

    void sizeIsFixed()
    {
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const QRect before = ui->Command1.geometry();
        form->resize(900, 700);
        // The minimum and maximum sizes are equal, so the resize is refused and the window keeps
        // its loaded 700 by 561.
        QCOMPARE(form->size(), QSize(700, 561));
        QCOMPARE(ui->Command1.geometry(), before);
    }

    void startButtonIsGreekAndInItsFaces()
    {
        QCOMPARE(ui->Command1.Caption(), u"Α Ρ Χ Η"_s);
        QCOMPARE(ui->Command1.Caption().at(0).unicode(), 0x0391); // Greek, not Latin A
        QVERIFY(QFontInfo(ui->Command1.font()).family().startsWith(u"Z003"));
        QVERIFY(QFontInfo(ui->Label1.font()).family().startsWith(u"P052"));
    }

    void startButtonAsksForTheExercise()
    {
        QSignalSpy asked(form.get(), &Form2::startRequested);
        QTest::mouseClick(&ui->Command1, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QVERIFY(form->isVisible()); // the navigation moves between the windows, not the button
    }

    void bordersLieOverTheTitleAndTheCover()
    {
        const QImage shot = form->grab().toImage();
        // colorFromBgr reads the value in blue, green, red order, so 0x00FF0000 sets only blue,
        // and 0x00C0FFFF sets full red and green with some blue.
        const QColor blue = colorFromBgr(Bgr{0x00FF0000});
        const QColor paleYellow = colorFromBgr(Bgr{0x00C0FFFF});
        // Points 50 pixels along the top and left edges of c, and along the top of Label1, show
        // the border colours, so the borders are painted over those widgets.
        QCOMPARE(shot.pixelColor(ui->c.x() + 50, ui->c.y()), blue);
        QCOMPARE(shot.pixelColor(ui->c.x(), ui->c.y() + 50), blue);
        QCOMPARE(shot.pixelColor(ui->Label1.x() + 50, ui->Label1.y()), paleYellow);
    }
};

AFAIRESI_TEST_MAIN(tst_Start)
#include "tst_start.moc"
