#pragma once

// Shared by every system's window_system.cpp.

#include <functional>

class QObject;
class QWidget;

namespace afairesi::platform {

// Calls done once window is on screen (exposed): at once if it is already, else when it comes
// up. Painting a window into its image is not enough, as some platforms take a window they
// cannot show. Returns what watches the window, which deleting stops (nothing when done ran at
// once).
QObject *whenOnScreen(QWidget &window, std::function<void()> done);

} // namespace afairesi::platform
