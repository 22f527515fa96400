// The end of the user's session ends the run.

#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace afairesi::platform {

namespace {

// Windows asks every top-level window whether the session may end (WM_QUERYENDSESSION), then
// tells it that it ends (WM_ENDSESSION) and may end the process as soon as that message has
// been answered. The program holds nothing that needs saving: it agrees at once, and ends the
// run before it answers, so that the end is the same as «Τ Ε Λ Ο Σ».
// A message posted to the thread rather than sent to a window has no answer to give.
void answer(qintptr *result, qintptr value)
{
    if (result)
        *result = value;
}

class SessionEnd final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit SessionEnd(Platform &platform) : QObject(&platform), m_platform(platform) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        switch (msg->message) {
        case WM_QUERYENDSESSION:
            answer(result, TRUE);
            return true;
        case WM_ENDSESSION:
            // Every top-level window is told; ending twice is ending once.
            if (msg->wParam)
                Q_EMIT m_platform.endRequested();
            answer(result, 0);
            return true;
        default:
            return false;
        }
    }

private:
    Platform &m_platform;
};

} // namespace

// Windows asks a program to end only through the messages of its windows, which are read in the
// event loop; a program that does not answer is ended by Windows itself. The filter installed
// last is asked first, and keeps the message: the platform that listened last hears it.
void Platform::hearTheEnd()
{
    qApp->installNativeEventFilter(new SessionEnd(*this));
}

} // namespace afairesi::platform
