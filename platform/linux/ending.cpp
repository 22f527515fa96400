// SIGTERM, SIGINT and SIGHUP end the run.

#include "platform.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace afairesi::platform {

namespace {

// A signal handler may only write to a descriptor; the event loop reads it and ends the run.
int signalPipe[2] = {-1, -1};
QSocketNotifier *notifier = nullptr;

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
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

} // namespace

void endAtOnceWhenTheSystemAsks()
{
    handleTerminationSignals(onSignalBeforeTheRun);
}

void endWhenTheSystemAsks(std::function<void()> end)
{
    if (!notifier) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
            return;
        notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
        handleTerminationSignals(onSignal);
    }
    // A later call hands the signals to its own end.
    notifier->disconnect();
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [end = std::move(end)] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        end();
    });
}

} // namespace afairesi::platform
