#pragma once

// Controls named when the program compiles. A window's class, and whatever drives a window from
// outside, names a control by the name of its row in the window's layout: a name that no row of
// that kind has does not build. The control itself is found by its place among the built
// controls, never by searching the window for a name.

#include "builder.h"
#include "command_button.h"
#include "image.h"
#include "label.h"
#include "multi_line_text_box.h"
#include "rows.h"
#include "text_box.h"
#include "timer.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace afairesi {

namespace detail {
// Where a layout keeps the rows that build a control of type T, and where the builder keeps
// the built controls of that kind.
template <typename T> struct Kind;
template <> struct Kind<Label>
{
    static constexpr auto rows = &FormLayout::labels;
    static constexpr auto built = &BuiltControls::labels;
};
template <> struct Kind<Image>
{
    static constexpr auto rows = &FormLayout::images;
    static constexpr auto built = &BuiltControls::images;
};
template <> struct Kind<TextBox>
{
    static constexpr auto rows = &FormLayout::textBoxes;
    static constexpr auto built = &BuiltControls::textBoxes;
    static constexpr bool multiLine = false;
};
template <> struct Kind<MultiLineTextBox> : Kind<TextBox>
{
    static constexpr bool multiLine = true;
};
template <> struct Kind<CommandButton>
{
    static constexpr auto rows = &FormLayout::buttons;
    static constexpr auto built = &BuiltControls::buttons;
};
template <> struct Kind<Timer>
{
    static constexpr auto rows = &FormLayout::timers;
    static constexpr auto built = &BuiltControls::timers;
};
} // namespace detail

// A control of type T, named as in the rows of Layout. The name is looked up when the program
// compiles: a name that no row of that kind has does not build.
template <typename T, const FormLayout &Layout> struct ControlRef
{
    std::size_t index;

    consteval ControlRef(const char *name) : index(find(name)) {}

private:
    static consteval std::size_t find(std::string_view name)
    {
        const auto rows = Layout.*detail::Kind<T>::rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (name != rows[i].name)
                continue;
            if constexpr (requires { detail::Kind<T>::multiLine; }) {
                if (rows[i].multiLine != detail::Kind<T>::multiLine)
                    throw "this row builds another kind of text box";
            }
            return i;
        }
        throw "the layout has no control of this name and kind";
    }
};

// The control that ref names, among the controls built from Layout.
template <typename T, const FormLayout &Layout>
T &builtControl(const BuiltControls &built, ControlRef<T, Layout> ref)
{
    return *static_cast<T *>((built.*detail::Kind<T>::built)[ref.index]);
}

// The images that refs name, in the order given.
template <const FormLayout &Layout>
std::vector<const Image *> builtImages(const BuiltControls &built,
                                       std::initializer_list<ControlRef<Image, Layout>> refs)
{
    std::vector<const Image *> found;
    for (const auto &ref : refs)
        found.push_back(&builtControl(built, ref));
    return found;
}

} // namespace afairesi
