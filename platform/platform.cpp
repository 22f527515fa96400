// The running program's platform: what every system shares.

#include "platform.h"

#include "system.h"

#include <QGuiApplication>

namespace afairesi::platform {

// Debug messages are off by default, so tell's log line shows only when this category is enabled.
Q_LOGGING_CATEGORY(lcDesktop, "afairesi.desktop", QtInfoMsg)

Platform::Platform(QGuiApplication &application) : QObject(&application) {}

Platform::~Platform() = default;

void Platform::listen()
{
    // A second call returns here, so the end and destroyed-window filters are each installed once.
    if (m_listening)
        return;
    m_listening = true;
    hearTheEnd();
    hearDestroyedWindows();
}

void Platform::followTheDesktop()
{
    if (m_following)
        return;
    m_following = true;
    askTheDesktop();
}

void Platform::tell(DesktopWishes wishes)
{
    // The first wish is emitted even when both flags are false; after that, only a change is
    // emitted, so {false, false} told twice emits once.
    if (m_toldOnce && wishes == m_told)
        return;
    m_toldOnce = true;
    m_told = wishes;
    qCDebug(lcDesktop, "less motion: %s, more contrast: %s", wishes.lessMotion ? "yes" : "no",
            wishes.moreContrast ? "yes" : "no");
    Q_EMIT wishesChanged(wishes);
}

} // namespace afairesi::platform
