#pragma once

// Shared helpers of the tests: ticks delivered by hand, a fixed random sequence, a reporter
// that records, and controls found by their names.

#include "random_source.h"
#include "reference.h"
#include "rules.h"
#include "run.h"
#include "runtime_error.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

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

// Records what would have been told to the pupil.
class RecordingReporter final : public ErrorReporter
{
public:
    void report(QWidget &, const QRect &, const RuntimeError &error,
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

// Why text would not show whole in control: a character its font cannot draw, or a line wider
// than the control less margin pixels. Empty when it shows whole.
QString textProblem(const QWidget &control, const QString &text, int margin);

// Types text key by key, Greek letters included.
void typeText(QWidget &widget, const QString &text);

template <typename T = QWidget> T *findControl(QObject &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// The control of window with this name and type; a test that names a control its window does
// not have stops at once, naming it.
template <typename T> T &control(QObject &window, const char *name)
{
    T *found = findControl<T>(window, name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window.objectName()),
               T::staticMetaObject.className(), name);
    return *found;
}

} // namespace afairesi::test
