#pragma once

// The faces the program draws with: free stand-ins, with full Greek, for the faces the windows
// were designed with, and one face for any character those lack. A face is named by what it
// is, its family and style, not by where a system keeps its file.

#include <array>

namespace afairesi {

struct Face
{
    const char *family;
    const char *style;
};

inline constexpr Face kPalatinoStandIn{"P052", "Bold"}; // every Palatino of the layouts is bold
inline constexpr Face kCorsivaStandIn{"Z003", "Medium Italic"}; // it has no bold: Qt emboldens it
inline constexpr Face kSansStandIn{"Liberation Sans", "Regular"};
inline constexpr Face kSansBoldStandIn{"Liberation Sans", "Bold"};
inline constexpr Face kFallbackFace{"DejaVu Sans", "Book"};

inline constexpr std::array kProgramFaces{kPalatinoStandIn, kCorsivaStandIn, kSansStandIn,
                                          kSansBoldStandIn, kFallbackFace};

} // namespace afairesi
