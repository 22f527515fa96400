#pragma once

// Shared helpers of the tests: ticks delivered by hand, a fixed random sequence, a reporter
// that records, and controls found by their names.

#include "random_source.h"
#include "run.h"
#include "runtime_error.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <vector>

namespace afairesi {
// Lets QCOMPARE name the run-time error codes it compares.
char *toString(RuntimeError::Code code);
} // namespace afairesi

namespace afairesi::test {

// The look and fonts of the program, for a test application.
void setUpApplication();

// Delivers n ticks to the named timer of window, as its interval passing would. A stopped
// timer delivers none. Returns how many were delivered.
int deliverTicks(QObject &window, const char *timerName, int n = 1);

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

// Records what would have been told to the pupil, and installs itself for its lifetime.
class RecordingReporter final : public ErrorReporter
{
public:
    RecordingReporter() { Run::setErrorReporter(this); }
    ~RecordingReporter() override { Run::setErrorReporter(nullptr); }
    void report(QWidget &, const RuntimeError &error, const QString &message) override
    {
        codes.push_back(error.code());
        sources.push_back(error.source());
        messages.push_back(message);
    }
    std::vector<RuntimeError::Code> codes;
    std::vector<QString> sources;
    std::vector<QString> messages;
};

// Counts End instead of quitting, and forgets the ended run when it goes.
class EndRecorder
{
public:
    EndRecorder();
    ~EndRecorder();
    int count = 0;
};

// Why text would not show whole in control: a character its font cannot draw, or a line wider
// than the control less margin pixels. Empty when it shows whole.
QString textProblem(const QWidget &control, const QString &text, int margin);

// Types text key by key, Greek letters included.
void typeText(QWidget &widget, const QString &text);

template <typename T = QWidget> T *findControl(QObject &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

} // namespace afairesi::test
