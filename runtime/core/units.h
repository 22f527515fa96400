#pragma once

// The layouts are written in the units of the window designer: positions and sizes in twips,
// colours as &H00BBGGRR&, font sizes in points. Everything is converted here, once.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace afairesi {

inline constexpr int kTwipsPerPixel = 15; // 1440 twips to the inch, 96 logical pixels to the inch

constexpr int pixelsFromTwips(int twips)
{
    return twips / kTwipsPerPixel;
}
static_assert(pixelsFromTwips(10395) == 693 && pixelsFromTwips(-120) == -8);
static_assert(pixelsFromTwips(14) == 0 && pixelsFromTwips(1440) == 96);

constexpr QRect rectFromTwips(int left, int top, int width, int height)
{
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

// Text is drawn from the top of its box, this many pixels below the box's inside edge (inside
// a text box's border), in labels and single-line text boxes alike.
inline constexpr int kTextInset = 1;

// A colour as the designer writes it: blue in the high byte, red in the low one.
struct Bgr
{
    std::uint32_t value;
    constexpr bool operator==(const Bgr &) const = default;
};

constexpr QRgb rgbFromBgr(Bgr bgr)
{
    return qRgb(int(bgr.value & 0xFF), int((bgr.value >> 8) & 0xFF), int((bgr.value >> 16) & 0xFF));
}
static_assert(rgbFromBgr(Bgr{0x000000FF}) == qRgb(255, 0, 0));
static_assert(rgbFromBgr(Bgr{0x00C0FFFF}) == qRgb(255, 255, 192));
static_assert(rgbFromBgr(Bgr{0x00123456}) == qRgb(0x56, 0x34, 0x12));

inline QColor colorFromBgr(Bgr bgr)
{
    return QColor::fromRgb(rgbFromBgr(bgr));
}

// A colour that the layout leaves to the platform.
using OptionalBgr = std::optional<Bgr>;
inline constexpr OptionalBgr kPlatformColour = std::nullopt;

// Point sizes become pixel sizes (pt × 4/3), so the layout does not depend on the screen's dpi;
// high-dpi scaling then scales whole windows.
constexpr int pixelSizeFromPoints(double points)
{
    return int(points * 4.0 / 3.0 + 0.5);
}
static_assert(pixelSizeFromPoints(20.25) == 27 && pixelSizeFromPoints(8.25) == 11);
static_assert(pixelSizeFromPoints(21.75) == 29 && pixelSizeFromPoints(15.75) == 21);
static_assert(pixelSizeFromPoints(13.5) == 18 && pixelSizeFromPoints(14.25) == 19);
static_assert(pixelSizeFromPoints(12) == 16 && pixelSizeFromPoints(18) == 24);

} // namespace afairesi
