// The built-in pictures: each is a baseline JPEG that decodes, has the shape its display
// expects, and reaches the right frame holders, shared and never copied; its copy at its
// display's size shows the same picture, and the displays draw that copy as it is.

#include "form1.h"
#include "form2.h"
#include "windows.h"

#include <QFile>
#include <QResource>
#include <QtTest>
#include <cmath>
#include <set>

using namespace afairesi;
using afairesi::test::FixedRandomSource;

Q_DECLARE_METATYPE(afairesi::PictureId)

namespace {

struct FrameHeader
{
    int marker = 0; // 0xC0 for baseline
    int components = 0;
    QList<int> sampling; // h << 4 | v for each component
};

// Walks the JPEG's markers up to its first frame header.
FrameHeader frameHeader(const QByteArray &jpeg)
{
    FrameHeader header;
    qsizetype at = 2; // after SOI
    while (at + 4 <= jpeg.size()) {
        if (uchar(jpeg[at]) != 0xFF)
            return header;
        const int marker = uchar(jpeg[at + 1]);
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            header.marker = marker;
            header.components = uchar(jpeg[at + 9]);
            for (int i = 0; i < header.components; ++i)
                header.sampling << uchar(jpeg[at + 11 + 3 * i]);
            return header;
        }
        at += 2 + length;
    }
    return header;
}

// The peak signal-to-noise ratio of two pictures of one size, over their three colours, in dB.
double psnr(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 0;
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += d * d;
        }
    if (squares == 0)
        return 100;
    return 10 * std::log10(255.0 * 255.0 * 3 * a.width() * a.height() / squares);
}

