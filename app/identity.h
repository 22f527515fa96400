#pragma once

// What the program tells the desktop it is, so that task bars, window lists and Wayland
// compositors match its windows to its menu entry and show its own icon.

namespace afairesi {

class IdleQueue;

// The desktop entry's id; call once, before any window exists.
void presentAsTheProgram();

// Gives every window the program's icon in idle time, once the first window has been painted:
// decoding the icon and handing it to the window system would otherwise hold up that first
// paint, and nobody sees a task bar's icon a frame sooner.
void showTheIconWhenIdle(IdleQueue &idle);

// Gives every window the program's icon at once.
void showTheIcon();

} // namespace afairesi
