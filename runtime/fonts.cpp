#include "fonts.h"

#include "faces.h"
#include "units.h"

#include <array>

namespace afairesi {

namespace {
struct FontStandIn
{
    const char *face;
    const char *standIn;
};

// The single substitution table.
constexpr std::array kStandIns{
    FontStandIn{"Palatino Linotype", kPalatinoStandIn.family},
    FontStandIn{"Monotype Corsiva", kCorsivaStandIn.family},
    FontStandIn{"MS Sans Serif", kSansStandIn.family},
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
