#pragma once

// What the program tells the desktop it is, so that task bars, window lists and Wayland
// compositors show its own icon and match its windows to its menu entry.

namespace afairesi {

// Sets the icon of every window and the desktop entry's id; call once, before any window.
void presentAsTheProgram();

} // namespace afairesi
