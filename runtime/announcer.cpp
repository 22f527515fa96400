#include "announcer.h"

using namespace Qt::StringLiterals;

namespace afairesi {

namespace {
// Whether the system's screen readers read a message as it opens (runtime/CMakeLists.txt).
constexpr bool kMessagesAreReadAsTheyOpen = AFAIRESI_MESSAGES_READ_AS_THEY_OPEN;
} // namespace

// say() is in the file the build chose for this Qt (announcer.h).
Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(u"announcer"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0); // nothing to see, nothing to click
    hide();
}

QString Announcer::spoken(const QString &message, const QString &detail)
{
    // The detail becomes a sentence of its own unless the message already ends in a mark of its
    // own (such as the Greek «;»).
    QString text = message;
    if (!detail.isEmpty()) {
        const bool ended = !message.isEmpty() && message.back().isPunct();
        text += (ended ? u" "_s : u". "_s) + detail;
    }
    return text;
}

void Announcer::sayOpened(const QString &message)
{
    if (kMessagesAreReadAsTheyOpen)
        return;
    say(message);
}

} // namespace afairesi
