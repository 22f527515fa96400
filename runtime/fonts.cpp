#include "fonts.h"

#include "units.h"

namespace afairesi {

QFont makeFont(const LayoutFont &wanted)
{
    // Ask for the stand-in by name: fontconfig would otherwise pick its own alias for the
    // designed face, which differs from machine to machine.
    QFont font(QString::fromLatin1(wanted.face.standIn()));
    font.setPixelSize(pixelSizeFromPoints(wanted.points));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace afairesi
