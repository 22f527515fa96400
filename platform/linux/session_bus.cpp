// The session bus asked whether it answers, before the application is made.

#include "session_bus.h"

#include "platform.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace afairesi::platform {

namespace session_bus {

namespace {

using Clock = std::chrono::steady_clock;

// The milliseconds left until deadline, for poll: never negative.
int msLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// A value in an address, with its %XX escapes undone.
QByteArray unescaped(const QByteArray &value)
{
    return QByteArray::fromPercentEncoding(value);
}

// Where a "unix:" address's socket lies, as a socket address; false for any other kind.
bool socketOf(const QByteArray &entry, sockaddr_un &where, socklen_t &length)
{
    if (!entry.startsWith("unix:"))
        return false;
    for (const QByteArray &pair : entry.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = pair.left(equals);
        const QByteArray value = unescaped(pair.mid(equals + 1));
        const bool abstract = key == "abstract";
        if ((key != "path" && !abstract) || value.isEmpty())
            continue;
        const std::size_t offset = abstract ? 1 : 0; // an abstract name begins with a NUL
        if (offset + std::size_t(value.size()) >= sizeof where.sun_path)
            return false;
        where = {};
        where.sun_family = AF_UNIX;
        std::memcpy(where.sun_path + offset, value.constData(), std::size_t(value.size()));
        length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + std::size_t(value.size()) +
                           (abstract ? 0 : 1));
        return true;
    }
    return false;
}

// One socket asked: a connection, then a client's first word (a NUL, and the start of the
// EXTERNAL authentication), which a bus answers with a line whatever it makes of it.
Answer askSocket(const sockaddr_un &where, socklen_t length, Clock::time_point deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Answer::CannotTell;
    auto answer = [fd](Answer said) {
        ::close(fd);
        return said;
    };
    // A daemon that does not take its connections leaves them waiting in a queue, and once the
    // queue is full a client waits for a place in it: the connection is tried again until the
    // time is up.
    while (::connect(fd, reinterpret_cast<const sockaddr *>(&where), length) != 0) {
        if (errno != EAGAIN)
            return answer(Answer::NoBus); // nothing listens there
        if (msLeft(deadline) == 0)
            return answer(Answer::Silent);
        ::usleep(5000);
    }
    char uid[16];
    const int digits = std::snprintf(uid, sizeof uid, "%u", unsigned(::getuid()));
    const QByteArray hello =
        QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray(uid, digits).toHex() + "\r\n";
    if (::send(fd, hello.constData(), std::size_t(hello.size()), MSG_NOSIGNAL) != hello.size())
        return answer(Answer::NoBus);
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, msLeft(deadline)) <= 0)
        return answer(Answer::Silent);
    char reply[64];
    const ssize_t got = ::recv(fd, reply, sizeof reply, 0);
    return answer(got > 0 ? Answer::Answers : Answer::NoBus);
}

} // namespace

QByteArray address()
{
    const QByteArray named = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!named.isEmpty())
        return named;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime + "/bus")).exists())
        return "unix:path=" + runtime.toPercentEncoding("/") + "/bus";
    return {};
}

Answer ask(const QByteArray &address, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    bool cannotTell = false;
    for (const QByteArray &entry : address.split(';')) {
        if (entry.isEmpty())
            continue;
        sockaddr_un where;
        socklen_t length = 0;
        if (!socketOf(entry, where, length)) {
            cannotTell = true;
            continue;
        }
        // A client takes the first address that takes its connection, and would wait there.
        const Answer answer = askSocket(where, length, deadline);
        if (answer == Answer::Answers || answer == Answer::Silent)
            return answer;
        cannotTell = cannotTell || answer == Answer::CannotTell;
    }
    return cannotTell ? Answer::CannotTell : Answer::NoBus;
}

} // namespace session_bus

SessionBusQuestion::SessionBusQuestion()
{
    const QByteArray address = session_bus::address();
    if (address.isEmpty())
        return;
    std::packaged_task<session_bus::Answer()> task(
        [address] { return session_bus::ask(address, kSessionBusAnswersWithin); });
    m_answer = task.get_future();
    m_asking = std::thread(std::move(task));
}

SessionBusQuestion::~SessionBusQuestion()
{
    if (m_asking.joinable())
        m_asking.join(); // it gives up within the time limit
}

void SessionBusQuestion::leaveItAloneIfSilent()
{
    if (!m_answer.valid())
        return;
    const session_bus::Answer answer = m_answer.get();
    m_asking.join();
    if (answer != session_bus::Answer::Silent)
        return;
    // libdbus takes "disabled:" as no bus at all, and says so at once to whoever asks: Qt's
    // bridge to screen readers and the desktop's wishes alike.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    std::fputs("afairesi: the session bus does not answer; the program starts without it, so "
               "a screen reader cannot follow it and the desktop's wishes are not asked.\n",
               stderr);
}

} // namespace afairesi::platform
