// The program's faces, found by their family and style wherever the system keeps their files,
// and made fontconfig's only fonts: read from fontconfig's caches where those are up to date,
// from the font files where not, and never written.

#include "faces.h"
#include "font_setup.h"
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <fontconfig/fontconfig.h>

using namespace Qt::StringLiterals;
using namespace afairesi;
using namespace afairesi::platform::font_setup;

namespace {

// Each font of fontconfig's current configuration, written out whole: family, style, file,
// character set, languages ...
QStringList currentEntries()
{
    QStringList written;
    FcConfig *config = FcConfigGetCurrent();
    for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *fonts = FcConfigGetFonts(config, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8 *text = FcNameUnparse(fonts->fonts[i]);
            written << QString::fromUtf8(reinterpret_cast<const char *>(text));
            FcStrFree(text);
        }
    }
    written.sort();
    return written;
}

// The family and style of each font of the current configuration, as "family|style".
QStringList currentFaces()
{
    QStringList faces;
    FcConfig *config = FcConfigGetCurrent();
    for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *fonts = FcConfigGetFonts(config, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8 *family = nullptr;
            FcChar8 *style = nullptr;
            FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family);
            FcPatternGetString(fonts->fonts[i], FC_STYLE, 0, &style);
            faces << QString::fromUtf8(reinterpret_cast<const char *>(family)) + u'|' +
                         QString::fromUtf8(reinterpret_cast<const char *>(style));
        }
    }
    faces.sort();
    return faces;
}

// Writes fontconfig caches of folder and everything below it into cache, as fc-cache would
// into the system's cache folder.
bool makeCaches(const QString &folder, const QString &cache)
{
    FcConfig *config = FcConfigCreate();
    const QByteArray xml = "<fontconfig><cachedir>" + cache.toUtf8() + "</cachedir></fontconfig>";
    bool made = FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8 *>(xml.constData()), FcFalse);
    QStringList folders{folder};
    while (made && !folders.isEmpty()) {
        const QByteArray path = folders.takeFirst().toUtf8();
        FcCache *rescanned =
            FcDirCacheRead(reinterpret_cast<const FcChar8 *>(path.constData()), FcTrue, config);
        made = rescanned != nullptr;
        for (int i = 0; made && i < FcCacheNumSubdir(rescanned); ++i)
            folders << QString::fromUtf8(
                reinterpret_cast<const char *>(FcCacheSubdir(rescanned, i)));
        if (rescanned)
            FcDirCacheUnload(rescanned);
    }
    FcConfigDestroy(config);
    return made;
}

} // namespace

class tst_Fonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // On this machine, as the program starts: each of its faces is held once, by one file,
    // and nothing else is.
    void theProgramsFacesAreTheOnlyFonts()
    {
        QVERIFY(platform::Faces(kProgramFaces).only());
        QStringList wanted;
        for (const Face &face : kProgramFaces)
            wanted << QString::fromLatin1(face.family) + u'|' + QString::fromLatin1(face.style);
        wanted.sort();
        QCOMPARE(currentFaces(), wanted);
    }

    // A face is found by what it is, in whatever folder and under whatever file name a
    // release keeps it; where a family is there twice, the OpenType file is taken before the
    // Type 1 one. The same files are found whether the folders are read from their cache or,
    // where there is none, from their files; and what the cache says of them is what the
    // files say.
    void facesAreFoundByWhatTheyAre()
    {
        const std::vector<std::string> system = filesHolding(kProgramFaces, Places{});
        for (std::size_t i = 0; i < system.size(); ++i)
            QVERIFY2(!system[i].empty(), kProgramFaces[i].family);

        QTemporaryDir temporary;
        const QString fonts = temporary.filePath(u"fonts"_s);
        const QString cache = temporary.filePath(u"cache"_s);
        QVERIFY(QDir().mkpath(fonts + u"/one"_s) && QDir().mkpath(fonts + u"/two/deeper"_s) &&
                QDir().mkpath(cache));
        // DejaVu Sans renamed and moved; P052 Bold as OpenType, and, where the machine has one,
        // a Type 1 copy of the same face in a folder that is searched first.
        const QString renamed = fonts + u"/two/deeper/Renamed.ttf"_s;
        const QString openType = fonts + u"/one/P052.otf"_s;
        QVERIFY(QFile::copy(QString::fromStdString(system[4]), renamed));
        QVERIFY(QFile::copy(QString::fromStdString(system[0]), openType));
        const QString type1 = u"/usr/share/fonts/type1/urw-base35/P052-Bold.t1"_s;
        if (QFileInfo::exists(type1))
            QVERIFY(QFile::copy(type1, fonts + u"/P052-Bold.t1"_s));

        const Places places{fonts.toStdString(), cache.toStdString()};
        const std::array faces{kFallbackFace, kPalatinoStandIn, Face{"P052", "No Such Style"}};
        const std::vector<std::string> wanted{renamed.toStdString(), openType.toStdString(), {}};

        // No cache yet: the folders are read from their files.
        QCOMPARE(filesHolding(faces, places), wanted);
        const std::vector<std::string> found(wanted.begin(), wanted.end() - 1);
        QCOMPARE(useOnlyTheseFiles(found, places), std::optional(Reading::FromTheFiles));
        const QStringList fromTheFiles = currentEntries();
        QCOMPARE(fromTheFiles.size(), 2);
        QCOMPARE(QDir(cache).entryList(QDir::Files), QStringList()); // nothing was written

        QVERIFY(makeCaches(fonts, cache));
        QCOMPARE(filesHolding(faces, places), wanted);
        QCOMPARE(useOnlyTheseFiles(found, places), std::optional(Reading::FromTheCache));
        QCOMPARE(currentEntries(), fromTheFiles);
    }

    // A file that cannot be read is said, and changes nothing.
    void anUnreadableFileChangesNothing()
    {
        QVERIFY(platform::Faces(kProgramFaces).only());
        const QStringList before = currentEntries();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"the font file /nonexistent/Gone.ttf cannot"_s));
        QCOMPARE(useOnlyTheseFiles({"/nonexistent/Gone.ttf"}, Places{}), std::nullopt);
        QCOMPARE(currentEntries(), before);
    }
};

QTEST_GUILESS_MAIN(tst_Fonts)
#include "tst_fonts.moc"
