#pragma once

// What differs from one operating system to another, behind one seam. Each system has its own
// file for each concern (fonts, ending, the window system, the desktop's wishes), chosen when
// the program is built.

#include "faces.h"

#include <chrono>
#include <functional>
#include <memory>

class QWidget;
#include <span>

namespace afairesi::platform {

// Makes the program's faces the only fonts Qt finds, so that every machine draws the windows
// alike whatever its own font settings. Call before the application is made. When a face
// cannot be found, it warns, naming the face, and leaves the system's fonts in place. Returns
// whether the faces are now the only fonts.
bool useOnlyTheseFaces(std::span<const Face> faces);

// Once the application is made and before any window: where the faces can only be given to Qt
// itself (Windows, whose faces are built into the program), they are added now. Elsewhere it
// does nothing.
void addTheFacesToTheApplication();

// Until endWhenTheSystemAsks is called, the system's request to end (on Linux SIGTERM, SIGINT
// and SIGHUP) ends the process at once, with status 0: while the program sets itself up there
// is no tally to keep, and the set-up may be stuck where the event loop cannot hear it. (On
// Windows the request comes to the windows, which exist only later: Windows ends a program
// that does not answer.)
void endAtOnceWhenTheSystemAsks();

// From now on, end runs in the event loop whenever the system asks the program to end (on
// Windows, when the user's session ends). A later call hands the request to its own end, which
// must last as long as the event loop or until the next call.
void endWhenTheSystemAsks(std::function<void()> end);

// The session bus, which Qt's bridge to screen readers connects to on the main thread as the
// first window is built, waiting for as long as the bus takes: a bus that takes connections
// but never answers (a hung or stopped bus daemon) would keep every window away. Made before
// the application, this asks in the background whether the bus answers; before the
// application is made, leaveItAloneIfSilent waits for the answer (no longer than
// kSessionBusAnswersWithin from the asking) and, where the bus is silent, the program goes on
// without it and says so on stderr: a screen reader could not be reached over it anyway.
// Where the system has no session bus, it does nothing.
class SessionBusQuestion
{
public:
    SessionBusQuestion();
    ~SessionBusQuestion();
    SessionBusQuestion(const SessionBusQuestion &) = delete;
    SessionBusQuestion &operator=(const SessionBusQuestion &) = delete;
    void leaveItAloneIfSilent();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
// A working bus answers within a millisecond or two, even on a busy machine.
constexpr std::chrono::milliseconds kSessionBusAnswersWithin{250};

// Whether a window system is named at all; when none is, says so on stderr.
bool windowSystemNamed();

// Between these two calls the application opens the window system and makes its first window.
// If it cannot (no server answers, no screen, no window), the program says what is wrong and
// ends with status 1, instead of Qt's abort; what Qt said while opening a window system that
// did open is still told, as a warning, when the second is called.
void beginOpeningTheWindowSystem();
void endOpeningTheWindowSystem();

// A window system that opens but never shows a window (a platform plugin that cannot draw one,
// a compositor that will not map it), or a start stuck before its first window: unless window
// is on screen (exposed) within seconds, the program says so and ends with status 1. Call it
// before the application is made; window is given once it exists.
void expectTheFirstWindowWithin(int seconds);
void theFirstWindowIs(QWidget &window);

// What the desktop asks of every program, for its user: less motion (nothing that moves
// without need) and more contrast. Where the desktop says nothing, neither.
struct DesktopWishes
{
    bool lessMotion = false;
    bool moreContrast = false;
    friend bool operator==(const DesktopWishes &, const DesktopWishes &) = default;
};

// Tells told what the desktop wishes: once, with what it says (or with no wish where it cannot
// be asked), and again, in the event loop, whenever a wish changes while the program runs.
// Call once, with the application made. Asking never holds the program up: the answers come
// later, in the event loop (on Linux from the desktop portal on the session bus, which may be
// missing or slow). With the logging category afairesi.desktop on, every wish told is logged.
void followTheDesktop(std::function<void(DesktopWishes)> told);

// Where another program can destroy the program's windows (on X11 any client can destroy any
// window), destroyed runs, in the event loop, with each of the program's top-level windows that
// the window system destroyed while the program had it on screen; what the window system then
// says of the window that is gone, while Qt still speaks to it until the program lets it go, is
// not told. Elsewhere only the program destroys its windows, and destroyed never runs. Call once,
// with the application made.
void whenTheSystemDestroysAWindow(std::function<void(QWidget &window)> destroyed);

} // namespace afairesi::platform
