// Whether the session bus answers, asked of sockets made by the test: one that answers as a
// bus does, one that takes the connection and says nothing (a hung or stopped bus daemon), one
// whose connections nobody takes, and addresses that lead nowhere or that cannot be asked.

#include "session_bus.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace afairesi::platform::session_bus;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(afairesi::platform::session_bus::Answer)

namespace {

// A listening Unix socket at a path, or under an abstract name.
class Listener
{
public:
    enum class Kind { AnswersAsABus, TakesAndSaysNothing, TakesNothing };

    Listener(const QByteArray &name, bool abstract, Kind kind)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un where = {};
        where.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(where.sun_path + offset, name.constData(), std::size_t(name.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size());
        m_ok = ::bind(m_fd, reinterpret_cast<sockaddr *>(&where), length) == 0 &&
               ::listen(m_fd, 4) == 0;
        if (!m_ok || kind == Kind::TakesNothing)
            return;
        m_serving = std::thread([this, kind] {
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0)
                return;
            if (kind == Kind::AnswersAsABus) {
                char word[256];
                if (::recv(client, word, sizeof word, 0) > 0)
                    (void)::send(client, "OK 0123456789abcdef\r\n", 21, MSG_NOSIGNAL);
            } else {
                char word[256];
                while (::recv(client, word, sizeof word, 0) > 0) {
                } // until the client goes
            }
            ::close(client);
        });
    }
    ~Listener()
    {
        ::shutdown(m_fd, SHUT_RDWR); // wakes an accept that nobody connected to
        ::close(m_fd);
        if (m_serving.joinable())
            m_serving.join();
    }
    bool ok() const { return m_ok; }

private:
    int m_fd = -1;
    bool m_ok = false;
    std::thread m_serving;
};

} // namespace

class tst_SessionBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ask_data()
    {
        QTest::addColumn<QString>("address"); // %1: a folder of the test's own
        QTest::addColumn<Answer>("answer");
        // The sockets: "bus" answers, "hung" takes the connection and says nothing, "full"
        // takes none; "@…" are abstract names.
        QTest::newRow("a bus") << "unix:path=%1/bus" << Answer::Answers;
        QTest::newRow("a bus, abstract") << "unix:abstract=%1/abstract-bus" << Answer::Answers;
        QTest::newRow("a bus, with a guid") << "unix:path=%1/bus,guid=0123" << Answer::Answers;
        QTest::newRow("a hung bus") << "unix:path=%1/hung" << Answer::Silent;
        QTest::newRow("a stopped bus, whose connections wait")
            << "unix:path=%1/full" << Answer::Silent;
        QTest::newRow("no socket there") << "unix:path=%1/none" << Answer::NoBus;
        QTest::newRow("disabled") << "disabled:" << Answer::CannotTell;
        QTest::newRow("tcp") << "tcp:host=localhost,port=1" << Answer::CannotTell;
        QTest::newRow("no path") << "unix:guid=0123" << Answer::CannotTell;
        QTest::newRow("nothing, then a bus")
            << "unix:path=%1/none;unix:path=%1/bus" << Answer::Answers;
        // A client takes the first address that takes its connection, and waits there.
        QTest::newRow("a hung bus, then a bus")
            << "unix:path=%1/hung;unix:path=%1/bus" << Answer::Silent;
        QTest::newRow("tcp, then a hung bus")
            << "tcp:host=localhost,port=1;unix:path=%1/hung" << Answer::Silent;
        QTest::newRow("an escaped path") << "unix:path=%1/b%75s" << Answer::Answers;
        QTest::newRow("a path too long for a socket")
            << u"unix:path=%1/"_s + QString(200, u'x') << Answer::CannotTell;
    }
    void ask()
    {
        QFETCH(QString, address);
        QFETCH(Answer, answer);
        QTemporaryDir folder(u"/tmp/afairesi-bus-XXXXXX"_s);
        QVERIFY(folder.isValid());
        const QByteArray path = QFile::encodeName(folder.path());
        const Listener bus(path + "/bus", false, Listener::Kind::AnswersAsABus);
        const Listener abstractBus(path + "/abstract-bus", true, Listener::Kind::AnswersAsABus);
        const Listener hung(path + "/hung", false, Listener::Kind::TakesAndSaysNothing);
        const Listener full(path + "/full", false, Listener::Kind::TakesNothing);
        QVERIFY(bus.ok() && abstractBus.ok() && hung.ok() && full.ok());
        // A queue of connections as full as a stopped daemon leaves it: the next waits.
        std::vector<int> waiting;
        auto hangUp = qScopeGuard([&] {
            for (const int fd : waiting)
                ::close(fd);
        });
        for (int i = 0; i < 16; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_un where = {};
            where.sun_family = AF_UNIX;
            const QByteArray fullPath = path + "/full";
            std::memcpy(where.sun_path, fullPath.constData(), std::size_t(fullPath.size()));
            if (::connect(fd, reinterpret_cast<sockaddr *>(&where), sizeof where) != 0) {
                ::close(fd);
                break;
            }
            waiting.push_back(fd);
        }

        const auto began = std::chrono::steady_clock::now();
        if (address.contains(u"%1"_s))
            address = address.arg(folder.path());
        QCOMPARE(afairesi::platform::session_bus::ask(address.toUtf8(), 200ms), answer);
        // Never longer than the limit, give or take the machine's scheduling.
        QVERIFY(std::chrono::steady_clock::now() - began < 2s);
    }

    // The bus a client finds: the one named, or else the user's own socket.
    void address()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/somewhere");
        QCOMPARE(afairesi::platform::session_bus::address(), "unix:path=/somewhere");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QCOMPARE(afairesi::platform::session_bus::address(), QByteArray());
        const Listener own(QFile::encodeName(runtime.path()) + "/bus", false,
                           Listener::Kind::TakesNothing);
        QVERIFY(own.ok());
        QCOMPARE(afairesi::platform::session_bus::address(),
                 "unix:path=" + QFile::encodeName(runtime.path()) + "/bus");
    }
};

QTEST_APPLESS_MAIN(tst_SessionBus)
#include "tst_session_bus.moc"
