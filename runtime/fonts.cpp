#include "fonts.h"

#include "units.h"

#include <QString>
#include <array>
#include <fontconfig/fontconfig.h>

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

bool useOnlyFontFiles(std::span<const char *const> files)
{
    // An empty configuration reads no configuration file, and caches nothing: each face is
    // read from its own file.
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    for (const char *file : files) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(file))) {
            qWarning("afairesi: the font file %s is missing; drawing with the system's fonts "
                     "instead, which may look different",
                     file);
            FcConfigDestroy(config);
            return false;
        }
    }
    const bool used = FcConfigSetCurrent(config); // takes a reference of its own
    FcConfigDestroy(config);
    return used;
}

} // namespace afairesi
