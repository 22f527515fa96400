/*
 * Builds the platform and the navigation, and wires the platform's signals to the run, the
 * navigation and window teardown. start then opens the start window and queues the idle work.
 */
#include "application.h"

#include "identity.h"
#include "run.h"

#include <QGuiApplication>

namespace afairesi {

Application::Application(QGuiApplication &application, Run &run, RandomSource &random,
                         Hearing hearing)
    : m_run(run), m_hearing(hearing), m_platform(application), m_navigation(run, random)
{
    // m_platform is the context of each connection, so the lambdas stop being called once it is
    // destroyed.
    QObject::connect(&m_platform, &platform::Platform::endRequested, &m_platform,
                     [&run] { run.End(); });
    QObject::connect(
        &m_platform, &platform::Platform::wishesChanged, &m_platform,
        [this](platform::DesktopWishes wishes) { m_navigation.followTheDesktop(wishes); });
    QObject::connect(&m_platform, &platform::Platform::windowDestroyed, &m_platform,
                     [](QWidget *window) { windowDestroyedBySystem(*window); });
}

Form2 &Application::start()
{
    m_navigation.start();
    // Listening starts now, but the desktop is asked in idle time, after the first paint.
    if (m_hearing == Hearing::TheSystem) {
        m_platform.listen();
        m_run.idle().add([this] { m_platform.followTheDesktop(); });
    }
    showTheIconWhenIdle(m_run.idle());
    return m_navigation.startWindow();
}

} // namespace afairesi
