#pragma once

// Whether the session bus answers at all, asked as a D-Bus client's first word is said: a
// connection to the bus's socket and the start of the authentication, which a working bus
// answers at once. Qt's bridge to screen readers connects to the session bus on the main thread
// and waits for it without a time limit that a pupil would accept; a bus that takes
// connections but never answers (a hung or stopped bus daemon) would keep every window away.

#include <QByteArray>
#include <chrono>
#include <future>
#include <thread>

namespace afairesi::platform::session_bus {

enum class Answer {
    Answers,   // one of the bus's addresses answered
    NoBus,     // no address leads to a bus: a client finds that out at once
    Silent,    // a socket took the connection, or is still taking it, but said nothing in time
    CannotTell // an address of a kind this does not ask (tcp, autolaunch …); none was silent
};

// The session bus's address as a client finds it: DBUS_SESSION_BUS_ADDRESS, or else the
// user's bus socket in XDG_RUNTIME_DIR where there is one; empty when neither names a bus.
QByteArray address();

// Asks the Unix sockets that address (a D-Bus address list, "unix:path=…;unix:abstract=…")
// names, in turn, as a client tries them: the first that takes the connection answers or is
// silent for the bus. All of them together take no more than limit.
Answer ask(const QByteArray &address, std::chrono::milliseconds limit);

} // namespace afairesi::platform::session_bus

namespace afairesi::platform {

// Asks, in the background, whether the bus answers (session_bus::ask), from its making; where
// the system names no session bus, it asks nothing.
class SessionBusQuestion
{
public:
    SessionBusQuestion();
    ~SessionBusQuestion();
    SessionBusQuestion(const SessionBusQuestion &) = delete;
    SessionBusQuestion &operator=(const SessionBusQuestion &) = delete;

    // Waits for the answer (no longer than kSessionBusAnswersWithin from the asking); where the
    // bus is silent, the program goes on without it and says so on stderr.
    void leaveItAloneIfSilent();

private:
    std::future<session_bus::Answer> m_answer;
    std::thread m_asking;
};

} // namespace afairesi::platform