QByteArray bytesOf(PictureId picture)
{
    QFile file(QString::fromUtf16(kPictureResources[std::size_t(picture)]));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_Assets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }

    void pictures_data()
    {
        QTest::addColumn<PictureId>("picture");
        QTest::addColumn<double>("aspect"); // width / height of the drawing
        using enum PictureId;
        QTest::newRow("snowman1") << Snowman1 << 396.0 / 297;
        QTest::newRow("snowman2") << Snowman2 << 394.0 / 295;
        QTest::newRow("snowman3") << Snowman3 << 395.0 / 295;
        QTest::newRow("snowman4") << Snowman4 << 393.0 / 293;
        QTest::newRow("snowman5") << Snowman5 << 391.0 / 294;
        QTest::newRow("snowman6") << Snowman6 << 393.0 / 295;
        QTest::newRow("car plain") << CarPlain << 295.0 / 105;
        QTest::newRow("car flaring") << CarFlaring << 295.0 / 104;
        QTest::newRow("cover1") << Cover1 << 371.0 / 512;
        QTest::newRow("cover2") << Cover2 << 367.0 / 512;
        QTest::newRow("cover3") << Cover3 << 369.0 / 511;
    }
    void pictures()
    {
        QFETCH(PictureId, picture);
        QFETCH(double, aspect);
        const QByteArray jpeg = bytesOf(picture);
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF\xE0") && jpeg.mid(6, 5) == QByteArray("JFIF", 5));
        const FrameHeader header = frameHeader(jpeg);
        QCOMPARE(header.marker, 0xC0); // baseline
        QCOMPARE(header.components, 3);
        QCOMPARE(header.sampling, QList<int>({0x22, 0x11, 0x11}));

        const QSize size = builtInPicture(picture)->fullResolution().size();
        QVERIFY(qAbs(double(size.width()) / size.height() / aspect - 1.0) < 0.03);
    }

    // The copy at the display's size is the same drawing: it differs from the full picture,
    // scaled smoothly to that size, by no more than the full picture's JPEG compression; the
    // copy of any other picture of its kind differs clearly.
    void displayCopiesShowTheirPictures_data()
    {
        QTest::addColumn<PictureId>("picture");
        QTest::addColumn<PictureId>("neighbour"); // another picture of the same size
        using enum PictureId;
        QTest::newRow("snowman1") << Snowman1 << Snowman2;
        QTest::newRow("snowman2") << Snowman2 << Snowman3;
        QTest::newRow("snowman3") << Snowman3 << Snowman4;
        QTest::newRow("snowman4") << Snowman4 << Snowman5;
        QTest::newRow("snowman5") << Snowman5 << Snowman6;
        QTest::newRow("snowman6") << Snowman6 << Snowman5;
        QTest::newRow("car plain") << CarPlain << CarFlaring;
        QTest::newRow("car flaring") << CarFlaring << CarPlain;
        QTest::newRow("cover1") << Cover1 << Cover2;
        QTest::newRow("cover2") << Cover2 << Cover3;
        QTest::newRow("cover3") << Cover3 << Cover1;
    }
    void displayCopiesShowTheirPictures()
    {
        QFETCH(PictureId, picture);
        QFETCH(PictureId, neighbour);
        const QImage copy = readDisplayCopy(picture);
        const PictureSize stored = kDisplayCopySizes[std::size_t(picture)];
        QCOMPARE(copy.size(), QSize(stored.width, stored.height));
        QCOMPARE(copy.format(), QImage::Format_RGB32);
        const QImage scaled = builtInPicture(picture)->fullResolution().scaled(
            copy.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double same = psnr(copy, scaled);
        QVERIFY2(same >= 26, qPrintable(QString::number(same)));
        const double other = psnr(readDisplayCopy(neighbour), scaled);
        QVERIFY2(other < 22, qPrintable(QString::number(other)));
    }

    // Every frame of an animation is kept at exactly the size of the display it is shown in,
    // so that at the normal scale nothing is scaled.
    void displayCopiesFitTheirDisplays()
    {
        FixedRandomSource random;
        test::TestRun testRun;
        Form1 form1(testRun.run, random);
        Form2 form2(testRun.run);
        const test::Form1Controls ui1(form1);
        const test::Form2Controls ui2(form2);
        // Each display, then the frames it shows.
        const std::vector<const Image *> shows[] = {
            {&ui2.c, &ui2.a, &ui2.b, &ui2.d},
            {&ui1.Image1, &ui1.Image2, &ui1.Image3, &ui1.Image4, &ui1.Image5, &ui1.Image6,
             &ui1.Image7},
            {&ui1.Image8, &ui1.Image9, &ui1.Image10, &ui1.Image11, &ui1.Image12, &ui1.Image13,
             &ui1.Image14, &ui1.Image15, &ui1.Image16, &ui1.Image17},
        };
        for (const auto &images : shows) {
            const QSize display = images.front()->size();
            for (auto image = images.begin() + 1; image != images.end(); ++image) {
                const auto id = (*image)->Picture()->id();
                QVERIFY(id);
                const PictureSize stored = kDisplayCopySizes[std::size_t(*id)];
                QVERIFY2(QSize(stored.width, stored.height) == display,
                         qPrintable((*image)->objectName()));
            }
        }
    }

    // At the normal scale the cover display draws the stored copy pixel for pixel (inside the
    // slideshow's border, which lies over it).
    void displaysDrawTheirCopiesAsTheyAre()
    {
        test::TestRun testRun;
        Form2 form2(testRun.run);
        form2.Show();
        const QRect c = form2.control<Image>("c").geometry();
        const QRect inside(4, 4, c.width() - 8, c.height() - 8);
        const QImage shown = form2.grab(inside.translated(c.topLeft())).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 readDisplayCopy(PictureId::Cover1).copy(inside));
    }

    // The picture the start window shows as it opens is stored uncompressed, so that its first
    // paint decompresses nothing.
    void theFirstPaintsPictureIsStoredUncompressed()
    {
        test::TestRun testRun;
        Form2 form2(testRun.run);
        form2.Show();
        const auto first = form2.control<Image>("c").Picture()->id();
        QVERIFY(first);
        const QResource copy(QString::fromUtf16(kDisplayCopyResources[std::size_t(*first)]));
        QCOMPARE(copy.compressionAlgorithm(), QResource::NoCompression);
    }

    void picturesFitTheirBudget()
    {
        qint64 total = 0;
        for (std::size_t id = 0; id < kPictureResources.size(); ++id)
            total += bytesOf(PictureId(id)).size();
        QVERIFY2(total <= 205000, qPrintable(QString::number(total)));
    }

    void snowmanFramesDiffer()
    {
        std::set<QByteArray> seen;
        for (int id = int(PictureId::Snowman1); id <= int(PictureId::Snowman6); ++id)
            QVERIFY(seen.insert(bytesOf(PictureId(id))).second);
    }

    void headlightsDifferOnlyAroundTheLamps()
    {
        const QImage plain = readDisplayCopy(PictureId::CarPlain);
        const QImage flaring = readDisplayCopy(PictureId::CarFlaring);
        const QSize display = plain.size();
        // Columns where the two differ clearly: the lamps sit left and right of the middle,
        // and the middle (the grille and the number plate) stays as it is.
        int changed = 0;
        int changedInMiddle = 0;
        for (int y = 0; y < display.height(); ++y)
            for (int x = 0; x < display.width(); ++x) {
                const QColor a = plain.pixelColor(x, y);
                const QColor b = flaring.pixelColor(x, y);
                if (qAbs(a.lightness() - b.lightness()) > 40) {
                    ++changed;
                    if (qAbs(x - display.width() / 2) < display.width() / 10)
                        ++changedInMiddle;
                }
            }
        QVERIFY(changed > 50);                                     // the glow shows
        QVERIFY(changed < display.width() * display.height() / 4); // and nothing else moves
        QCOMPARE(changedInMiddle, 0);
    }

    // Every hidden image of a window holds a picture, one for that window and shared by every
    // holder of it; the displays start empty. The headlights flash plain and flaring.
    void holdersShareTheirPictures()
    {
        FixedRandomSource random;
        test::TestRun testRun;
        Form1 form1(testRun.run, random);
        Form2 form2(testRun.run);
        std::set<const PictureData *> distinct;
        for (QWidget *window : std::initializer_list<QWidget *>{&form1, &form2}) {
            for (const Image *image : window->findChildren<Image *>()) {
                const bool holder = image->isHidden();
                QVERIFY2(bool(image->Picture()) == holder, qPrintable(image->objectName()));
                if (holder)
                    distinct.insert(image->Picture().get());
            }
        }
        QCOMPARE(distinct.size(), kPictureResources.size()); // each picture once

        const test::Form1Controls ui1(form1);
        const test::Form2Controls ui2(form2);
        const Image *plain[] = {&ui1.Image9, &ui1.Image11, &ui1.Image13, &ui1.Image17};
        const Image *flaring[] = {&ui1.Image10, &ui1.Image12, &ui1.Image14, &ui1.Image15,
                                  &ui1.Image16};
        for (const Image *image : plain)
            QCOMPARE(image->Picture(), ui1.Image9.Picture());
        for (const Image *image : flaring)
            QCOMPARE(image->Picture(), ui1.Image10.Picture());
        QVERIFY(ui1.Image9.Picture() != ui1.Image10.Picture());
        QVERIFY(ui2.a.Picture() != ui2.b.Picture());
    }
};

AFAIRESI_TEST_MAIN(tst_Assets)
#include "tst_assets.moc"
