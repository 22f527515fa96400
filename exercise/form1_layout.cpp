/*
 * Builds a constant description of the exercise window from positional row tables and hands it out
 * through form1Layout(). Each table lists one kind of control, one row per control, in the
 * designer's units. An accessibility table then attaches names, descriptions and a live flag to
 * controls by name. kForm1 gathers every table with the caption, the client box and the window's
 * colour. The rows here are positional, so each value's meaning comes only from its column in the
 * comment above its table.
 */
#include "form1_layout.h"

#include "exercise_texts.h"

namespace afairesi {

namespace {

using namespace exercise;

// clang-format off

constexpr Bgr kPaleYellow = kNeutral;
// kRed fills only the lowest byte and kBlue only the third, as the Bgr order puts red lowest and
// blue highest. kRed has the same value as form1::kWrongColour.
constexpr Bgr kBlue{0x00FF0000};
constexpr Bgr kYellow{0x0000FFFF};
constexpr Bgr kRed{0x000000FF};
constexpr Bgr kNavy{0x00800000};
constexpr Bgr kPink{0x00C0C0FF};
constexpr Bgr kLightRed{0x008080FF}; // the window's own colour

// Each font gives a family, a point size, bold and, when a fourth value is given, italic;
// kCorsiva20BoldItalic is the only one here that sets it.
constexpr FontSpec kPalatino20Bold{"Palatino Linotype", 20.25, true};
constexpr FontSpec kSans8Bold{"MS Sans Serif", 8.25, true};
constexpr FontSpec kSans12Bold{"MS Sans Serif", 12, true};
constexpr FontSpec kSans13Bold{"MS Sans Serif", 13.5, true};
constexpr FontSpec kSans18{"MS Sans Serif", 18, false};
constexpr FontSpec kSans18Bold{"MS Sans Serif", 18, true};
constexpr FontSpec kCorsiva20BoldItalic{"Monotype Corsiva", 20.25, true, true};

// One-letter aliases keep the align column of the tables narrow.
constexpr auto L = Align::Left;
constexpr auto C = Align::Centre;

// d, a and b are filled by the program: the mouse reaches them, the Tab key does not.
//  name     left   top  width height  back         fore             font               text              align tab tabStop multiLine
constexpr TextBoxRow kTextBoxes[] = {
    {"d",     {1680, 2640, 3255, 675}, kPaleYellow, kPlatformColour, kPalatino20Bold,   u"",              C, 0,  false},
    {"a",     {840,  3480, 1695, 615}, kBlue,       kYellow,         kPalatino20Bold,   kMinuend,         C, 1,  false},
    {"b",     {3960, 3480, 1695, 615}, kBlue,       kYellow,         kPalatino20Bold,   u"",              C, 2,  false},
    {"c",     {7440, 3480, 1695, 615}, kBlue,       kYellow,         kPalatino20Bold,   u"",              C, 3},
    {"Text1", {1680, 5280, 7095, 2295}, kPaleYellow, kBlue,          kSans8Bold,        kInstructions.data(), L, 9, true, true},
    {"Text2", {7560, 600,  615,  495}, kPaleYellow, kBlue,           kSans13Bold,       u"",              C, 13},
    {"Text3", {8520, 600,  615,  495}, kPaleYellow, kRed,            kSans13Bold,       u"",              C, 14},
};

//  name      left   top  width height  back              fore              font                 caption          align tab visible
constexpr LabelRow kLabels[] = {
    {"Label1", {2880, 3480, 735, 615},  kLightRed,       kNavy,            kSans18,             kMinusSign,      C, 4},
    {"Label2", {6120, 3600, 735, 495},  kLightRed,       kNavy,            kSans18Bold,         kEqualsSign,     C, 5},
    {"Label3", {1200, 600, 2895, 495},  kPaleYellow,     kBlue,            kCorsiva20BoldItalic, u"",            C, 10},
    {"Label4", {-120, 2040, 1935, 375}, kPlatformColour, kPlatformColour, kDefaultFont,          kAuthorLine,     C, 11, false},
    {"Label5", {0, 2040, 1695, 375},    kPlatformColour, kPlatformColour, kDefaultFont,          kPlaceAndYearLine, L, 12, false},
    {"Label6", {7560, 120, 615, 375},   kPink,           kBlue,            kSans18Bold,         kCorrectHeading, C, 15},
    {"Label7", {8520, 120, 615, 375},   kPink,           kRed,             kSans13Bold,         kWrongHeading,   C, 16},
};

// Buttons take no foreground colour column. Command3, the return button, keeps the default font,
// while the other two share the bold 12-point one.
constexpr ButtonRow kButtons[] = {
    {"Command1", {600, 4320, 2175, 735},  kPaleYellow, kSans12Bold,  kNewAttempt, 6},
    {"Command2", {7200, 4560, 2175, 615}, kPaleYellow, kSans12Bold,  kCheck,      7},
    {"Command3", {4080, 4560, 1455, 495}, kPaleYellow, kDefaultFont, kReturn,     8},
};

// The two displays, then the hidden frame holders.
constexpr ImageRow kImages[] = {
    {"Image1",  {6960, 1320, 2655, 1935}, true},
    {"Image8",  {1800, 1560, 3015, 735},  true},
    {"Image2",  {840,  5760, 615, 615},   false},
    {"Image3",  {1560, 5760, 615, 615},   false},
    {"Image4",  {2280, 5760, 735, 615},   false},
    {"Image5",  {3120, 5760, 735, 615},   false},
    {"Image6",  {3960, 5760, 855, 615},   false},
    {"Image7",  {4920, 5760, 735, 615},   false},
    {"Image9",  {2040, 5400, 615, 375},   false},
    {"Image10", {2760, 5400, 615, 375},   false},
    {"Image11", {3480, 5400, 735, 375},   false},
    {"Image12", {4440, 5400, 855, 375},   false},
    {"Image13", {2040, 5880, 615, 375},   false},
    {"Image14", {2760, 5880, 615, 375},   false},
    {"Image15", {3480, 5880, 735, 375},   false},
    {"Image16", {4440, 5880, 855, 495},   false},
    {"Image17", {5400, 5400, 735, 375},   false},
};

// Three borders: around the credit label, the headlight display and the snowman display.
constexpr LineRow kLines[] = {
    {"Line5",  1200, 600,  4080, 600,  kBlue,       1},
    {"Line6",  1200, 1080, 4080, 1080, kBlue,       1},
    {"Line7",  1200, 600,  1200, 1080, kBlue,       1},
    {"Line8",  4080, 600,  4080, 1080, kBlue,       1},
    {"Line9",  1800, 1560, 4800, 1560, kPaleYellow, 2},
    {"Line10", 4800, 2280, 1800, 2280, kPaleYellow, 2},
    {"Line11", 4800, 1560, 4800, 2280, kPaleYellow, 2},
    {"Line12", 1800, 1560, 1800, 2280, kPaleYellow, 2},
    {"Line1",  6960, 1320, 6960, 3240, kPaleYellow, 3},
    {"Line2",  9600, 3240, 6960, 3240, kPaleYellow, 3},
    {"Line3",  9600, 1320, 9600, 3240, kPaleYellow, 3},
    {"Line4",  6960, 1320, 9600, 1320, kPaleYellow, 3},
};

// Intervals are in milliseconds: the snowman ticks every 400, the headlights every 250 and the
// credit line every 3000. Each timeout goes to the one animation that owns that timer.
constexpr TimerRow kTimers[] = {
    {"Timer1", 400},  // snowman
    {"Timer2", 250},  // headlights
    {"Timer3", 3000}, // credit label
};

// The verdict box is live: a screen reader announces each verdict.
constexpr AccessibleRow kAccessible[] = {
    {"d",        kVerdictName,        u"",                    true},
    {"a",        kMinuendName,        kMinuendDescription},
    {"b",        kSubtrahendName,     kSubtrahendDescription},
    {"c",        kAnswerName,         kAnswerDescription},
    {"Text1",    kInstructionsName},
    {"Text2",    kCorrectTallyName},
    {"Text3",    kWrongTallyName},
    {"Label1",   kMinusName},
    {"Label2",   kEqualsName},
    {"Label3",   kCreditName},
    {"Label6",   kCorrectHeadingName, kCorrectTallyName},
    {"Label7",   kWrongHeadingName,   kWrongTallyName},
    {"Command1", kNewAttemptName,     kNewAttemptDescription},
    {"Command2", kCheckName,          kCheckDescription},
    {"Command3", kReturnName,         kReturnDescription},
    {"Image1",   kSnowmanName,        kSnowmanDescription},
    {"Image8",   kCarName,            kCarDescription},
};

// Positional: the arguments fill FormLayout's members in declaration order. The sequence caption,
// client box, back colour, labels, images, lines, text boxes, buttons, timers, window name and
// accessibility table must therefore follow that struct. The client box spans 10395 by 8280 units
// from 2790, 1845.
constexpr FormLayout kForm1{
    kCaption, {2790, 1845, 10395, 8280}, kLightRed, kLabels, kImages, kLines, kTextBoxes, kButtons, kTimers,
    kWindowName, kAccessible,
};

// clang-format on

} // namespace

// kForm1 has static storage, so the returned reference stays valid for the whole run.
const FormLayout &form1Layout()
{
    return kForm1;
}

} // namespace afairesi
