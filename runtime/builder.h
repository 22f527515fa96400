#pragma once

// Turns a window's layout into widgets.

#include "rows.h"

#include <QWidget>
#include <vector>

namespace afairesi {

class ControlColours;
class Timer;

// The controls of a built window, each kind in the order of its rows.
struct BuiltControls
{
    std::vector<QWidget *> labels, images, textBoxes, buttons;
    std::vector<Timer *> timers;
    std::vector<ControlColours *> colours; // of every control that shows a text
    QWidget *firstTabStop = nullptr;       // the control that the Tab order visits first
};

// Builds every control of the layout as a child of window, stacked as the designer stacked
// them: labels and images at the bottom, the lines above them, text boxes and buttons on top.
// Sets the window's caption, colour, place and fixed size, the Tab order, what a screen reader
// says of each control, and a focus frame that shows where the keyboard is. Each frame holder
// gets its picture; each distinct picture is one per window, shared by its holders.
BuiltControls buildForm(QWidget &window, const FormLayout &layout);

} // namespace afairesi
