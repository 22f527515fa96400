#pragma once

// What the program does once, as it starts, in the order that matters. The program, its
// benchmarks, its screenshots and its tests all take these two steps, so that what is measured
// and tested starts as the pupil's program does:
//
//     const platform::Faces faces = startup::beforeTheApplication();
//     QApplication app(argc, argv);
//     startup::withTheApplication(app, faces);
//
// and then run through an Application (application.h).

#include "platform.h"

class QGuiApplication;

namespace afairesi::startup {

// Before the application is made, since Qt reads the font configuration once, as it starts: the
// program's faces become the only fonts (when a face is missing it says so, and the system's
// fonts draw the windows).
[[nodiscard]] platform::Faces beforeTheApplication();

// Once the application is made and before any window: the program's faces given to it where
// they must be, the program's look, Qt's own texts in Greek, and the desktop entry the program
// tells the desktop it is.
void withTheApplication(QGuiApplication &application, const platform::Faces &faces);

} // namespace afairesi::startup
