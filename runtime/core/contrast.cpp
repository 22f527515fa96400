#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace afairesi {

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// One step of lightness: the finest that 8-bit channels show.
constexpr double kStep = 1.0 / 255.0;

// The shade of colour with the given lightness, in its own hue and saturation.
QRgb withLightness(const QColor &colour, double lightness)
{
    const double hue = std::max(0.0, double(colour.hslHueF())); // -1 for a grey
    return QColor::fromHslF(float(hue), colour.hslSaturationF(), float(lightness)).rgb();
}

// Moves the lightness of moving, darker or lighter, a step at a time, until it shows ratio
// against fixed; stops at black or white.
QRgb moveUntil(QRgb moving, QRgb fixed, bool darker, double ratio)
{
    const QColor start = QColor::fromRgb(moving);
    for (double lightness = start.lightnessF(); contrastRatio(moving, fixed) < ratio;) {
        lightness = std::clamp(lightness + (darker ? -kStep : kStep), 0.0, 1.0);
        moving = withLightness(start, lightness);
        if (lightness == 0.0 || lightness == 1.0)
            break;
    }
    return moving;
}

} // namespace

double relativeLuminance(QRgb colour)
{
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextColours withContrast(TextColours colours, double ratio)
{
    if (contrastRatio(colours.text, colours.back) >= ratio)
        return colours;
    const bool darkerText = relativeLuminance(colours.text) <= relativeLuminance(colours.back);
    colours.text = moveUntil(colours.text, colours.back, darkerText, ratio);
    colours.back = moveUntil(colours.back, colours.text, !darkerText, ratio);
    return colours;
}

} // namespace afairesi
