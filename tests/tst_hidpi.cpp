// At twice the scale the windows grow as a whole, and pictures are drawn from their full
// resolution at the screen's own pixel size, not blown up from a small copy.

#include "form1.h"
#include "windows.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using namespace afairesi;
using afairesi::test::deliverTicks;
using afairesi::test::FixedRandomSource;

class tst_HiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::setUpApplication();
        QVERIFY2(qgetenv("QT_SCALE_FACTOR") == "2", "run with QT_SCALE_FACTOR=2");
    }

    void windowScalesAsAWhole()
    {
        FixedRandomSource random{{0.3f}};
        test::TestRun testRun;
        Form1 form(testRun.run, random);
        test::Form1Controls ui(form);
        form.Show();
        QTest::mouseClick(&ui.Command1, Qt::LeftButton);
        QTest::keyClicks(&ui.c, u"7"_s);
        QTest::mouseClick(&ui.Command2, Qt::LeftButton);
        deliverTicks(ui.Timer1, 6); // the finished snowman

        const QPixmap shot = form.grab();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        QCOMPARE(shot.size(), QSize(1386, 1104));
        const QImage image = shot.toImage();

        // The picture inside Image1 is the full-resolution frame scaled once to 354 × 258
        // device pixels.
        const QImage expected =
            ui.Image7.Picture()
                ->fullResolution()
                .scaled(QSize(354, 258), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(image.format());
        const QPoint origin = ui.Image1.pos() * 2;
        int different = 0;
        for (int y = 20; y < 238; y += 3)
            for (int x = 20; x < 334; x += 3)
                if (image.pixel(origin + QPoint(x, y)) != expected.pixel(x, y))
                    ++different;
        QCOMPARE(different, 0);

        // The snowman border is 3 pixels wide at 1×, so 6 at 2×.
        const QColor paleYellow = colorFromBgr(Bgr{0x00C0FFFF});
        const int top = ui.Image1.y() * 2;
        int rows = 0;
        for (int y = top - 6; y < top + 6; ++y)
            rows += image.pixelColor(origin.x() + 100, y) == paleYellow;
        QCOMPARE(rows, 6);
    }

    // Text is drawn at the screen's own pixel size: in the window's device pixels its ink is
    // twice as high and as wide as where the same box draws it at 1×, in the same font.
    void textIsDrawnAtTwiceTheSize()
    {
        FixedRandomSource random{{0.3f}};
        test::TestRun testRun;
        Form1 form(testRun.run, random);
        test::Form1Controls ui(form);
        form.Show();
        TextBox &minuend = ui.a; // "10", and no caret: the box never has the focus
        QCOMPARE(minuend.font().pixelSize(), 27);
        QCOMPARE(minuend.devicePixelRatio(), 2);

        const QImage shot = form.grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        const QRect box(minuend.pos() * scale, minuend.size() * scale); // in device pixels
        QImage once(minuend.size(), QImage::Format_RGB32);
        minuend.render(&once);
        const QColor ink = minuend.palette().color(QPalette::Text);
        const QSize twice = inkSize(shot, box, ink);
        const QSize single = inkSize(once, once.rect(), ink);
        QVERIFY2(!single.isEmpty() && qAbs(twice.width() - 2 * single.width()) <= 2 &&
                     qAbs(twice.height() - 2 * single.height()) <= 2,
                 qPrintable(u"ink %1 × %2 device pixels, %3 × %4 at 1×"_s.arg(twice.width())
                                .arg(twice.height())
                                .arg(single.width())
                                .arg(single.height())));
    }

private:
    // The size of what is drawn in colour inside area: the pixels near it, edges let go.
    static QSize inkSize(const QImage &image, const QRect &area, const QColor &colour)
    {
        QRect inked;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (qAbs(pixel.red() - colour.red()) < 60 &&
                    qAbs(pixel.green() - colour.green()) < 60 &&
                    qAbs(pixel.blue() - colour.blue()) < 60)
                    inked |= QRect(x, y, 1, 1);
            }
        return inked.size();
    }
};

AFAIRESI_TEST_MAIN(tst_HiDpi)
#include "tst_hidpi.moc"
