#pragma once

// What differs from one operating system to another, behind one seam. Each system has its own
// file for each concern (fonts, ending, the window system, the desktop's wishes), chosen when
// the program is built; what the systems share is written once (platform.cpp, opening.cpp).
//
// The order of the steps is carried by the types: a step that needs an earlier one takes what
// only the earlier one makes.
//
//     platform::Launch launch(kFirstWindowWithin); // before anything else
//     const platform::Faces faces(kProgramFaces);   // the fonts, before the application
//     platform::Opening opening = std::move(launch).openTheWindowSystem();
//     QApplication app(argc, argv);
//     faces.addTo(app);                             // before any window
//     platform::Platform platform(app);             // speaks for the system from now on
//     … the first window, then platform.listen() …
//     std::move(opening).opened(firstWindow);

#include "faces.h"

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <span>
#include <vector>

class QGuiApplication;
class QWidget;

namespace afairesi::platform {

// Whether a window system is named at all; when none is, says so on stderr.
bool windowSystemNamed();

// The program's faces as the only fonts Qt finds, so that every machine draws the windows alike
// whatever its own font settings. Made before the application, since Qt reads the font
// configuration once, as it starts. When a face cannot be found, it warns, naming the face, and
// leaves the system's fonts in place.
class Faces
{
public:
    explicit Faces(std::span<const Face> faces);

    // Whether the faces are now the only fonts.
    bool only() const { return m_only; }

    // Once the application is made and before any window: where the faces can only be given to
    // Qt itself (Windows, whose faces are built into the program), they are added now.
    // Elsewhere it does nothing.
    void addTo(QGuiApplication &application) const;

private:
    std::vector<Face> m_toAdd; // what addTo gives the application
    bool m_only = false;
};

// A working session bus answers within a millisecond or two, even on a busy machine.
constexpr std::chrono::milliseconds kSessionBusAnswersWithin{250};

class Opening;

// The program's start, from the first line of main until the window system is opened.
//
// From its making, the system's request to end (on Linux SIGTERM, SIGINT and SIGHUP) ends the
// process at once, with status 0: while the program sets itself up there is no tally to keep,
// and the set-up may be stuck where the event loop cannot hear it. (On Windows the request
// comes to the windows, which exist only later: Windows ends a program that does not answer.)
// And unless the first window is on screen (exposed) within firstWindowWithin, the program says
// so and ends with status 1: a window system that opens but never shows a window (a platform
// plugin that cannot draw one, a compositor that will not map it), or a start stuck before its
// first window.
//
// It also asks, in the background, whether the session bus answers. Qt's bridge to screen
// readers connects to the bus on the main thread as the first window is built, waiting for as
// long as the bus takes: a bus that takes connections but never answers (a hung or stopped bus
// daemon) would keep every window away.
class Launch
{
public:
    explicit Launch(std::chrono::seconds firstWindowWithin);
    ~Launch();
    Launch(Launch &&) noexcept;
    Launch(const Launch &) = delete;
    Launch &operator=(const Launch &) = delete;
    Launch &operator=(Launch &&) = delete;

    // Just before the application is made. Waits for the bus's answer (no longer than
    // kSessionBusAnswersWithin from the asking); where the bus is silent, the program goes on
    // without it and says so on stderr: a screen reader could not be reached over it anyway.
    // Then the window system is being opened, until the Opening is told the first window.
    [[nodiscard]] Opening openTheWindowSystem() &&;

    struct State; // each system's

private:
    friend class Opening;
    std::unique_ptr<State> m_state;
};

// While the application opens the window system and makes its first window. If it cannot (no
// server answers, no screen, no window), the program says what is wrong and ends with status
// 1, instead of Qt's abort. Only one exists at a time: Qt's message handler, which gathers what
// Qt says meanwhile, reaches it. It lasts as long as the event loop: the first window must still
// come on screen in time.
class Opening
{
public:
    ~Opening();
    Opening(const Opening &) = delete;
    Opening &operator=(const Opening &) = delete;
    Opening &operator=(Opening &&) = delete;

    // The first window has been made: the window system is open. What Qt said while opening it
    // is told, as a warning.
    void opened(QWidget &firstWindow) &&;

private:
    friend class Launch;
    explicit Opening(Launch &&launch);

    static void whileOpening(QtMsgType type, const QMessageLogContext &context,
                             const QString &message);
    [[noreturn]] void cannotOpen(const QString &why) const;

    Launch m_launch;
    QtMessageHandler m_qtHandler = nullptr;
    QString m_trouble; // what Qt said of the window system while it opened
    bool m_opening = true;
};

// What the desktop asks of every program, for its user: less motion (nothing that moves
// without need) and more contrast. Where the desktop says nothing, neither.
struct DesktopWishes
{
    bool lessMotion = false;
    bool moreContrast = false;
    friend bool operator==(const DesktopWishes &, const DesktopWishes &) = default;
};

// The system, as the running program hears it. Made with the application, it tells nothing
// until asked to: its signals come in the event loop. Its state is its children; only a POSIX
// signal handler's pipe lies outside it.
class Platform : public QObject
{
    Q_OBJECT

public:
    explicit Platform(QGuiApplication &application);
    ~Platform() override;

    // From now on: the system's request to end (on Linux SIGTERM, SIGINT and SIGHUP, on Windows
    // the end of the user's session) comes as endRequested; and where another program can
    // destroy the program's windows (on X11 any client can destroy any window),
    // windowDestroyed comes with each of the program's top-level windows that the window
    // system destroyed while the program had it on screen. What the window system then says of
    // the window that is gone, while Qt still speaks to it until the program lets it go, is not
    // told. The latest platform to listen hears the request to end. A second call does nothing.
    void listen();

    // Asks the desktop what it wishes. wishesChanged comes once with what it says (or with no
    // wish where it cannot be asked), and again whenever a wish changes while the program runs.
    // Asking never holds the program up (on Linux the desktop portal on the session bus may be
    // missing or slow). With the logging category afairesi.desktop on, every wish told is
    // logged. A second call does nothing.
    void followTheDesktop();

Q_SIGNALS:
    void endRequested();
    void wishesChanged(afairesi::platform::DesktopWishes wishes);
    void windowDestroyed(QWidget *window);

private:
    // Each system's, in its own files.
    void hearTheEnd();
    void hearDestroyedWindows();
    void askTheDesktop();
    // What the desktop wishes, as the system's follower reads it: told the first time, and
    // afterwards whenever it changes.
    void tell(DesktopWishes wishes);

    bool m_listening = false;
    bool m_following = false;
    bool m_toldOnce = false;
    DesktopWishes m_told;
};

} // namespace afairesi::platform
