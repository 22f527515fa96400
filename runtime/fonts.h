#pragma once

// The layouts name the faces the program was designed with. Those faces are not free, so each
// one is drawn with a free stand-in that covers Greek completely.

#include "faces.h"

#include <QFont>
#include <array>
#include <cstddef>
#include <string_view>

namespace afairesi {

struct FontStandIn
{
    const char *face;    // the designed face, as the layouts name it
    const char *standIn; // the family of the free face that draws it
};

// The single substitution table.
inline constexpr std::array kStandIns{
    FontStandIn{"Palatino Linotype", kPalatinoStandIn.family},
    FontStandIn{"Monotype Corsiva", kCorsivaStandIn.family},
    FontStandIn{"MS Sans Serif", kSansStandIn.family},
};

// A designed face, named as a layout names it. The name is looked up when the program
// compiles, as a control's name is (control_ref.h): a face without a stand-in does not build.
class DesignedFace
{
public:
    consteval DesignedFace(const char *name) : m_index(find(name)) {}

    // The family of the free face that draws it.
    constexpr const char *standIn() const { return kStandIns[m_index].standIn; }

    constexpr bool operator==(const DesignedFace &) const = default;

private:
    static consteval std::size_t find(std::string_view name)
    {
        for (std::size_t i = 0; i < kStandIns.size(); ++i)
            if (name == kStandIns[i].face)
                return i;
        throw "the program has no stand-in for this face";
    }

    std::size_t m_index;
};

// A font as a layout gives it: the designed face, its size in points, bold and italic.
struct LayoutFont
{
    DesignedFace face;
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
