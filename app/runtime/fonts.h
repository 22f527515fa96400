#pragma once

// The layouts name the faces the program was designed with. Those faces are not free, so each
// one is drawn with a free stand-in that covers Greek completely.

#include <QFont>
#include <QString>

namespace afairesi {

struct FontSpec
{
    const char *face; // the designed face, as the layouts name it
    double points;
    bool bold;
    bool italic = false;
    constexpr bool operator==(const FontSpec &) const = default;
};

// Registers the stand-ins with Qt's font matching; call once, before any window is built.
void installFontStandIns();

// The face that actually draws a designed face.
QString standInFor(const QString &face);

// The QFont for a layout's font: pixel-sized and unhinted, so that text looks the same on
// every machine and at every scale.
QFont makeFont(const FontSpec &wanted);

// The window's default font (used where a layout says "the window's default font").
inline constexpr FontSpec kDefaultFont{"MS Sans Serif", 8.25, false};

} // namespace afairesi
