#pragma once

// A window's layout as data: one row per control, in the designer's units (twips,
// &H00BBGGRR& colours, points). The form builder turns the rows into widgets; a window's class
// finds its controls by the names in these rows, checked when it compiles.

#include "fonts.h"
#include "picture_list.h"
#include "units.h"

#include <optional>
#include <span>
#include <string_view>

namespace afairesi {

struct Box
{
    int left, top, width, height; // twips
};

enum class Align { Left, Centre, Right };

// Every row names its control and may give what a screen reader says of it: a Greek name, and
// a description. A control without a name is not shown to screen readers as anything but its
// text.
struct TextBoxRow
{
    const char *name;
    Box box;
    OptionalBgr back, fore;
    LayoutFont font;
    const char16_t *text;
    Align align;
    int tabIndex;
    bool tabStop = true; // false: reached by the mouse only, never by Tab
    bool multiLine = false;
    bool visible = true;
    const char16_t *accessibleName = nullptr;
    const char16_t *description = u"";
};

struct LabelRow
{
    const char *name;
    Box box;
    OptionalBgr back, fore;
    LayoutFont font;
    const char16_t *caption;
    Align align;
    int tabIndex;
    bool visible = true;
    const char16_t *accessibleName = nullptr;
    const char16_t *description = u"";
};

struct ButtonRow
{
    const char *name;
    Box box;
    Bgr back;
    LayoutFont font;
    const char16_t *caption;
    int tabIndex;
    const char16_t *accessibleName = nullptr;
    const char16_t *description = u"";
};

// An image is a display, or a hidden frame holder that holds one built-in picture.
struct ImageRow
{
    const char *name;
    Box box;
    std::optional<PictureId> holds = std::nullopt;
    const char16_t *accessibleName = nullptr;
    const char16_t *description = u"";
};

// A straight line, across or down, drawn on the window's surface.
struct LineRow
{
    const char *name;
    int x1, y1, x2, y2; // twips
    Bgr colour;
    int width; // pixels
};

struct TimerRow
{
    const char *name;
    int intervalMs;
};

struct FormLayout
{
    const char16_t *caption;
    Box client; // the client area's place on the screen and its size, in twips
    Bgr back;
    const char16_t *accessibleName;
    std::span<const LabelRow> labels;
    std::span<const ImageRow> images;
    std::span<const LineRow> lines;
    std::span<const TextBoxRow> textBoxes;
    std::span<const ButtonRow> buttons;
    std::span<const TimerRow> timers;
};

// True when no two controls of the layout share a name and every line runs straight; a
// layout's header checks its table with it when it compiles.
consteval bool isSound(const FormLayout &layout)
{
    std::string_view names[128];
    std::size_t count = 0;
    auto add = [&](const auto &rows) {
        for (const auto &row : rows)
            names[count++] = row.name;
    };
    add(layout.labels);
    add(layout.images);
    add(layout.lines);
    add(layout.textBoxes);
    add(layout.buttons);
    add(layout.timers);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (names[i] == names[j])
                return false;
    for (const LineRow &line : layout.lines)
        if (line.x1 != line.x2 && line.y1 != line.y2)
            return false;
    return true;
}

} // namespace afairesi
