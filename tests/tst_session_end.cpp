// The end of the user's session ends the run as «Τ Ε Λ Ο Σ» does, and only when the session
// really ends. Windows tells each top-level window; here the messages are posted to the
// program's thread, which the event loop reads the same way.

#include "platform.h"
#include "run.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <windows.h>

using namespace afairesi;

namespace {

struct Message
{
    UINT message;
    WPARAM wParam;
};

void post(const QList<Message> &messages)
{
    for (const Message &m : messages)
        QVERIFY(PostThreadMessageW(GetCurrentThreadId(), m.message, m.wParam, 0));
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(QList<Message>)

class tst_SessionEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsTheRunWhenTheSessionEnds_data()
    {
        QTest::addColumn<QList<Message>>("messages");
        QTest::addColumn<int>("ends");
        QTest::newRow("asked only") << QList<Message>{{WM_QUERYENDSESSION, 0}} << 0;
        QTest::newRow("cancelled")
            << QList<Message>{{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, FALSE}} << 0;
        QTest::newRow("ends") << QList<Message>{{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}}
                              << 1;
        QTest::newRow("told to every window")
            << QList<Message>{{WM_ENDSESSION, TRUE}, {WM_ENDSESSION, TRUE}, {WM_ENDSESSION, TRUE}}
            << 1;
        QTest::newRow("another message") << QList<Message>{{WM_CLOSE, 0}} << 0;
    }

    void endsTheRunWhenTheSessionEnds()
    {
        QFETCH(QList<Message>, messages);
        QFETCH(int, ends);
        int ended = 0;
        Run run(nullptr, [&ended] { ++ended; });
        QWidget window;
        window.show();
        platform::Platform platform(*qGuiApp);
        connect(&platform, &platform::Platform::endRequested, [&run] { run.End(); });
        platform.listen();
        post(messages);
        QCOMPARE(ended, ends);
        QCOMPARE(window.isVisible(), ends == 0);
    }

    // The platform that listened last hears the end.
    void theLatestPlatformToListenHearsTheEnd()
    {
        int first = 0;
        int second = 0;
        platform::Platform earlier(*qGuiApp);
        platform::Platform later(*qGuiApp);
        connect(&earlier, &platform::Platform::endRequested, [&first] { ++first; });
        connect(&later, &platform::Platform::endRequested, [&second] { ++second; });
        earlier.listen();
        later.listen();
        post({{WM_ENDSESSION, TRUE}});
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_SessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session_end.moc"
