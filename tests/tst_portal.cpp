// The program's reading of the desktop portal, against a stand-in portal on a bus of the test's
// own: whatever the portal answers and whoever speaks on the bus, the program never ends, and it
// takes a wish only from what has the portal's shape and comes from the portal itself. Anything
// else leaves the windows as they are designed.

#include "desktop_settings.h"
#include "platform.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;
using namespace afairesi::platform;
using namespace afairesi::platform::desktop_settings;

namespace {

const QString kPortal = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kSettings = u"org.freedesktop.portal.Settings"_s;

// The shapes of the stand-in's answers: the portal's, and others.
using Groups = QMap<QString, QVariantMap>;                  // a{sa{sv}}, the portal's
using StringGroups = QMap<QString, QMap<QString, QString>>; // a{sa{ss}}
using IntGroups = QMap<QString, QMap<QString, int>>;        // a{sa{si}}
using Strings = QMap<QString, QString>;                     // a{ss}

QVariant inVariant(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

// What the program was told, in words, so that a failure shows it.
QString said(DesktopWishes wishes)
{
    QStringList wishesSaid;
    if (wishes.lessMotion)
        wishesSaid << u"less motion"_s;
    if (wishes.moreContrast)
        wishesSaid << u"more contrast"_s;
    return wishesSaid.isEmpty() ? u"no wish"_s : wishesSaid.join(u", ");
}

// Follows the desktop as the program does, and keeps what the program is told, in order.
// Every follower lives as long as the application, so each keeps its own record.
std::shared_ptr<QStringList> follow()
{
    auto told = std::make_shared<QStringList>();
    auto *platform = new Platform(*qGuiApp);
    platform->setParent(qApp);
    QObject::connect(platform, &Platform::wishesChanged,
                     [told](DesktopWishes wishes) { told->append(said(wishes)); });
    platform->followTheDesktop();
    return told;
}

// The warnings of the program's reading of the desktop, kept (and checked) instead of printed:
// every follower of the test hears every change.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "afairesi.desktop") == 0)
        warnings << message;
    else
        previousHandler(type, context, message);
}

// The D-Bus signature arguments are sent in; a null string where one has a type the bus does
// not know, which would make the stand-in send something else than the test means.
QString signatureOf(const QVariantList &arguments)
{
    QString signature = u""_s;
    for (const QVariant &argument : arguments) {
        const char *part = QDBusMetaType::typeToSignature(argument.metaType());
        if (!part)
            return {};
        signature += QLatin1StringView(part);
    }
    return signature;
}

// What the stand-in answers ReadAll with: these arguments, or an error.
struct Answer
{
    QVariantList arguments;
    bool error = false;
};

// Owns the portal's name on a connection of its own, and answers ReadAll as it is told to.
class StandIn : public QDBusVirtualObject
{
public:
    StandIn(const QString &address, const QString &connectionName)
        : bus(QDBusConnection::connectToBus(address, connectionName))
    {}
    ~StandIn() override
    {
        bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(bus.name());
    }

    bool own() { return bus.registerVirtualObject(kPath, this) && bus.registerService(kPortal); }
    void letGo()
    {
        bus.unregisterService(kPortal);
        bus.unregisterObject(kPath);
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != kSettings || message.member() != u"ReadAll")
            return false;
        ++asked;
        connection.send(answer.error
                            ? message.createErrorReply(u"org.freedesktop.DBus.Error.Failed"_s,
                                                       u"the settings cannot be read"_s)
                            : message.createReply(answer.arguments));
        return true;
    }

    QDBusConnection bus;
    Answer answer;
    int asked = 0;
};

// Emits SettingChanged from the client on bus, with arguments, and waits until the bus has passed
// it on: the bus answers a client's call only after what the client sent before.
[[nodiscard]] bool emitChange(QDBusConnection &bus, const QVariantList &arguments)
{
    QDBusMessage change = QDBusMessage::createSignal(kPath, kSettings, u"SettingChanged"_s);
    change.setArguments(arguments);
    return bus.send(change) && bus.interface()->serviceOwner(kPortal).isValid();
}

// A value the portal never sends, arrays in variants in arrays, depth deep.
QVariant nested(int depth)
{
    QVariant value = 1u;
    for (int i = 0; i < depth; ++i)
        value = QVariantList{value};
    return value;
}

// A value wrapped in depth variants.
QVariant wrapped(int depth)
{
    QVariant value = 1u;
    for (int i = 0; i < depth; ++i)
        value = inVariant(value);
    return value;
}

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(StringGroups)
Q_DECLARE_METATYPE(IntGroups)

class tst_Portal : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir busFolder;
    QProcess busDaemon;
    QString address;
    std::unique_ptr<StandIn> portal;
    QDBusConnection other{QString()}; // another client of the bus

    // The portal's two settings of the appearance, as it sends them.
    static QVariantList settings(const QVariantMap &appearance)
    {
        return {QVariant::fromValue(Groups{{kAppearance, appearance}})};
    }

