// The desktop's wishes, from the desktop portal's settings on the session bus.
//
// The portal answers for every desktop that has one (which settings make which wish:
// desktop_settings.h). Nothing here waits for the bus: the connection is made on a thread of
// its own and every call is asynchronous, so that a bus or a portal that is missing or slow
// leaves the windows as they are designed.
//
// Any client of the session bus can send the program anything, and a message read as a shape it
// does not have ends the program. So every answer and every signal is read only once its shape
// (its D-Bus signature) and its sender are checked: an answer of another shape is no wish, with
// a warning, and a change is heard from the portal alone.

#include "desktop_settings.h"
#include "platform.h"
#include "system.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QThread>

using namespace Qt::StringLiterals;

namespace afairesi::platform {

namespace {

using namespace desktop_settings;

const QString kPortal = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kSettings = u"org.freedesktop.portal.Settings"_s;
const QString kBus = u"org.freedesktop.DBus"_s;
const QString kBusPath = u"/org/freedesktop/DBus"_s;

// The shapes the portal answers and signals in: the settings of each group asked for, each value
// in a variant; one setting's group, key and value.
const QString kSettingsShape = u"a{sa{sv}}"_s;
const QString kChangeShape = u"ssv"_s;
// The bus's own signal that a name has changed hands: the name, its old owner, its new one.
const QString kOwnerChangeShape = u"sss"_s;

class DesktopFollower : public QObject
{
    Q_OBJECT
public:
    DesktopFollower(QObject &parent, std::function<void(DesktopWishes)> told)
        : QObject(&parent), m_told(std::move(told))
    {}

    // Connecting to the session bus waits for the bus (and may start one), so it is done on a
    // thread of its own; the portal is asked once the connection is there.
    void begin()
    {
        QThread *connecting = QThread::create([] { (void)QDBusConnection::sessionBus(); });
        connect(connecting, &QThread::finished, this, &DesktopFollower::follow);
        connect(connecting, &QThread::finished, connecting, &QObject::deleteLater);
        connecting->start();
    }

private Q_SLOTS:
    // Whose changes are heard: the portal's, that is the client that owns the portal's name. The
    // bus writes every message's sender itself, as the sending client's unique name, so a
    // change is heard when its sender is the unique name of the portal's owner. The bus is asked
    // for that name without waiting for it (askWhoThePortalIs), and tells when the portal's name
    // changes hands. (Naming the portal when connecting would make Qt ask the bus for the owner,
    // and wait.) A change the portal sends before its answer comes is in the answer.
    void settingChanged(const QDBusMessage &change)
    {
        if (m_portal.isEmpty() || change.service() != m_portal) {
            qCDebug(lcDesktop,
                    "a change of a setting from %s is not heard: the desktop portal is %s",
                    qUtf8Printable(change.service()),
                    m_portal.isEmpty() ? "not known yet" : qUtf8Printable(m_portal));
            return;
        }
        if (change.signature() != kChangeShape) {
            qCWarning(lcDesktop,
                      "a change of a setting from the desktop portal in the shape (%s) instead "
                      "of (%s) is not heard",
                      qUtf8Printable(change.signature()), qUtf8Printable(kChangeShape));
            return;
        }
        const QVariantList arguments = change.arguments();
        if (m_settings.take(arguments.at(0).toString(), arguments.at(1).toString(),
                            arguments.at(2)))
            tell();
    }

    // The portal's name has changed hands: the portal has ended, or started (again). Its changes
    // are heard from its new owner, and its settings are read again, since they may have
    // changed while no portal was there.
    void portalOwnerChanged(const QDBusMessage &change)
    {
        // Qt passes on only what the bus itself sends about the portal's name (as asked when
        // connecting); checked all the same, before it is read.
        if (change.service() != kBus || change.signature() != kOwnerChangeShape ||
            change.arguments().constFirst().toString() != kPortal)
            return;
        m_portal = change.arguments().at(2).toString();
        qCDebug(lcDesktop, "the desktop portal is now %s",
                m_portal.isEmpty() ? "gone" : qUtf8Printable(m_portal));
        if (!m_portal.isEmpty())
            ask();
    }

private:
    void follow()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            qCDebug(lcDesktop, "no session bus: %s", qUtf8Printable(bus.lastError().message()));
            tell();
            return;
        }
        // Changes are heard before the settings are read, so that none is missed in between.
        // The slots take the whole message, so that its shape and sender are checked before it
        // is read. The bus's own signal names the bus, whose owner Qt knows without asking.
        // clang-format off
        const bool changesHeard = bus.connect(QString(), kPath, kSettings, u"SettingChanged"_s,
                                              this, SLOT(settingChanged(QDBusMessage)));
        const bool ownerFollowed = bus.connect(kBus, kBusPath, kBus, u"NameOwnerChanged"_s,
                                               {kPortal}, QString(), this,
                                               SLOT(portalOwnerChanged(QDBusMessage)));
        // clang-format on
        if (!changesHeard || !ownerFollowed)
            qCDebug(lcDesktop, "changes cannot be heard: %s",
                    qUtf8Printable(bus.lastError().message()));
        askWhoThePortalIs();
        ask();
    }

