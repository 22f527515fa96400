#pragma once

// The layouts name the faces the program was designed with. Those faces are not free, so each
// one is drawn with a free stand-in that covers Greek completely.

#include <QFont>
#include <fontconfig/fontconfig.h>
#include <span>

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

// The font files the program draws with: the faces of the stand-ins that the layouts use, and
// one face for any character that they lack.
std::span<const char *const> fontFiles();

// Makes fontconfig hold these font files and nothing else, so that every machine draws the
// windows alike, whatever its local aliases say, and the system's font configuration is never
// read. Call it before the application starts. When a file is missing or unreadable, it warns,
// naming the file, and leaves the system's configuration in place. Returns whether the files
// are now the only fonts.
bool useOnlyFontFiles(std::span<const char *const> files);

namespace fonts_detail {
enum class Reading { FromTheSystemCache, FromTheFiles };
// A font configuration that holds exactly these files, their entries read the given way, and
// nothing of the system's configuration; null when that way cannot: a file is missing (which
// reading the files warns of), or a folder that holds one has no up-to-date system cache.
FcConfig *configurationHolding(std::span<const char *const> files, Reading reading);
} // namespace fonts_detail

} // namespace afairesi
