// The program's faces are built into it and are what draws the windows: each is there by its
// family and style, each font a layout names is drawn with its stand-in, and what a pupil types
// is in each of them, although only part of each stand-in is built in.

#include "faces.h"
#include "fonts.h"
#include "test_support.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

using namespace afairesi;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(afairesi::LayoutFont)

class tst_BuiltInFaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }

    void everyFaceIsThere()
    {
        for (const Face &face : kProgramFaces) {
            const QString family = QString::fromUtf8(face.family);
            QVERIFY2(QFontDatabase::styles(family).contains(QString::fromUtf8(face.style)),
                     qPrintable(family + u": "_s + QFontDatabase::styles(family).join(u", ")));
        }
    }

    void layoutFontsAreDrawnWithTheirStandIns_data()
    {
        QTest::addColumn<LayoutFont>("wanted");
        QTest::addColumn<QString>("standIn");
        QTest::addColumn<QString>("style");
        QTest::newRow("Palatino") << LayoutFont{"Palatino Linotype", 12, true}
                                  << QString::fromUtf8(kPalatinoStandIn.family)
                                  << QString::fromUtf8(kPalatinoStandIn.style);
        QTest::newRow("Corsiva") << LayoutFont{"Monotype Corsiva", 12, false, true}
                                 << QString::fromUtf8(kCorsivaStandIn.family)
                                 << QString::fromUtf8(kCorsivaStandIn.style);
        QTest::newRow("sans") << LayoutFont{"MS Sans Serif", 12, false}
                              << QString::fromUtf8(kSansStandIn.family)
                              << QString::fromUtf8(kSansStandIn.style);
        QTest::newRow("sans bold")
            << LayoutFont{"MS Sans Serif", 12, true} << QString::fromUtf8(kSansBoldStandIn.family)
            << QString::fromUtf8(kSansBoldStandIn.style);
    }

    void layoutFontsAreDrawnWithTheirStandIns()
    {
        QFETCH(LayoutFont, wanted);
        QFETCH(QString, standIn);
        QFETCH(QString, style);
        const QFontInfo drawn(makeFont(wanted));
        QCOMPARE(drawn.family(), standIn);
        QCOMPARE(drawn.styleName(), style);
    }

    // Every character of a Greek or an English keyboard, and the marks of the windows' texts,
    // is in every face, stand-ins included, of which only part is built in.
    void whatAPupilTypesIsDrawn_data()
    {
        QTest::addColumn<QString>("characters");
        QString ascii;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            ascii += QChar(c);
        QTest::newRow("an English keyboard") << ascii;
        QTest::newRow("a Greek keyboard")
            << u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψωςάέήίόύώΆΈΉΊΌΎΏϊϋΐΰΪΫ΄΅¨·«»€£§°±"_s;
        QTest::newRow("the windows' marks") << u"−–—…‘’“”•"_s;
    }
    void whatAPupilTypesIsDrawn()
    {
        QFETCH(QString, characters);
        for (const Face &face : kProgramFaces) {
            QFont font(QString::fromUtf8(face.family));
            font.setStyleName(QString::fromUtf8(face.style));
            const QFontMetrics metrics(font);
            QString missing;
            for (const QChar c : characters)
                if (!metrics.inFont(c))
                    missing += c;
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QString::fromUtf8(face.family) + u": "_s + missing));
        }
    }
};

AFAIRESI_TEST_MAIN(tst_BuiltInFaces)

#include "tst_built_in_faces.moc"
