#include "announcer.h"

using namespace Qt::StringLiterals;

namespace afairesi {

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(u"announcer"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0); // nothing to see, nothing to click
    hide();
}

void Announcer::say(const QString &message, const QString &detail)
{
    setAccessibleName(message);
    setAccessibleDescription(detail);
    // Showing is what a screen reader hears; hidden again, it leaves the window as it was.
    show();
    hide();
}

} // namespace afairesi
