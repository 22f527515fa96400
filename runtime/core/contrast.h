#pragma once

// How far a text stands out from the background it is drawn on, as WCAG 2 measures it, and the
// shades of a design's colours that make it stand out further, for a pupil who asks for more
// contrast.

#include <QColor>

namespace afairesi {

// The contrast that more contrast asks of every text: WCAG 2's enhanced level.
inline constexpr double kMoreContrastRatio = 7.0;

// WCAG 2's relative luminance of an sRGB colour: 0 for black, 1 for white.
double relativeLuminance(QRgb colour);

// WCAG 2's contrast ratio of two colours: 1 for the same colour, 21 for black on white.
double contrastRatio(QRgb a, QRgb b);

// A text's colour and the colour of the background it is drawn on.
struct TextColours
{
    QRgb text;
    QRgb back;
    constexpr bool operator==(const TextColours &) const = default;
};

// The colours with at least ratio between them, each in its own hue and saturation: as they are
// where they reach it already. Otherwise the text's lightness moves away from the background's
// (darker when the text is the darker of the two), a step at a time, until they reach it; where
// even black or white text does not reach it, the background's lightness moves the other way
// too. So every shade follows from the design's own colours, and as little as the ratio needs.
TextColours withContrast(TextColours colours, double ratio);

} // namespace afairesi
