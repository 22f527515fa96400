// SIGTERM, SIGINT and SIGHUP: before the run they end the process at once; once the platform
// listens, they come to it as endRequested, in the event loop.

#include "ending.h"
#include "platform.h"

#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace afairesi::platform {

namespace {

// A signal handler may only write to a descriptor: the write end of the pipe of the platform
// that listened last, which its event loop reads.
volatile std::sig_atomic_t signalPipe = -1;

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe, &byte, 1);
}

void onSignalBeforeTheRun(int)
{
    ::_exit(0);
}

void handleTerminationSignals(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// The platform's pipe: the signal handler writes a byte, the event loop reads it.
class SignalPipe final : public QObject
{
public:
    explicit SignalPipe(Platform &platform) : QObject(&platform)
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_ends) != 0)
            return;
        auto *notifier = new QSocketNotifier(m_ends[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, &platform, [this, &platform] {
            char byte;
            [[maybe_unused]] const auto got = ::read(m_ends[0], &byte, 1);
            Q_EMIT platform.endRequested();
        });
        signalPipe = m_ends[1];
        handleTerminationSignals(onSignal);
    }

    ~SignalPipe() override
    {
        if (m_ends[1] >= 0 && signalPipe == m_ends[1]) {
            // Nobody listens any more: a request to end ends the process, as by default.
            handleTerminationSignals(SIG_DFL);
            signalPipe = -1;
        }
        for (const int end : m_ends)
            if (end >= 0)
                ::close(end);
    }

private:
    int m_ends[2] = {-1, -1};
};

} // namespace

void endAtOnceWhenAsked()
{
    handleTerminationSignals(onSignalBeforeTheRun);
}

void Platform::hearTheEnd()
{
    new SignalPipe(*this);
}

} // namespace afairesi::platform
