// The desktop's wishes, from the system's parameters: animations in windows off asks for less
// motion, a high-contrast theme for more contrast. A change is announced to every top-level
// window (WM_SETTINGCHANGE).

#include "platform.h"
#include "system.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

#ifndef SPI_GETCLIENTAREAANIMATION
#define SPI_GETCLIENTAREAANIMATION 0x1042
#endif

namespace afairesi::platform {

namespace {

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

class DesktopFollower final : public QObject, public QAbstractNativeEventFilter
{
public:
    DesktopFollower(QObject &parent, std::function<void(DesktopWishes)> told)
        : QObject(&parent), m_told(std::move(told))
    {}

    // The platform tells it on, if it has changed.
    void tell() { m_told(askTheSystem()); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // Every window hears of the change; the windows follow it once the message has been
        // answered, and once.
        if (type == "windows_generic_MSG" &&
            static_cast<const MSG *>(message)->message == WM_SETTINGCHANGE)
            QMetaObject::invokeMethod(this, &DesktopFollower::tell, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(DesktopWishes)> m_told;
};

} // namespace

void Platform::askTheDesktop()
{
    auto *follower = new DesktopFollower(*this, [this](DesktopWishes wishes) { tell(wishes); });
    qApp->installNativeEventFilter(follower);
    follower->tell();
}

} // namespace afairesi::platform
