#include "fonts.h"

#include "units.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <fontconfig/fontconfig.h>
#include <set>

namespace afairesi {

namespace {
struct FontStandIn
{
    const char *face;
    const char *standIn;
};

// The single substitution table: fonts-urw-base35 and fonts-liberation2 in Debian. Z003 has
// no bold: Qt emboldens it.
constexpr std::array kStandIns{
    FontStandIn{"Palatino Linotype", "P052"},
    FontStandIn{"Monotype Corsiva", "Z003"},
    FontStandIn{"MS Sans Serif", "Liberation Sans"},
};

// The OpenType and TrueType files of the faces the layouts use (every Palatino is bold, every
// Corsiva bold italic), and DejaVu Sans from fonts-dejavu-core for characters none of them has.
constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/urw-base35/P052-Bold.otf",
    "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

QString standInFor(const char *face)
{
    for (const auto &entry : kStandIns)
        if (qstrcmp(face, entry.face) == 0)
            return QString::fromLatin1(entry.standIn);
    return QString::fromLatin1(face);
}
} // namespace

QFont makeFont(const LayoutFont &wanted)
{
    // Ask for the stand-in by name: fontconfig would otherwise pick its own alias for the
    // designed face, which differs from machine to machine.
    QFont font(standInFor(wanted.face));
    font.setPixelSize(pixelSizeFromPoints(wanted.points));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::span<const char *const> fontFiles()
{
    return kFontFiles;
}

namespace fonts_detail {

namespace {

// Where Debian's fontconfig keeps the caches of the system's font folders, which it brings up
// to date whenever a font package is installed or removed.
constexpr char kSystemFontCache[] = "/var/cache/fontconfig";

QByteArray folderOf(const char *file)
{
    const QByteArray path(file);
    return path.left(std::max(qsizetype(1), path.lastIndexOf('/')));
}

// Lets in the listed files and nothing else of the folders that hold them, and reads those
// folders' entries from the system's font cache. False when a folder has no cache that is up to
// date: fontconfig would then read every font in it.
bool addFromTheSystemCache(FcConfig *config, std::span<const char *const> files)
{
    QByteArray xml = "<fontconfig><cachedir>" + QByteArray(kSystemFontCache) +
                     "</cachedir><selectfont><acceptfont>";
    for (const char *file : files)
        xml += "<glob>" + QString::fromUtf8(file).toHtmlEscaped().toUtf8() + "</glob>";
    xml += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.constData()),
                                        FcFalse))
        return false;

    std::set<QByteArray> folders;
    for (const char *file : files)
        folders.insert(folderOf(file));
    for (const QByteArray &folder : folders) {
        const auto *name = reinterpret_cast<const FcChar8 *>(folder.constData());
        FcCache *cache = FcDirCacheLoad(name, config, nullptr);
        if (!cache)
            return false;
        FcDirCacheUnload(cache);
    }
    for (const QByteArray &folder : folders)
        if (!FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8 *>(folder.constData())))
            return false;

    // A cache made before one of the files was installed does not hold it.
    std::set<QByteArray> held;
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetApplication);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            held.insert(QByteArray(reinterpret_cast<const char *>(file)));
    }
    return held == std::set<QByteArray>(files.begin(), files.end());
}

// Reads each file's faces from the file itself, warning of the first that is missing.
bool addTheFiles(FcConfig *config, std::span<const char *const> files)
{
    for (const char *file : files) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(file))) {
            qWarning("afairesi: the font file %s is missing; drawing with the system's fonts "
                     "instead, which may look different",
                     file);
            return false;
        }
    }
    return true;
}

} // namespace

FcConfig *configurationHolding(std::span<const char *const> files, Reading reading)
{
    // An empty configuration reads no configuration file of the system's.
    FcConfig *config = FcConfigCreate();
    if (!config)
        return nullptr;
    const bool added = reading == Reading::FromTheSystemCache ? addFromTheSystemCache(config, files)
                                                              : addTheFiles(config, files);
    if (added)
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

} // namespace fonts_detail

bool useOnlyFontFiles(std::span<const char *const> files)
{
    using namespace fonts_detail;
    // Reading the faces' entries from the system's font cache costs a fraction of reading the
    // font files themselves; without an up-to-date cache, the files are read.
    FcConfig *config = configurationHolding(files, Reading::FromTheSystemCache);
    if (!config)
        config = configurationHolding(files, Reading::FromTheFiles);
    if (!config)
        return false;
    const bool used = FcConfigSetCurrent(config); // takes a reference of its own
    FcConfigDestroy(config);
    return used;
}

} // namespace afairesi
