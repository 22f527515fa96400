// The program's faces are built into it and are what draws the windows: each is there by its
// family and style, and each font a layout names is drawn with its stand-in.

#include "faces.h"
#include "fonts.h"
#include "test_support.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace afairesi;
using namespace Qt::StringLiterals;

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
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("standIn");
        QTest::addColumn<QString>("style");
        QTest::newRow("Palatino") << u"Palatino Linotype"_s << true << false
                                  << QString::fromUtf8(kPalatinoStandIn.family)
                                  << QString::fromUtf8(kPalatinoStandIn.style);
        QTest::newRow("Corsiva") << u"Monotype Corsiva"_s << false << true
                                 << QString::fromUtf8(kCorsivaStandIn.family)
                                 << QString::fromUtf8(kCorsivaStandIn.style);
        QTest::newRow("sans") << u"MS Sans Serif"_s << false << false
                              << QString::fromUtf8(kSansStandIn.family)
                              << QString::fromUtf8(kSansStandIn.style);
        QTest::newRow("sans bold")
            << u"MS Sans Serif"_s << true << false << QString::fromUtf8(kSansBoldStandIn.family)
            << QString::fromUtf8(kSansBoldStandIn.style);
    }

    void layoutFontsAreDrawnWithTheirStandIns()
    {
        QFETCH(QString, face);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, standIn);
        QFETCH(QString, style);
        const QByteArray name = face.toUtf8();
        const QFontInfo drawn(makeFont(LayoutFont{name.constData(), 12, bold, italic}));
        QCOMPARE(drawn.family(), standIn);
        QCOMPARE(drawn.styleName(), style);
    }
};

AFAIRESI_TEST_MAIN(tst_BuiltInFaces)

#include "tst_built_in_faces.moc"