    // The bus names the portal's owner at once, and without waiting for the portal; not every
    // Qt gives the sender of a reply, so the answer to ReadAll cannot be relied on for it.
    void askWhoThePortalIs()
    {
        QDBusMessage owner =
            QDBusMessage::createMethodCall(kBus, kBusPath, kBus, u"GetNameOwner"_s);
        owner << kPortal;
        const quint64 question = m_questions + 1; // the ReadAll asked right after
        auto *reply =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(owner), this);
        connect(reply, &QDBusPendingCallWatcher::finished, this, [this, reply, question] {
            reply->deleteLater();
            const QDBusMessage answer = reply->reply();
            // A later owner, told by the bus since, counts over this answer.
            if (question != m_questions || answer.type() != QDBusMessage::ReplyMessage ||
                answer.signature() != u"s"_s)
                return;
            const QString unique = answer.arguments().constFirst().toString();
            if (unique.startsWith(u':'))
                m_portal = unique;
        });
    }

    // ReadAll is in every version of the interface, and reads all three groups at once. Only
    // the answer to the latest question counts: an earlier one, asked of a portal that has
    // ended since, may come later.
    void ask()
    {
        QDBusMessage readAll =
            QDBusMessage::createMethodCall(kPortal, kPath, kSettings, u"ReadAll"_s);
        readAll << QStringList{kAppearance, kGnomeInterface, kGnomeAccessibility};
        const quint64 question = ++m_questions;
        auto *reply =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(readAll), this);
        connect(reply, &QDBusPendingCallWatcher::finished, this, [this, reply, question] {
            reply->deleteLater();
            if (question != m_questions)
                return;
            read(reply->reply());
            tell();
        });
    }

    void read(const QDBusMessage &reply)
    {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // That there is no portal, or no answer in time, is said by the bus or by Qt, and is
            // no fault: a desktop without a portal is common. Any other error is the portal's.
            const QString error = reply.errorName();
            const bool noPortal = error == u"org.freedesktop.DBus.Error.ServiceUnknown"_s ||
                                  error == u"org.freedesktop.DBus.Error.NameHasNoOwner"_s ||
                                  error == u"org.freedesktop.DBus.Error.NoReply"_s ||
                                  error == u"org.freedesktop.DBus.Error.Timeout"_s ||
                                  error == u"org.freedesktop.DBus.Error.TimedOut"_s ||
                                  error == u"org.freedesktop.DBus.Error.Disconnected"_s ||
                                  error == u"org.freedesktop.DBus.Error.NoServer"_s;
            if (noPortal)
                qCDebug(lcDesktop, "no settings from the desktop portal: %s",
                        qUtf8Printable(reply.errorMessage()));
            else
                qCWarning(lcDesktop, "the desktop portal did not give its settings: %s",
                          qUtf8Printable(reply.errorMessage()));
            return;
        }
        const QVariantList arguments = reply.arguments();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != kSettingsShape ||
            arguments.constFirst().metaType() != QMetaType::fromType<QDBusArgument>()) {
            qCWarning(lcDesktop,
                      "the desktop portal gave its settings in the shape (%s) instead of (%s); "
                      "they are not read",
                      qUtf8Printable(reply.signature()), qUtf8Printable(kSettingsShape));
            return;
        }
        // In this shape every value is a variant, which holds anything; a setting whose value is
        // not of its type is left out (desktop_settings.h).
        QMap<QString, QVariantMap> groups;
        arguments.constFirst().value<QDBusArgument>() >> groups;
        for (auto group = groups.cbegin(); group != groups.cend(); ++group)
            for (auto key = group->cbegin(); key != group->cend(); ++key)
                m_settings.take(group.key(), key.key(), key.value());
    }

    // The platform tells it on, if it has changed.
    void tell() { m_told(m_settings.wishes()); }

    std::function<void(DesktopWishes)> m_told;
    QString m_portal; // the unique name of the portal's owner, once known
    quint64 m_questions = 0;
    Settings m_settings;
};

} // namespace

void Platform::askTheDesktop()
{
    (new DesktopFollower(*this, [this](DesktopWishes wishes) { tell(wishes); }))->begin();
}

} // namespace afairesi::platform

#include "desktop.moc"
