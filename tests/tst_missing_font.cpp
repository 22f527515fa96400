// When one of the program's faces is missing, the program says so on stderr, naming the face,
// and draws its windows with the system's fonts: never a blank window. It reads the system's
// font configuration then, but writes no cache of it: here that configuration is a small one
// of the test's own, whose one font folder has no cache yet.

#include "faces.h"
#include "font_setup.h"
#include "fonts.h"
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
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

// A font configuration of the test's own, as the system's would be: one font folder (with the
// one face that the Palatino stand-in is missing from), and a cache folder, both still empty
// of caches.
struct SystemConfiguration
{
    QTemporaryDir folder;
    QString fonts = folder.filePath(QStringLiteral("fonts"));
    QString cache = folder.filePath(QStringLiteral("cache"));

    bool make(const QString &face)
    {
        const QString file = folder.filePath(QStringLiteral("fonts.conf"));
        QFile conf(file);
        if (!QDir().mkpath(fonts + QStringLiteral("/sans")) || !QDir().mkpath(cache) ||
            !QFile::copy(face, fonts + QStringLiteral("/sans/Face.ttf")) ||
            !conf.open(QIODevice::WriteOnly))
            return false;
        conf.write("<fontconfig><dir>" + fonts.toUtf8() + "</dir><cachedir>" + cache.toUtf8() +
                   "</cachedir></fontconfig>");
        conf.close();
        qputenv("FONTCONFIG_FILE", file.toUtf8());
        qputenv("XDG_CACHE_HOME", cache.toUtf8()); // fontconfig's cache for the user
        return true;
    }
};
SystemConfiguration *systemConfiguration = nullptr;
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
        // The system's configuration, with its own fonts and none of the program's ...
        // (Qt adds the generic families "Sans Serif", "Serif" and "Monospace" to any.)
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains(QStringLiteral("Liberation Sans")),
                 qPrintable(families.join(u',')));
        for (const Face &face : kProgramFaces)
            if (face.family != kSansStandIn.family)
                QVERIFY2(!families.contains(QString::fromLatin1(face.family)), face.family);
        // ... read without writing a cache of its font folder anywhere.
        QCOMPARE(
            QDir(systemConfiguration->cache).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList());
        QCOMPARE(QDir(systemConfiguration->fonts + QStringLiteral("/sans")).entryList(QDir::Files),
                 QStringList{QStringLiteral("Face.ttf")});
    }

    void textIsStillDrawn()
    {
        QLabel label(QStringLiteral("Α Ρ Χ Η"));
        label.setFont(makeFont(LayoutFont{"Palatino Linotype", 20.25, true}));
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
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
    // As the program starts, here with one of its faces missing, on a system whose
    // configuration holds one face.
    SystemConfiguration system;
    systemConfiguration = &system;
    const std::vector<std::string> sans = platform::font_setup::filesHolding(
        std::array{kSansStandIn}, platform::font_setup::Places{});
    if (!system.make(QString::fromStdString(sans.front())))
        qFatal("cannot make the test's font configuration");
    std::vector<Face> faces(kProgramFaces.begin(), kProgramFaces.end());
    faces.insert(faces.begin() + 1, kMissing);
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    const bool used = platform::Faces(faces).only();
    qInstallMessageHandler(previous);

    QApplication app(argc, argv);
    tst_MissingFont test(used);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missing_font.moc"
