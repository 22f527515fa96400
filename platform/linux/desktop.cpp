// The desktop's wishes, from the desktop portal's settings on the session bus.
//
// The portal answers for every desktop that has one (which settings make which wish:
// desktop_settings.h). Nothing here waits for the bus: the connection is made on a thread of
// its own and every call is asynchronous, so that a bus or a portal that is missing or slow
// leaves the windows as they are designed.

#include "desktop_settings.h"
#include "platform.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QThread>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {

using namespace desktop_settings;

Q_LOGGING_CATEGORY(lcDesktop, "afairesi.desktop", QtInfoMsg)

const QString kPortal = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kSettings = u"org.freedesktop.portal.Settings"_s;

class DesktopFollower : public QObject
{
    Q_OBJECT
public:
    explicit DesktopFollower(std::function<void(DesktopWishes)> told)
        : QObject(QCoreApplication::instance()), m_told(std::move(told))
    {}

    // Connecting to the session bus waits for the bus (and may start one), so it is done on a
    // thread of its own; the portal is asked once the connection is there.
    void begin()
    {
        QThread *connecting = QThread::create([] { (void)QDBusConnection::sessionBus(); });
        connect(connecting, &QThread::finished, this, &DesktopFollower::ask);
        connect(connecting, &QThread::finished, connecting, &QObject::deleteLater);
        connecting->start();
    }

private Q_SLOTS:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        if (m_settings.take(group, key, value.variant()))
            tell();
    }

private:
    void ask()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            qCDebug(lcDesktop, "no session bus: %s", qUtf8Printable(bus.lastError().message()));
            tell();
            return;
        }
        // Changes are heard before the settings are read, so that none is missed in between.
        // Any sender: naming the portal would make Qt ask the bus who owns it, and wait. The
        // bus finds the slot's types by their names, which a type has once it is registered.
        qRegisterMetaType<QDBusVariant>();
        // clang-format off
        if (!bus.connect(QString(), kPath, kSettings, u"SettingChanged"_s, this,
                         SLOT(settingChanged(QString,QString,QDBusVariant))))
            qCDebug(lcDesktop, "changes cannot be heard: %s",
                    qUtf8Printable(bus.lastError().message()));
        // clang-format on
        // ReadAll is in every version of the interface, and reads all three groups at once.
        QDBusMessage readAll =
            QDBusMessage::createMethodCall(kPortal, kPath, kSettings, u"ReadAll"_s);
        readAll << QStringList{kAppearance, kGnomeInterface, kGnomeAccessibility};
        auto *reply = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
        connect(reply, &QDBusPendingCallWatcher::finished, this, [this, reply] {
            reply->deleteLater();
            read(reply->reply());
            tell();
        });
    }

    void read(const QDBusMessage &reply)
    {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qCDebug(lcDesktop, "no settings from the desktop portal: %s",
                    qUtf8Printable(reply.errorMessage()));
            return;
        }
        QMap<QString, QVariantMap> groups;
        reply.arguments().constFirst().value<QDBusArgument>() >> groups;
        for (auto group = groups.cbegin(); group != groups.cend(); ++group)
            for (auto key = group->cbegin(); key != group->cend(); ++key)
                m_settings.take(group.key(), key.key(), key.value());
    }

    // Tells what the desktop wishes the first time, and afterwards whenever it changes.
    void tell()
    {
        const DesktopWishes wishes = m_settings.wishes();
        if (m_toldOnce && wishes == m_last)
            return;
        m_toldOnce = true;
        m_last = wishes;
        qCDebug(lcDesktop, "less motion: %s, more contrast: %s", wishes.lessMotion ? "yes" : "no",
                wishes.moreContrast ? "yes" : "no");
        m_told(wishes);
    }

    std::function<void(DesktopWishes)> m_told;
    Settings m_settings;
    DesktopWishes m_last;
    bool m_toldOnce = false;
};

} // namespace

void followTheDesktop(std::function<void(DesktopWishes)> told)
{
    (new DesktopFollower(std::move(told)))->begin();
}

} // namespace afairesi::platform

#include "desktop.moc"
