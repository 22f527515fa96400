// The desktop's wishes, from the system's parameters: animations in windows off asks for less
// motion, a high-contrast theme for more contrast. A change is announced to every top-level
// window (WM_SETTINGCHANGE).

#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <windows.h>

#ifndef SPI_GETCLIENTAREAANIMATION
#define SPI_GETCLIENTAREAANIMATION 0x1042
#endif

namespace afairesi::platform {

namespace {

Q_LOGGING_CATEGORY(lcDesktop, "afairesi.desktop", QtInfoMsg)

DesktopWishes askTheSystem()
{
    BOOL animations = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        animations = TRUE;
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof contrast;
    const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                      (contrast.dwFlags & HCF_HIGHCONTRASTON);
    return {.lessMotion = !animations, .moreContrast = high};
}

class DesktopFollower : public QAbstractNativeEventFilter
{
public:
    explicit DesktopFollower(std::function<void(DesktopWishes)> told) : m_told(std::move(told)) {}

    // Tells what the desktop wishes the first time, and afterwards whenever it changes.
    void tell()
    {
        const DesktopWishes wishes = askTheSystem();
        if (m_toldOnce && wishes == m_last)
            return;
        m_toldOnce = true;
        m_last = wishes;
        qCDebug(lcDesktop, "less motion: %s, more contrast: %s", wishes.lessMotion ? "yes" : "no",
                wishes.moreContrast ? "yes" : "no");
        m_told(wishes);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // Every window hears of the change; the windows follow it once the message has been
        // answered, and once.
        if (type == "windows_generic_MSG" &&
            static_cast<const MSG *>(message)->message == WM_SETTINGCHANGE)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { tell(); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(DesktopWishes)> m_told;
    DesktopWishes m_last;
    bool m_toldOnce = false;
};

DesktopFollower *follower = nullptr;

} // namespace

void followTheDesktop(std::function<void(DesktopWishes)> told)
{
    if (follower)
        return;
    follower = new DesktopFollower(std::move(told));
    qApp->installNativeEventFilter(follower);
    QObject::connect(qApp, &QObject::destroyed, [] {
        delete follower;
        follower = nullptr;
    });
    follower->tell();
}

} // namespace afairesi::platform
