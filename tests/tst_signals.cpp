// The system's requests to end on Linux (SIGTERM, SIGINT, SIGHUP) and a start that shows no
// window in time. Windows' end of the session is in tst_session_end.

#include "navigation.h"
#include "platform.h"
#include "windows.h"

#include <QtTest>
#include <chrono>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace afairesi;

class tst_Signals : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::Program> program;

    Form2 &start() { return program->start(); }
    Form1 &exercise() { return program->exercise(); }
    test::Form2Controls &startUi() { return program->startControls(); }
    test::Form1Controls &exerciseUi() { return program->exerciseControls(); }
    void press(CommandButton &button) { QTest::mouseClick(&button, Qt::LeftButton); }

private Q_SLOTS:
    void initTestCase() { test::setUpApplication(); }
    void init() { program = std::make_unique<test::Program>(std::vector<float>{0.3f}); }
    void cleanup() { program.reset(); }

    void terminationSignalsEndTheRun_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void terminationSignalsEndTheRun()
    {
        QFETCH(int, signal);
        program->application.platform().listen();
        press(startUi().Command1);
        std::raise(signal);
        QCoreApplication::processEvents(); // the event loop picks the signal up
        QCOMPARE(program->test.ends, 1);
        QVERIFY(!start().isVisible() && !exercise().isVisible());
        QVERIFY(!exerciseUi().Timer3.isActive());
    }

    // The platform that listened last hears the request; once no platform listens, the request
    // ends the process as it would any program.
    void theLatestPlatformToListenHearsTheEnd()
    {
        int first = 0;
        int second = 0;
        {
            platform::Platform earlier(*qGuiApp);
            platform::Platform later(*qGuiApp);
            connect(&earlier, &platform::Platform::endRequested, [&first] { ++first; });
            connect(&later, &platform::Platform::endRequested, [&second] { ++second; });
            earlier.listen();
            later.listen();
            std::raise(SIGTERM);
            QCoreApplication::processEvents();
            QCOMPARE(first, 0);
            QCOMPARE(second, 1);
        }
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::raise(SIGTERM);
            _exit(3);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGTERM);
    }

    // While the program sets itself up, before there is any tally, a request to end ends the
    // process at once and quietly, even where the event loop would never hear it.
    void terminationSignalsBeforeTheRunEndAtOnce()
    {
        QFETCH(int, signal);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const platform::Launch launch(std::chrono::seconds(60));
            std::raise(signal);
            _exit(3); // not reached when the signal ended the process
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    void terminationSignalsBeforeTheRunEndAtOnce_data() { terminationSignalsEndTheRun_data(); }

    // A start that shows no window in time (a window system that takes windows but never maps
    // them, or a start stuck before its first window) ends with status 1, even with no event
    // loop running. The program gives it 10 s; here 1 s, waited for in a child process.
    void noWindowInTimeEndsTheProgram()
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const platform::Launch launch(std::chrono::seconds(1));
            for (;;)
                pause();
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
    }
};

AFAIRESI_TEST_MAIN(tst_Signals)
#include "tst_signals.moc"
