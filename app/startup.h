#pragma once

// How the program starts, in the order that matters. The program, its benchmarks and its tests
// all start through these two steps, so that what is measured and tested starts as the pupil's
// program does:
//
//     startup::beforeTheApplication();
//     QApplication app(argc, argv);
//     startup::withTheApplication();

namespace afairesi::startup {

// Before the application is made, since Qt reads the font configuration once, as it starts: the
// program's faces become the only fonts. Returns whether they did (when a face is missing it
// says so, and the system's fonts draw the windows).
bool beforeTheApplication();

// Once the application is made and before any window: the program's look, Qt's own texts in
// Greek, and the desktop entry the program tells the desktop it is.
void withTheApplication();

} // namespace afairesi::startup
