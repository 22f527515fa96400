#include "announcer.h"

using namespace Qt::StringLiterals;

namespace afairesi {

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

} // namespace afairesi
