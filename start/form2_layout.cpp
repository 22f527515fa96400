/*
 * Builds the start window's controls as positional rows, with the accessible names and
 * descriptions in a table of their own, and hands the result out through form2Layout. Each row's
 * columns follow the order given above kTextBoxes, and the window's own row joins the caption,
 * client area and back colour to each table.
 */
#include "form2_layout.h"

#include "start_texts.h"

namespace afairesi {

namespace {

using namespace start;

// clang-format off
constexpr Bgr kPaleYellow{0x00C0FFFF};
// A Bgr packs red in the low byte, green next and blue above it, as TextBox::BackColor builds one:
// 0x00C00000 is blue 0xC0 with no red or green.
constexpr Bgr kDarkBlue{0x00C00000};
constexpr Bgr kYellow{0x0000FFFF};
constexpr Bgr kBlue{0x00FF0000};
constexpr Bgr kLightRed{0x008080FF};

constexpr FontSpec kPalatino21Bold{"Palatino Linotype", 21.75, true};
constexpr FontSpec kPalatino14Bold{"Palatino Linotype", 14.25, true};
constexpr FontSpec kCorsiva15BoldItalic{"Monotype Corsiva", 15.75, true, true};

constexpr auto L = Align::Left;
constexpr auto C = Align::Centre;

constexpr LabelRow kLabels[] = {
    {"Label1", {1440, 720, 7455, 735}, kDarkBlue, kYellow, kPalatino21Bold, kTitle, C, 1},
};

// Bottom to top: the holders of the first and second cover, the display, the third holder.
constexpr ImageRow kImages[] = {
    {"a", {120, 3360, 2535, 1815},  false},
    {"b", {7920, 3360, 2295, 1935}, false},
    {"c", {3480, 2640, 3375, 4215}, true},
    {"d", {120, 5280, 2415, 2055},  false},
};

// The slideshow border, then the title border.
constexpr LineRow kLines[] = {
    {"Line1", 3480, 2640, 6840, 2640, kBlue,       3},
    {"Line2", 6840, 2640, 6840, 6840, kBlue,       3},
    {"Line3", 3480, 6840, 3480, 2640, kBlue,       3},
    {"Line4", 3480, 6840, 6840, 6840, kBlue,       3},
    {"Line5", 1440, 720,  8880, 720,  kPaleYellow, 2},
    {"Line6", 1440, 1440, 8880, 1440, kPaleYellow, 2},
    {"Line7", 1440, 720,  1440, 1440, kPaleYellow, 2},
    {"Line8", 8880, 720,  8880, 1440, kPaleYellow, 2},
};

//  name     left   top  width height  back             fore             font             text         align tab tabStop multiLine visible
constexpr TextBoxRow kTextBoxes[] = {
    {"Text2", {240,  7440, 1815, 615}, kPlatformColour, kPlatformColour, kDefaultFont,    kMotto,      L, 2, true, false, false},
    {"Text3", {7680, 7560, 2415, 615}, kPlatformColour, kPlatformColour, kDefaultFont,    kWebAddress, L, 3, true, false, false},
    {"Text4", {2880, 7200, 4575, 615}, kDarkBlue,       kYellow,         kPalatino14Bold, u"",         C, 4},
};

// Command2, the end button, takes tab index 0, so the tab order runs from it through the title and
// the three boxes to the start button at 5.
constexpr ButtonRow kButtons[] = {
    {"Command2", {6840, 1680, 1815, 735}, kPaleYellow, kCorsiva15BoldItalic, kEnd,   0},
    {"Command1", {1680, 1680, 1815, 735}, kPaleYellow, kCorsiva15BoldItalic, kStart, 5},
};

constexpr TimerRow kTimers[] = {
    {"Timer1", 2000}, // cover slideshow
    {"Timer2", 2000}, // band
};

constexpr AccessibleRow kAccessible[] = {
    {"Label1",   kTitleName, kTitle},
    {"Command1", kStartName, kStartDescription},
    {"Command2", kEndName,   kEndDescription},
    {"c",        kCoversName, kCoversDescription},
    {"Text4",    kBandName},
};

// The client area is given as left, top, width and height in the designer's units, like every box
// in the rows.
constexpr FormLayout kForm2{
    kCaption, {2790, 1845, 10500, 8415}, kLightRed, kLabels, kImages, kLines, kTextBoxes, kButtons, kTimers,
    kWindowName, kAccessible,
};
// clang-format on

} // namespace

const FormLayout &form2Layout()
{
    // The table has static storage, so the reference stays valid for the whole run.
    return kForm2;
}

} // namespace afairesi
