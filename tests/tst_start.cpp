// The start window: its load, the cover slideshow, the band, the Tab order and its texts.

#include "form2.h"
#include "start_texts.h"
#include "test_support.h"

#include <QtTest>
#include <memory>

using namespace afairesi;
using afairesi::test::deliverTicks;

class tst_Start : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Form2> form;

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init()
    {
        form = std::make_unique<Form2>();
        form->Show();
    }
    void cleanup() { form.reset(); }

    void loadShowsTheFirstCoverAndTheMotto()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(form->geometry(), QRect(186, 123, 700, 561));
        QCOMPARE(form->Text4.Text(), QString::fromUtf16(start::kMotto));
        QVERIFY(form->c.Picture());
        QCOMPARE(form->c.Picture(), form->a.Picture());
        QCOMPARE(form->slideshow.Step().value(), 0);
        QVERIFY(form->band.Toggle().isEmpty());
        QVERIFY(form->Timer1.Enabled() && form->Timer2.Enabled());
        QCOMPARE(form->Timer1.interval(), 2000);
        QCOMPARE(form->Timer2.interval(), 2000);
        for (QWidget *hidden : std::initializer_list<QWidget *>{&form->a, &form->b, &form->d,
                                                                &form->Text2, &form->Text3})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(form->Text4.isVisible() && form->c.isVisible() && form->Label1.isVisible());
    }

    void slideshowTurns()
    {
        // The load already showed a, so the first tick shows a again.
        const std::vector<Image *> expected{&form->a, &form->b, &form->d, &form->a, &form->b};
        for (std::size_t tick = 0; tick < expected.size(); ++tick) {
            QCOMPARE(deliverTicks(*form, "Timer1"), 1);
            QVERIFY2(form->c.Picture() == expected[tick]->Picture(),
                     qPrintable(QString::number(tick + 1)));
        }
        QVERIFY(form->a.Picture() != form->b.Picture());
        QVERIFY(form->b.Picture() != form->d.Picture());
    }

    void bandAlternatesAndTypedTextStaysUntilTheNextTick()
    {
        const QString motto = QString::fromUtf16(start::kMotto);
        const QString address = QString::fromUtf16(start::kWebAddress);
        deliverTicks(*form, "Timer2");
        QCOMPARE(form->Text4.Text(), motto);
        deliverTicks(*form, "Timer2");
        QCOMPARE(form->Text4.Text(), address);

        QTest::mouseClick(&form->Text4, Qt::LeftButton);
        QCOMPARE(form->focusWidget(), &form->Text4);
        QTest::keyClicks(&form->Text4, QStringLiteral("hello"));
        QVERIFY(form->Text4.Text().contains(u"hello"));
        deliverTicks(*form, "Timer1"); // the slideshow's tick leaves the band alone
        QVERIFY(form->Text4.Text().contains(u"hello"));
        deliverTicks(*form, "Timer2");
        QCOMPARE(form->Text4.Text(), motto);
    }

    void endButtonHasTheFirstFocusAndTabCycles()
    {
        QCOMPARE(form->focusWidget(), &form->Command2);
        const std::vector<QWidget *> order{&form->Text4, &form->Command1, &form->Command2};
        for (QWidget *next : order) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            QCOMPARE(form->focusWidget(), next);
        }
    }

    void sizeIsFixed()
    {
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const QRect before = form->Command1.geometry();
        form->resize(900, 700);
        QCOMPARE(form->size(), QSize(700, 561));
        QCOMPARE(form->Command1.geometry(), before);
    }

    void textsRenderAndFit()
    {
        struct Shown
        {
            QWidget *control;
            QString text;
        };
        const std::vector<Shown> texts{
            {&form->Label1, form->Label1.Caption()},
            {&form->Command1, form->Command1.Caption()},
            {&form->Command2, form->Command2.Caption()},
            {&form->Text4, QString::fromUtf16(start::kMotto)},
            {&form->Text4, QString::fromUtf16(start::kWebAddress)},
        };
        for (const auto &[control, text] : texts) {
            const QString problem = test::textProblem(*control, text, 8);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(form->Command1.Caption(), QStringLiteral("Α Ρ Χ Η"));
        QCOMPARE(form->Command1.Caption().at(0).unicode(), 0x0391); // Greek, not Latin A
        QVERIFY(QFontInfo(form->Command1.font()).family().startsWith(u"Z003"));
        QVERIFY(QFontInfo(form->Label1.font()).family().startsWith(u"P052"));
    }

    void bordersLieOverTheTitleAndTheCover()
    {
        const QImage shot = form->grab().toImage();
        const QColor blue = colorFromBgr(Bgr{0x00FF0000});
        const QColor paleYellow = colorFromBgr(Bgr{0x00C0FFFF});
        QCOMPARE(shot.pixelColor(form->c.x() + 50, form->c.y()), blue);
        QCOMPARE(shot.pixelColor(form->c.x(), form->c.y() + 50), blue);
        QCOMPARE(shot.pixelColor(form->Label1.x() + 50, form->Label1.y()), paleYellow);
    }
};

QTEST_MAIN(tst_Start)
#include "tst_start.moc"
