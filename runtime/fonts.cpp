#include "fonts.h"

#include "units.h"

#include <QString>
#include <array>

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

} // namespace afairesi
