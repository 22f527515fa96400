#include "fonts.h"

#include "units.h"

#include <array>

namespace afairesi {

namespace {
struct FontStandIn
{
    const char *face;
    const char *standIn;
};

// The single substitution table. fonts-urw-base35 and fonts-liberation2 in Debian. Z003 has no bold: Qt emboldens it.
constexpr std::array kStandIns{
    FontStandIn{"Palatino Linotype", "P052"},
    FontStandIn{"Monotype Corsiva", "Z003"},
    FontStandIn{"MS Sans Serif", "Liberation Sans"},
};
} // namespace

void installFontStandIns()
{
    for (const auto &entry : kStandIns)
        QFont::insertSubstitution(QString::fromLatin1(entry.face),
                                  QString::fromLatin1(entry.standIn));
}

QString standInFor(const QString &face)
{
    for (const auto &entry : kStandIns)
        if (face == QLatin1String(entry.face))
            return QString::fromLatin1(entry.standIn);
    return face;
}

QFont makeFont(const FontSpec &wanted)
{
    // Ask for the stand-in by name: fontconfig would otherwise pick its own alias for the
    // designed face, which differs from machine to machine.
    QFont font(standInFor(QString::fromLatin1(wanted.face)));
    font.setPixelSize(pixelSizeFromPoints(wanted.points));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace afairesi
