#pragma once

// Shared helpers of the tests: ticks delivered by hand, a fixed random sequence, a reporter
// that records. The controls of a window are named through its handles (windows.h).

#include "random_source.h"
#include "reference.h"
#include "rules.h"
#include "run.h"
#include "runtime_error.h"
#include "startup.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <optional>
#include <vector>

namespace afairesi::test {

// The look of the program, for a test application made by AFAIRESI_TEST_MAIN, on a screen of
// 1024 × 768, the smallest common screen that shows the windows whole at their layouts' places.
void setUpApplication();
// Keeps the program's faces, as AFAIRESI_TEST_MAIN makes them, for setUpApplication.
void keepTheFaces(platform::Faces faces);

// Makes the offscreen platform's one screen lie at geometry (all of it available to windows),
// and gives the windows it makes from now on a frame 2 pixels wide, or none. Elsewhere it does
// nothing and returns false.
bool useScreen(const QRect &geometry, bool frames = true);

// Delivers n ticks to timer, as its interval passing would. A stopped timer delivers none.
// Returns how many were delivered.
int deliverTicks(QTimer &timer, int n = 1);

// A random source that hands out a fixed sequence, over and over; Randomize is counted.
class FixedRandomSource final : public RandomSource
{
public:
    explicit FixedRandomSource(std::vector<float> values = {0.0f}) : m_values(std::move(values)) {}
    void Randomize() override { ++randomizeCount; }
    float RandomNext() override { return m_values[m_next++ % m_values.size()]; }
    void setValues(std::vector<float> values)
    {
        m_values = std::move(values);
        m_next = 0;
    }
    int randomizeCount = 0;

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
};

// Records what would have been told to the pupil.
class RecordingReporter final : public ErrorReporter
{
public:
    void report(QWidget &, const MessageArea &, const RuntimeError &error,
                const QString &message) override
    {
        codes.push_back(error.code());
        const auto *judging = dynamic_cast<const JudgingError *>(&error);
        terms.push_back(judging ? std::optional(judging->term()) : std::nullopt);
        messages.push_back(message);
    }
    std::vector<RuntimeError::Code> codes;
    std::vector<std::optional<Term>> terms; // where judging failed; none for other errors
    std::vector<QString> messages;
};

// A run whose End is counted instead of quitting, and whose errors are recorded instead of
// shown.
struct TestRun
{
    RecordingReporter reporter;
    int ends = 0;
    Run run{&reporter, [this] { ++ends; }};
};

// Why text would not show whole in control: a character its font cannot draw, or, where a
// margin is given (the control shows the text on one line), a line wider than the control
// less margin pixels. Empty when it shows whole.
QString textProblem(const QWidget &control, const QString &text, std::optional<int> margin);

// Types text key by key, Greek letters included.
void typeText(QWidget &widget, const QString &text);

// How an X server repeats a held key: after a delay, a release and a press with one time stamp,
// some twenty-five times a second. Qt marks such a pair as a repeat only when it sees the press
// behind the release; marked says whether it did.
struct KeyHold
{
    int repeats = 30;
    bool marked = false;
};

// A key as the window system delivers it: to the window that has the keyboard (and from there
// to its focus widget), stamped with the window system's clock.
class Keyboard
{
public:
    // Holds key down (as long as how.repeats repeats take), then lets it go. Returns false
    // when no window had the keyboard for one of its events.
    bool hold(int key, Qt::KeyboardModifiers modifiers = {}, KeyHold how = KeyHold());
    // A press and a release a moment apart, a while after the last key.
    bool press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        return hold(key, modifiers, {.repeats = 0});
    }

private:
    bool deliver(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool marked);
    quint64 m_now = 1000;
};

} // namespace afairesi::test

// A test program's main, which starts as the program does: the program's faces are the only
// fonts before the application is made (and setUpApplication gives it the program's look).
#define AFAIRESI_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        afairesi::test::keepTheFaces(afairesi::startup::beforeTheApplication());                   \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
