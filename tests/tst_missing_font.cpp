// When one of the program's faces is missing, the program says so on stderr, naming the face,
// and draws its windows with the system's fonts: never a blank window.

#include "faces.h"
#include "fonts.h"
#include "platform.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QtTest>
#include <fontconfig/fontconfig.h>

using namespace afairesi;

namespace {
QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

constexpr Face kMissing{"P052", "Missing"};
} // namespace

class tst_MissingFont : public QObject
{
    Q_OBJECT

public:
    explicit tst_MissingFont(bool used) : m_used(used) {}

private:
    bool m_used;

private Q_SLOTS:
    void warnsAndKeepsTheSystemsFonts()
    {
        QVERIFY(!m_used);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.front().contains(QLatin1String("P052 Missing")),
                 qPrintable(warnings.front()));
        // The system's configuration, with its own fonts, and none of the program's.
        const FcFontSet *system = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
        QVERIFY(system && system->nfont > 0);
        QVERIFY(!FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication));
    }

    void textIsStillDrawn()
    {
        QLabel label(QStringLiteral("Α Ρ Χ Η"));
        label.setFont(makeFont(LayoutFont{"Palatino Linotype", 20.25, true}));
        QVERIFY(QFontInfo(label.font()).family().startsWith(u"P052"));
        label.resize(200, 50);
        const QImage shot = label.grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        QVERIFY(dark > 100);
    }
};

int main(int argc, char *argv[])
{
    // As the program starts, here with one of its faces missing.
    std::vector<Face> faces(kProgramFaces.begin(), kProgramFaces.end());
    faces.insert(faces.begin() + 1, kMissing);
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    const bool used = platform::useOnlyTheseFaces(faces);
    qInstallMessageHandler(previous);

    QApplication app(argc, argv);
    tst_MissingFont test(used);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missing_font.moc"
