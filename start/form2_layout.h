/*
 * Describes the start window's controls as constexpr rows named field by field, so each row states
 * only what it sets; Form2 is built from kLayout through LaidOutForm. The count adds up: 1 label,
 * 4 images, 8 lines, 3 text boxes, 2 buttons and 2 timers make 20. Each control carries its
 * accessible name and description in its own row, and the build checks the whole table with
 * isSound.
 */
#pragma once

// The start window as it is created: 20 controls, one row each, in the designer's units. This
// table is the one place that names them.

#include "rows.h"
#include "start_texts.h"

namespace afairesi::form2 {

using namespace start;

// clang-format off
inline constexpr Bgr kPaleYellow{0x00C0FFFF};
// Read as in TextBox::BackColor, with red in the low byte and blue in the third: kDarkBlue is blue
// 0xC0 alone, and kBlue is blue 0xFF alone.
inline constexpr Bgr kDarkBlue{0x00C00000};
inline constexpr Bgr kYellow{0x0000FFFF};
inline constexpr Bgr kBlue{0x00FF0000};
inline constexpr Bgr kLightRed{0x008080FF};

inline constexpr LayoutFont kPalatino21Bold{"Palatino Linotype", 21.75, true};
inline constexpr LayoutFont kPalatino14Bold{"Palatino Linotype", 14.25, true};
inline constexpr LayoutFont kCorsiva15BoldItalic{"Monotype Corsiva", 15.75, true, true};

inline constexpr auto L = Align::Left;
inline constexpr auto C = Align::Centre;

// The title label's description repeats its caption. Its box runs from 1440 to 8895 across and
// from 720 to 1455 down, over the pale yellow frame that Line5 to Line8 draw from 1440 to 8880 and
// from 720 to 1440.
inline constexpr LabelRow kLabels[] = {
    {.name = "Label1", .box = {1440, 720, 7455, 735}, .back = kDarkBlue, .fore = kYellow, .font = kPalatino21Bold, .caption = kTitle, .align = C, .tabIndex = 1, .accessibleName = kTitleName, .description = kTitle},
};

// Bottom to top: the holders of the first and second cover, the display, the third holder.
inline constexpr ImageRow kImages[] = {
    {.name = "a", .box = {120, 3360, 2535, 1815},  .holds = PictureId::Cover1},
    {.name = "b", .box = {7920, 3360, 2295, 1935}, .holds = PictureId::Cover2},
    {.name = "c", .box = {3480, 2640, 3375, 4215}, .accessibleName = kCoversName, .description = kCoversDescription},
    {.name = "d", .box = {120, 5280, 2415, 2055},  .holds = PictureId::Cover3},
};

// The slideshow border, then the title border.
inline constexpr LineRow kLines[] = {
    {.name = "Line1",  .x1 = 3480, .y1 = 2640, .x2 = 6840, .y2 = 2640, .colour = kBlue,       .width = 3},
    {.name = "Line2",  .x1 = 6840, .y1 = 2640, .x2 = 6840, .y2 = 6840, .colour = kBlue,       .width = 3},
    {.name = "Line3",  .x1 = 3480, .y1 = 6840, .x2 = 3480, .y2 = 2640, .colour = kBlue,       .width = 3},
    {.name = "Line4",  .x1 = 3480, .y1 = 6840, .x2 = 6840, .y2 = 6840, .colour = kBlue,       .width = 3},
    {.name = "Line5",  .x1 = 1440, .y1 = 720,  .x2 = 8880, .y2 = 720,  .colour = kPaleYellow, .width = 2},
    {.name = "Line6",  .x1 = 1440, .y1 = 1440, .x2 = 8880, .y2 = 1440, .colour = kPaleYellow, .width = 2},
    {.name = "Line7",  .x1 = 1440, .y1 = 720,  .x2 = 1440, .y2 = 1440, .colour = kPaleYellow, .width = 2},
    {.name = "Line8",  .x1 = 8880, .y1 = 720,  .x2 = 8880, .y2 = 1440, .colour = kPaleYellow, .width = 2},
};

// The band shows the motto and the web address in turn; their boxes are hidden.
inline constexpr TextBoxRow kTextBoxes[] = {
    {.name = "Text2", .box = {240,  7440, 1815, 615}, .back = kPlatformColour, .fore = kPlatformColour, .font = kDefaultFont,    .text = kMotto,      .align = L, .tabIndex = 2, .visible = false},
    {.name = "Text3", .box = {7680, 7560, 2415, 615}, .back = kPlatformColour, .fore = kPlatformColour, .font = kDefaultFont,    .text = kWebAddress, .align = L, .tabIndex = 3, .visible = false},
    {.name = "Text4", .box = {2880, 7200, 4575, 615}, .back = kDarkBlue,       .fore = kYellow,         .font = kPalatino14Bold, .text = u"",         .align = C, .tabIndex = 4, .accessibleName = kBandName},
};

// Command2 takes tab index 0 and Command1 takes 5, so the end button comes first in tab order and
// the start button last.
inline constexpr ButtonRow kButtons[] = {
    {.name = "Command2", .box = {6840, 1680, 1815, 735}, .back = kPaleYellow, .font = kCorsiva15BoldItalic, .caption = kEnd,   .tabIndex = 0, .accessibleName = kEndName,   .description = kEndDescription},
    {.name = "Command1", .box = {1680, 1680, 1815, 735}, .back = kPaleYellow, .font = kCorsiva15BoldItalic, .caption = kStart, .tabIndex = 5, .accessibleName = kStartName, .description = kStartDescription},
};

// The slideshow and the band each change every 2000 ms, through Form2's Timer1_Timer and
// Timer2_Timer.
inline constexpr TimerRow kTimers[] = {
    {.name = "Timer1", .intervalMs = 2000}, // cover slideshow
    {.name = "Timer2", .intervalMs = 2000}, // band
};

// A table that isSound rejects stops the build, so a broken layout never reaches a shown window.
inline constexpr FormLayout kLayout{
    .caption = kCaption, .client = {2790, 1845, 10500, 8415}, .back = kLightRed, .accessibleName = kWindowName,
    .labels = kLabels, .images = kImages, .lines = kLines, .textBoxes = kTextBoxes, .buttons = kButtons, .timers = kTimers,
};
// clang-format on
static_assert(isSound(kLayout));

} // namespace afairesi::form2
