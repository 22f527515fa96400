#pragma once

// What each system's files give the files that every system shares (platform.cpp,
// opening.cpp), and what those give back.

#include "platform.h"

#include <QLoggingCategory>
#include <QString>
#include <optional>

class QWidget;

namespace afairesi::platform {

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)

namespace system {

// Says on stderr that no window can be opened here, with what, and ends with status 1.
[[noreturn]] void cannotOpenAWindow(const QString &what);

// Why the window system, now open, cannot show the program's windows; nothing where it can.
std::optional<QString> whyNoWindowCanShow();

// The window system is open and its first window made: the countdown that launch began ends
// once window is on screen.
void openedWith(Launch::State &launch, QWidget &window);

} // namespace system

} // namespace afairesi::platform
