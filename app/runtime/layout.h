#pragma once

// A window's layout as data: one row per control, in the designer's units (twips,
// &H00BBGGRR& colours, points). The builder turns the rows into widgets.

#include "controls.h"
#include "fonts.h"
#include "units.h"

#include <span>

namespace afairesi {

struct Box
{
    int left, top, width, height; // twips
};

struct TextBoxRow
{
    const char *name;
    Box box;
    OptionalBgr back, fore;
    FontSpec font;
    const char16_t *text;
    Align align;
    int tabIndex;
    bool tabStop = true; // false: reached by the mouse only, never by Tab
    bool multiLine = false;
    bool visible = true;
};

struct LabelRow
{
    const char *name;
    Box box;
    OptionalBgr back, fore;
    FontSpec font;
    const char16_t *caption;
    Align align;
    int tabIndex;
    bool visible = true;
};

struct ButtonRow
{
    const char *name;
    Box box;
    Bgr back;
    FontSpec font;
    const char16_t *caption;
    int tabIndex;
};

struct ImageRow
{
    const char *name;
    Box box;
    bool visible; // frame holders are hidden
};

struct TimerRow
{
    const char *name;
    int intervalMs;
};

// What a screen reader says of a control. A live control announces every new text.
struct AccessibleRow
{
    const char *name;
    const char16_t *accessibleName;
    const char16_t *description = u"";
    bool live = false;
};

struct FormLayout
{
    const char16_t *caption;
    Box client; // the client area's place on the screen and its size, in twips
    Bgr back;
    std::span<const LabelRow> labels;
    std::span<const ImageRow> images;
    std::span<const LineRow> lines;
    std::span<const TextBoxRow> textBoxes;
    std::span<const ButtonRow> buttons;
    std::span<const TimerRow> timers;
    const char16_t *accessibleName;
    std::span<const AccessibleRow> accessible;
};

// Builds every control of the layout as a child of window, stacked as the designer stacked
// them: labels and images at the bottom, the lines above them, text boxes and buttons on top.
// Sets the window's caption, colour, place and fixed size, the Tab order, what a screen reader
// says of each control, and a focus frame that shows where the keyboard is. Returns the
// control that the Tab order visits first.
QWidget *buildForm(QWidget &window, const FormLayout &layout);

} // namespace afairesi