private Q_SLOTS:
    // A bus of the test's own, with nothing on it that the test does not put there: the
    // program's session bus from now on.
    void initTestCase()
    {
        QVERIFY(busFolder.isValid());
        QFile config(busFolder.filePath(u"bus.conf"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(u"<busconfig>\n"
                     "  <type>session</type>\n"
                     "  <listen>unix:dir=%1</listen>\n"
                     "  <auth>EXTERNAL</auth>\n"
                     "  <policy context=\"default\">\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow eavesdrop=\"true\"/>\n"
                     "    <allow own=\"*\"/>\n"
                     "  </policy>\n"
                     "</busconfig>\n"_s.arg(busFolder.path())
                         .toUtf8());
        config.close();
        // The bus ends with the test, even when the test does not end well.
        busDaemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        busDaemon.start(u"dbus-daemon"_s, {u"--nofork"_s, u"--print-address"_s,
                                           u"--config-file="_s + config.fileName()});
        if (!busDaemon.waitForStarted())
            QFAIL("dbus-daemon cannot be started (Debian package dbus-daemon)");
        while (!busDaemon.canReadLine() && busDaemon.waitForReadyRead(10000)) {
        }
        address = QString::fromUtf8(busDaemon.readLine().trimmed());
        QVERIFY2(!address.isEmpty(), busDaemon.readAllStandardError().constData());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

        qDBusRegisterMetaType<Groups>();
        qDBusRegisterMetaType<StringGroups>();
        qDBusRegisterMetaType<QMap<QString, int>>();
        qDBusRegisterMetaType<IntGroups>();
        qDBusRegisterMetaType<Strings>();
        portal = std::make_unique<StandIn>(address, u"portal"_s);
        QVERIFY(portal->bus.isConnected());
        QVERIFY(portal->own());
        other = QDBusConnection::connectToBus(address, u"other"_s);
        QVERIFY(other.isConnected());
        // The program's session bus is the test's.
        QCOMPARE(QDBusConnection::sessionBus().interface()->serviceOwner(kPortal).value(),
                 portal->bus.baseService());

        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        portal.reset();
        QDBusConnection::disconnectFromBus(other.name());
        busDaemon.terminate();
        busDaemon.waitForFinished();
    }
    void init()
    {
        portal->answer = {settings({})};
        warnings.clear();
    }

    // The portal's answer to ReadAll is read only when it has the portal's shape, a{sa{sv}}, and
    // then only the values of the types the portal gives them. Any other answer is no wish, with
    // a warning; a value of another type is as if it were not said.
    void replies_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("shape"); // as sent; none for an error
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("warned");
        const QString theShape = u"a{sa{sv}}"_s;
        QTest::newRow("the portal's shape")
            << Answer{settings({{u"contrast"_s, 1u}, {u"reduced-motion"_s, 1u}})} << theShape
            << u"less motion, more contrast"_s << false;
        QTest::newRow("nothing said") << Answer{settings({})} << theShape << u"no wish"_s << false;
        QTest::newRow("a{sv}") << Answer{{QVariantMap{{u"contrast"_s, 1u}}}} << u"a{sv}"_s
                               << u"no wish"_s << true;
        QTest::newRow("a{sa{ss}}")
            << Answer{{QVariant::fromValue(StringGroups{{kAppearance, {{u"contrast"_s, u"1"_s}}}})}}
            << u"a{sa{ss}}"_s << u"no wish"_s << true;
        QTest::newRow("a{ss}") << Answer{{QVariant::fromValue(
                                      Strings{{kAppearance, u"contrast"_s}})}}
                               << u"a{ss}"_s << u"no wish"_s << true;
        QTest::newRow("a{sa{si}}")
            << Answer{{QVariant::fromValue(IntGroups{{kAppearance, {{u"contrast"_s, 1}}}})}}
            << u"a{sa{si}}"_s << u"no wish"_s << true;
        QTest::newRow("a string") << Answer{{u"contrast"_s}} << u"s"_s << u"no wish"_s << true;
        QTest::newRow("no argument") << Answer{} << u""_s << u"no wish"_s << true;
        QTest::newRow("one argument too many")
            << Answer{settings({{u"contrast"_s, 1u}}) << u"more"_s} << u"a{sa{sv}}s"_s
            << u"no wish"_s << true;
        QTest::newRow("an error") << Answer{{}, true} << QString() << u"no wish"_s << true;
        QTest::newRow("values of other types")
            << Answer{{QVariant::fromValue(
                   Groups{{kAppearance, {{u"contrast"_s, u"1"_s}, {u"reduced-motion"_s, 1.0}}},
                          {kGnomeInterface, {{u"enable-animations"_s, u"false"_s}}},
                          {kGnomeAccessibility, {{u"high-contrast"_s, 1u}}}})}}
            << theShape << u"no wish"_s << false;
        // Arrays within variants within arrays, nearly as deep as the bus lets a message be (64
        // containers): the contrast they stand for is not said, and GNOME's high contrast decides.
        QTest::newRow("deep nesting") << Answer{{QVariant::fromValue(Groups{
                                             {kAppearance, {{u"contrast"_s, nested(28)}}},
                                             {kGnomeAccessibility, {{u"high-contrast"_s, true}}}})}}
                                      << theShape << u"more contrast"_s << false;
        // A value within variants within variants is that value.
        QTest::newRow("wrapped deep") << Answer{settings({{u"contrast"_s, wrapped(56)}})}
                                      << theShape << u"more contrast"_s << false;
        QVariantMap many;
        for (int i = 0; i < 50000; ++i)
            many.insert(u"setting-%1"_s.arg(i), i % 2 ? QVariant(1u) : QVariant(u"%1"_s.arg(i)));
        many.insert(u"reduced-motion"_s, 1u);
        QTest::newRow("tens of thousands of settings")
            << Answer{settings(many)} << theShape << u"less motion"_s << false;
        QTest::newRow("a string of megabytes")
            << Answer{settings(
                   {{u"color-scheme"_s, QString(8 << 20, u'x')}, {u"reduced-motion"_s, 1u}})}
            << theShape << u"less motion"_s << false;
    }
    void replies()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, shape);
        QFETCH(QString, told);
        QFETCH(bool, warned);
        if (!answer.error)
            QCOMPARE(signatureOf(answer.arguments), shape);
        portal->answer = answer;
        const int asked = portal->asked;
        const auto record = follow();
        QTRY_COMPARE_WITH_TIMEOUT(record->size(), 1, 20000);
        QCOMPARE(portal->asked, asked + 1);
        QCOMPARE(record->constFirst(), told);
        QVERIFY2(warnings.isEmpty() != warned, qPrintable(warnings.join(u"; ")));
    }

    // A change is heard from the portal alone, and only in the portal's shape, (s, s, v), with a
    // value of the type the portal gives it; one of another shape from the portal is not heard,
    // with a warning. Here each first asks for more contrast, in its own way; then the portal asks
    // for less motion, which is always heard.
    void changes_data()
    {
        QTest::addColumn<bool>("fromThePortal");
        QTest::addColumn<QVariantList>("change");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<bool>("warned");
        const QVariantList theShape{kAppearance, u"contrast"_s, inVariant(1u)};
        const QVariant map = QVariant::fromValue(Strings{{u"contrast"_s, u"1"_s}});
        QTest::newRow("from the portal") << true << theShape << true << false;
        QTest::newRow("from another client") << false << theShape << false << false;
        QTest::newRow("(s, s, u)")
            << true << QVariantList{kAppearance, u"contrast"_s, 1u} << false << true;
        QTest::newRow("(s, s, s)")
            << true << QVariantList{kAppearance, u"contrast"_s, u"1"_s} << false << true;
        QTest::newRow("(s, a{ss}, v)")
            << true << QVariantList{kAppearance, map, inVariant(1u)} << false << true;
        QTest::newRow("(a{ss}, s, v)")
            << true << QVariantList{map, u"contrast"_s, inVariant(1u)} << false << true;
        QTest::newRow("(s, s)") << true << QVariantList{kAppearance, u"contrast"_s} << false
                                << true;
        QTest::newRow("()") << true << QVariantList{} << false << true;
        QTest::newRow("(s, s, v, s)")
            << true << (QVariantList(theShape) << u"more"_s) << false << true;
        QTest::newRow("a value of another type")
            << true << QVariantList{kAppearance, u"contrast"_s, inVariant(u"1"_s)} << false
            << false;
    }
    void changes()
    {
        QFETCH(bool, fromThePortal);
        QFETCH(QVariantList, change);
        QFETCH(bool, heard);
        QFETCH(bool, warned);
        QVERIFY(!signatureOf(change).isNull());
        const auto told = follow();
        QTRY_COMPARE(told->size(), 1);
        QVERIFY(emitChange(fromThePortal ? portal->bus : other, change));
        QVERIFY(emitChange(portal->bus, {kAppearance, u"reduced-motion"_s, inVariant(1u)}));
        const QStringList expected =
            heard ? QStringList{u"no wish"_s, u"more contrast"_s, u"less motion, more contrast"_s}
                  : QStringList{u"no wish"_s, u"less motion"_s};
        QTRY_COMPARE(told->constLast(), expected.constLast());
        QCOMPARE(*told, expected);
        QVERIFY2(warnings.isEmpty() != warned, qPrintable(warnings.join(u"; ")));
    }

    // When another client takes the portal's name (the portal started again), its changes are
    // heard, and no longer those of the client that had it.
    void aNewPortalIsFollowed()
    {
        const auto told = follow();
        QTRY_COMPARE(told->size(), 1);
        portal->letGo();
        StandIn successor(address, u"successor"_s);
        successor.answer = {settings({})};
        QVERIFY(successor.own());
        QVERIFY(emitChange(portal->bus, {kAppearance, u"contrast"_s, inVariant(1u)}));
        QVERIFY(emitChange(successor.bus, {kAppearance, u"reduced-motion"_s, inVariant(1u)}));
        QTRY_COMPARE(told->constLast(), u"less motion"_s);
        QCOMPARE(*told, (QStringList{u"no wish"_s, u"less motion"_s}));
        successor.letGo();
        QVERIFY(portal->own());
    }
};

QTEST_MAIN(tst_Portal)
#include "tst_portal.moc"
