/*
 * Holds the run's state in one function-local static. End sets the ended flag, stops every timer
 * of every top-level window, hides those windows, and then calls the hook or leaves the event
 * loop. errorReporter falls back to the built-in MessageReporter.
 */
#include "run.h"

#include "controls.h"
#include "fonts.h"
#include "runtime_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace afairesi {

namespace {

constexpr FontSpec kMessageFont{"MS Sans Serif", 12, true};

// A short, kind message over the window; it does not block the window's timers.
class MessageReporter final : public ErrorReporter
{
public:
    void report(QWidget &window, const RuntimeError &, const QString &message) override
    {
        // The box is parented to the window and opened window-modal with open(), which returns at
        // once. The event loop and timers keep running, and WA_DeleteOnClose frees the box.
        auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Βοήθεια"), message,
                                    QMessageBox::NoButton, &window);
        box->addButton(QStringLiteral("Εντάξει"), QMessageBox::AcceptRole);
        box->setFont(makeFont(kMessageFont)); // large enough for a young reader
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    }
};

struct RunState
{
    bool ended = false;
    std::function<void()> endHook;
    ErrorReporter *reporter = nullptr;
    MessageReporter messageReporter;
};

RunState &state()
{
    static RunState runState;
    return runState;
}

} // namespace

namespace Run {

void End()
{
    // A repeated End returns here, so the hook or exit runs only once.
    if (state().ended)
        return;
    // The flag is set before any window is hidden, so dispatch drops any handler that fires during
    // the teardown.
    state().ended = true;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QTimer *timer : window->findChildren<QTimer *>())
            timer->stop();
        window->hide();
    }
    if (state().endHook)
        state().endHook();
    else
        QCoreApplication::exit(0);
}

bool hasEnded()
{
    return state().ended;
}

void setEndHook(std::function<void()> hook)
{
    state().endHook = std::move(hook);
}

void setErrorReporter(ErrorReporter *reporter)
{
    state().reporter = reporter;
}

ErrorReporter &errorReporter()
{
    return state().reporter ? *state().reporter : state().messageReporter;
}

void resetForTests()
{
    // Only the flag is reset. The end hook and reporter stay as they were set.
    state().ended = false;
}

} // namespace Run

} // namespace afairesi
