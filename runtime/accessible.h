#pragma once

// What a screen reader is told of the windows and controls beyond their names and
// descriptions: each window is a frame of just the controls it shows, images are graphics,
// announcers are notifications, and what is drawn only for the eye is left out. A control does
// what a screen reader asks of it (a button's press, a box's edit, caret or selection, the
// focus) only when a click could reach it: not while its window is hidden, nor while a message
// is open over its window.

class QObject;
class QWidget;

namespace afairesi {

// What a widget is to a screen reader. Whoever makes a widget that is not a plain control says
// so: the form builder of windows, images and the layers it draws on, a window of its
// announcer.
enum class AccessibleKind {
    Control,      // met as itself, among its window's controls
    Window,       // a frame of the controls it shows
    Graphic,      // a picture, met among its window's controls
    Notification, // said the moment it shows, never met among the controls
    Decoration,   // drawn for the eye only (lines, the focus frame): left out
};

void setAccessibleKind(QWidget &widget, AccessibleKind kind);
AccessibleKind accessibleKind(const QObject &object);

// Installs the roles above; the form builder calls it before building any control.
void installAccessibleControls();

} // namespace afairesi
