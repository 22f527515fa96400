#pragma once

// The layouts name the faces the program was designed with. Those faces are not free, so each
// one is drawn with a free stand-in that covers Greek completely.

#include <QFont>

namespace afairesi {

// A font as a layout gives it: the designed face, its size in points, bold and italic.
struct LayoutFont
{
    const char *face;
    double points;
    bool bold;
    bool italic = false;
    constexpr bool operator==(const LayoutFont &) const = default;
};

// The QFont that draws a layout's font: its free stand-in, pixel-sized and unhinted, so that
// text looks the same on every machine and at every scale.
QFont makeFont(const LayoutFont &wanted);

// The window's default font (used where a layout says "the window's default font").
inline constexpr LayoutFont kDefaultFont{"MS Sans Serif", 8.25, false};

} // namespace afairesi
