/*
 * Builds the window from its layout, loads it the first time it is shown, and runs every handler
 * through dispatch, which stops at Run::End and hands any exception to the run's error reporter.
 * Closing the window's frame ends the whole run.
 */
#include "form.h"

#include "run.h"
#include "runtime_error.h"

#include <QCloseEvent>

namespace afairesi {

Form::Form(const FormLayout &layout) : QWidget(nullptr, Qt::Window)
{
    // buildForm returns the first control in Tab order, or null when nothing takes Tab focus. Show
    // uses it.
    m_firstTabStop = buildForm(*this, layout);
}

void Form::Show()
{
    if (!m_loaded) {
        m_loaded = true;
        // Focus is given before Form_Load runs, so any focus change Form_Load makes wins.
        if (m_firstTabStop)
            m_firstTabStop->setFocus(Qt::TabFocusReason);
        dispatch([this] { Form_Load(); });
    }
    show();
    raise();
    activateWindow();
}

void Form::dispatch(const std::function<void()> &handler)
{
    // Once the run has ended, every handler is dropped without running.
    if (Run::hasEnded())
        return;
    try {
        handler();
        return;
    } catch (const RuntimeError &error) {
        Run::errorReporter().report(*this, error, pupilMessage(error));
    } catch (...) {
        // Not a run-time error of the handler's own: tell the pupil plainly and go on.
        const RuntimeError unknown(RuntimeError::Code::TypeMismatch);
        // The qualified call takes the base class's message, not a subclass's override.
        Run::errorReporter().report(*this, unknown, Form::pupilMessage(unknown));
    }
    // This is reached only when the handler threw, because the normal path returns above.
    afterError();
}

QString Form::pupilMessage(const RuntimeError &) const
{
    return QStringLiteral("Κάτι δεν πήγε καλά. Δοκίμασε ξανά.");
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    Run::End();
}

} // namespace afairesi
