/*
 * Defines the exercise window's layout as one constant, kLayout, which Form1 takes as its
 * LaidOutForm template argument, plus the colours its handlers share. Rows use designated
 * initializers, so omitted fields keep their defaults and each row carries its own accessible name
 * and description. Form1 finds controls by these row names, so renaming a row means renaming its
 * control<> lookup too. The tables hold 7 text boxes, 7 labels, 3 buttons, 17 images, 12 lines and
 * 3 timers, the 49 counted above. The build stops if isSound rejects kLayout.
 */
#pragma once

// The exercise window as it is created: 49 controls, one row each, in the designer's units.
// This table is the one place that names them.

#include "exercise_texts.h"
#include "rows.h"

namespace afairesi::form1 {

using namespace exercise;

// Colours that the handlers also use.
inline constexpr Bgr kNeutral{0x00C0FFFF}; // pale yellow: the verdict box before a verdict
// Command2_Click paints the verdict box with kCorrectColour on a right answer and kWrongColour on
// a wrong one; Command1_Click returns it to kNeutral. kWrongColour has the same value as kRed.
inline constexpr Bgr kCorrectColour{0x0000FF00};
inline constexpr Bgr kWrongColour{0x000000FF};

// clang-format off
inline constexpr Bgr kPaleYellow = kNeutral;
// The pale yellow of several controls is kNeutral itself, so resetting the verdict box restores
// exactly the colour it was created with.
inline constexpr Bgr kBlue{0x00FF0000};
inline constexpr Bgr kYellow{0x0000FFFF};
inline constexpr Bgr kRed{0x000000FF};
inline constexpr Bgr kNavy{0x00800000};
inline constexpr Bgr kPink{0x00C0C0FF};
inline constexpr Bgr kLightRed{0x008080FF}; // the window's own colour

// LayoutFont gives family, point size, bold, and italic where a fourth value is given.
inline constexpr LayoutFont kPalatino20Bold{"Palatino Linotype", 20.25, true};
inline constexpr LayoutFont kSans8Bold{"MS Sans Serif", 8.25, true};
inline constexpr LayoutFont kSans12Bold{"MS Sans Serif", 12, true};
inline constexpr LayoutFont kSans13Bold{"MS Sans Serif", 13.5, true};
inline constexpr LayoutFont kSans18{"MS Sans Serif", 18, false};
inline constexpr LayoutFont kSans18Bold{"MS Sans Serif", 18, true};
inline constexpr LayoutFont kCorsiva20BoldItalic{"Monotype Corsiva", 20.25, true, true};

// Short aliases keep the align column narrow.
inline constexpr auto L = Align::Left;
inline constexpr auto C = Align::Centre;

// d, a and b are filled by the program: the mouse reaches them, the Tab key does not.
inline constexpr TextBoxRow kTextBoxes[] = {
    {.name = "d",     .box = {1680, 2640, 3255, 675},  .back = kPaleYellow, .fore = kPlatformColour, .font = kPalatino20Bold, .text = u"",       .align = C, .tabIndex = 0,  .tabStop = false, .accessibleName = kVerdictName},
    {.name = "a",     .box = {840,  3480, 1695, 615},  .back = kBlue,       .fore = kYellow,         .font = kPalatino20Bold, .text = kMinuend, .align = C, .tabIndex = 1,  .tabStop = false, .accessibleName = kMinuendName, .description = kMinuendDescription},
    {.name = "b",     .box = {3960, 3480, 1695, 615},  .back = kBlue,       .fore = kYellow,         .font = kPalatino20Bold, .text = u"",       .align = C, .tabIndex = 2,  .tabStop = false, .accessibleName = kSubtrahendName, .description = kSubtrahendDescription},
    {.name = "c",     .box = {7440, 3480, 1695, 615},  .back = kBlue,       .fore = kYellow,         .font = kPalatino20Bold, .text = u"",       .align = C, .tabIndex = 3,  .accessibleName = kAnswerName, .description = kAnswerDescription},
    {.name = "Text1", .box = {1680, 5280, 7095, 2295}, .back = kPaleYellow, .fore = kBlue,           .font = kSans8Bold,      .text = kInstructions.data(), .align = L, .tabIndex = 9, .multiLine = true, .accessibleName = kInstructionsName},
    {.name = "Text2", .box = {7560, 600,  615,  495},  .back = kPaleYellow, .fore = kBlue,           .font = kSans13Bold,     .text = u"",       .align = C, .tabIndex = 13, .accessibleName = kCorrectTallyName},
    {.name = "Text3", .box = {8520, 600,  615,  495},  .back = kPaleYellow, .fore = kRed,            .font = kSans13Bold,     .text = u"",       .align = C, .tabIndex = 14, .accessibleName = kWrongTallyName},
};

// Label6 and Label7 sit above the tallies they head: they share a left edge with Text2 (7560) and
// Text3 (8520), and Label6 ends at 120 + 375 = 495, before Text2's top of 600. Label4 and Label5
// are hidden, drawn in the platform colour on itself, and hold the author line and the
// place-and-year line. Form_Load copies Label4's caption into Label3, and the credit toggle works
// on Label3, Label4 and Label5. Tab indexes 0 to 16 are each used once across text boxes, labels
// and buttons.
inline constexpr LabelRow kLabels[] = {
    {.name = "Label1", .box = {2880, 3480, 735, 615},  .back = kLightRed,       .fore = kNavy,           .font = kSans18,              .caption = kMinusSign,        .align = C, .tabIndex = 4,  .accessibleName = kMinusName},
    {.name = "Label2", .box = {6120, 3600, 735, 495},  .back = kLightRed,       .fore = kNavy,           .font = kSans18Bold,          .caption = kEqualsSign,       .align = C, .tabIndex = 5,  .accessibleName = kEqualsName},
    {.name = "Label3", .box = {1200, 600, 2895, 495},  .back = kPaleYellow,     .fore = kBlue,           .font = kCorsiva20BoldItalic, .caption = u"",               .align = C, .tabIndex = 10, .accessibleName = kCreditName},
    {.name = "Label4", .box = {-120, 2040, 1935, 375}, .back = kPlatformColour, .fore = kPlatformColour, .font = kDefaultFont,         .caption = kAuthorLine,       .align = C, .tabIndex = 11, .visible = false},
    {.name = "Label5", .box = {0, 2040, 1695, 375},    .back = kPlatformColour, .fore = kPlatformColour, .font = kDefaultFont,         .caption = kPlaceAndYearLine, .align = L, .tabIndex = 12, .visible = false},
    {.name = "Label6", .box = {7560, 120, 615, 375},   .back = kPink,           .fore = kBlue,           .font = kSans18Bold,          .caption = kCorrectHeading,   .align = C, .tabIndex = 15, .accessibleName = kCorrectHeadingName, .description = kCorrectTallyName},
    {.name = "Label7", .box = {8520, 120, 615, 375},   .back = kPink,           .fore = kRed,            .font = kSans13Bold,          .caption = kWrongHeading,     .align = C, .tabIndex = 16, .accessibleName = kWrongHeadingName, .description = kWrongTallyName},
};

// Command1 draws a new subtrahend, Command2 checks the answer and Command3 returns to the start
// window. messageArea keeps messages clear of the union of these three boxes.
inline constexpr ButtonRow kButtons[] = {
    {.name = "Command1", .box = {600, 4320, 2175, 735},  .back = kPaleYellow, .font = kSans12Bold,  .caption = kNewAttempt, .tabIndex = 6, .accessibleName = kNewAttemptName, .description = kNewAttemptDescription},
    {.name = "Command2", .box = {7200, 4560, 2175, 615}, .back = kPaleYellow, .font = kSans12Bold,  .caption = kCheck,      .tabIndex = 7, .accessibleName = kCheckName,      .description = kCheckDescription},
    {.name = "Command3", .box = {4080, 4560, 1455, 495}, .back = kPaleYellow, .font = kDefaultFont, .caption = kReturn,     .tabIndex = 8, .accessibleName = kReturnName,     .description = kReturnDescription},
};

// The two displays, then the hidden frame holders with their pictures. The headlights flash
// plain, flaring, plain, flaring, plain, flaring ×3, plain.
inline constexpr ImageRow kImages[] = {
    {.name = "Image1",  .box = {6960, 1320, 2655, 1935}, .accessibleName = kSnowmanName, .description = kSnowmanDescription},
    {.name = "Image8",  .box = {1800, 1560, 3015, 735},  .accessibleName = kCarName,     .description = kCarDescription},
    {.name = "Image2",  .box = {840,  5760, 615, 615},   .holds = PictureId::Snowman1},
    {.name = "Image3",  .box = {1560, 5760, 615, 615},   .holds = PictureId::Snowman2},
    {.name = "Image4",  .box = {2280, 5760, 735, 615},   .holds = PictureId::Snowman3},
    {.name = "Image5",  .box = {3120, 5760, 735, 615},   .holds = PictureId::Snowman4},
    {.name = "Image6",  .box = {3960, 5760, 855, 615},   .holds = PictureId::Snowman5},
    {.name = "Image7",  .box = {4920, 5760, 735, 615},   .holds = PictureId::Snowman6},
    {.name = "Image9",  .box = {2040, 5400, 615, 375},   .holds = PictureId::CarPlain},
    {.name = "Image10", .box = {2760, 5400, 615, 375},   .holds = PictureId::CarFlaring},
    {.name = "Image11", .box = {3480, 5400, 735, 375},   .holds = PictureId::CarPlain},
    {.name = "Image12", .box = {4440, 5400, 855, 375},   .holds = PictureId::CarFlaring},
    {.name = "Image13", .box = {2040, 5880, 615, 375},   .holds = PictureId::CarPlain},
    {.name = "Image14", .box = {2760, 5880, 615, 375},   .holds = PictureId::CarFlaring},
    {.name = "Image15", .box = {3480, 5880, 735, 375},   .holds = PictureId::CarFlaring},
    {.name = "Image16", .box = {4440, 5880, 855, 495},   .holds = PictureId::CarFlaring},
    {.name = "Image17", .box = {5400, 5400, 735, 375},   .holds = PictureId::CarPlain},
};

// Three borders: around the credit label, the headlight display and the snowman display.
inline constexpr LineRow kLines[] = {
    {.name = "Line5",  .x1 = 1200, .y1 = 600,  .x2 = 4080, .y2 = 600,  .colour = kBlue,       .width = 1},
    {.name = "Line6",  .x1 = 1200, .y1 = 1080, .x2 = 4080, .y2 = 1080, .colour = kBlue,       .width = 1},
    {.name = "Line7",  .x1 = 1200, .y1 = 600,  .x2 = 1200, .y2 = 1080, .colour = kBlue,       .width = 1},
    {.name = "Line8",  .x1 = 4080, .y1 = 600,  .x2 = 4080, .y2 = 1080, .colour = kBlue,       .width = 1},
    {.name = "Line9",  .x1 = 1800, .y1 = 1560, .x2 = 4800, .y2 = 1560, .colour = kPaleYellow, .width = 2},
    {.name = "Line10", .x1 = 4800, .y1 = 2280, .x2 = 1800, .y2 = 2280, .colour = kPaleYellow, .width = 2},
    {.name = "Line11", .x1 = 4800, .y1 = 1560, .x2 = 4800, .y2 = 2280, .colour = kPaleYellow, .width = 2},
    {.name = "Line12", .x1 = 1800, .y1 = 1560, .x2 = 1800, .y2 = 2280, .colour = kPaleYellow, .width = 2},
    {.name = "Line1",  .x1 = 6960, .y1 = 1320, .x2 = 6960, .y2 = 3240, .colour = kPaleYellow, .width = 3},
    {.name = "Line2",  .x1 = 9600, .y1 = 3240, .x2 = 6960, .y2 = 3240, .colour = kPaleYellow, .width = 3},
    {.name = "Line3",  .x1 = 9600, .y1 = 1320, .x2 = 9600, .y2 = 3240, .colour = kPaleYellow, .width = 3},
    {.name = "Line4",  .x1 = 6960, .y1 = 1320, .x2 = 9600, .y2 = 1320, .colour = kPaleYellow, .width = 3},
};

// Intervals are in milliseconds, and each timeout feeds one Tick: Timer1 feeds the snowman's six
// frames, Timer2 the headlights' nine and Timer3 the credit toggle. Held still, the animations
// show Image7 (Snowman6) and Image10 (CarFlaring). Each border sits 15 units inside its control's
// right and bottom edges: Line3 is at 9600 against Image1's 6960 + 2655 = 9615.
inline constexpr TimerRow kTimers[] = {
    {.name = "Timer1", .intervalMs = 400},  // snowman
    {.name = "Timer2", .intervalMs = 250},  // headlights
    {.name = "Timer3", .intervalMs = 3000}, // credit label
};

// As a template argument of LaidOutForm, kLayout must be a constant expression. The client box is
// left, top, width and height in the designer's units, like the control boxes. The back colour
// kLightRed is also used behind the minus and equals signs.
inline constexpr FormLayout kLayout{
    .caption = kCaption, .client = {2790, 1845, 10395, 8280}, .back = kLightRed, .accessibleName = kWindowName,
    .labels = kLabels, .images = kImages, .lines = kLines, .textBoxes = kTextBoxes, .buttons = kButtons, .timers = kTimers,
};
// clang-format on
static_assert(isSound(kLayout));

} // namespace afairesi::form1
