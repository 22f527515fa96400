#include "form.h"

#include "accessible.h"
#include "announcer.h"
#include "control_colours.h"
#include "run.h"
#include "run_texts.h"
#include "runtime_error.h"
#include "window_placement.h"

#include <QCloseEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace afairesi {

namespace {
Q_LOGGING_CATEGORY(lcFaults, "afairesi.faults", QtInfoMsg)
} // namespace

Form::Form(Run &run, const FormLayout &layout)
    : QWidget(nullptr, Qt::Window), m_run(run), m_built(buildForm(*this, layout)),
      m_announcer(new Announcer(this)), m_placement(new WindowPlacement(*this, run.framesSeen()))
{
    setAccessibleKind(*m_announcer, AccessibleKind::Notification);
    for (QWidget *box : m_built.textBoxes) {
        if (auto *single = qobject_cast<TextBox *>(box))
            connect(single, &TextBox::textTooLong, this, &Form::refuseTooLong);
        else if (auto *multi = qobject_cast<MultiLineTextBox *>(box))
            connect(multi, &MultiLineTextBox::textTooLong, this, &Form::refuseTooLong);
    }
}

void Form::refuseTooLong()
{
    if (m_run.hasEnded())
        return;
    const RuntimeError error(RuntimeError::Code::TextTooLong);
    m_run.errorReporter().report(*this, messageArea(), error, pupilMessage(error));
}

void Form::announce(const QString &message, const QString &detail)
{
    m_announcer->say(message, detail);
}

void Form::Show()
{
    if (!m_loaded) {
        m_loaded = true;
        for (Timer *timer : m_built.timers)
            timer->start(); // every timer is enabled when the window comes into being
        if (m_built.firstTabStop)
            m_built.firstTabStop->setFocus(Qt::TabFocusReason);
        dispatch([this] { Form_Load(); });
        if (m_lessMotion)
            dispatch([this] { followTheMotionWish(); });
    }
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // A window that comes up lies on top already. It takes the keyboard focus once it has been
    // painted: asking the window system for the focus first would hold up that first picture.
    m_activateWhenPainted = true;
    m_placement->showPlaced();
}

void Form::setLessMotion(bool lessMotion)
{
    if (std::exchange(m_lessMotion, lessMotion) != lessMotion && m_loaded)
        dispatch([this] { followTheMotionWish(); });
}

void Form::Hide()
{
    m_placement->stopWatching();
    hide();
    destroy();
}

void Form::destroyedBySystem()
{
    if (!isVisible() || m_run.hasEnded())
        return;
    // A message over a window that is gone would stay on screen alone.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible())
            child->close();
    closeBox();
    if (isVisible() && !m_run.hasEnded()) { // kept: Qt lets the window that is gone go
        Hide();
        Show();
    }
}

void windowDestroyedBySystem(QWidget &window)
{
    if (auto *form = qobject_cast<Form *>(&window))
        form->destroyedBySystem();
    else if (window.isVisible() && !window.close())
        window.hide(); // it cannot stay on screen: its window is gone
}

void Form::dispatch(const std::function<void()> &handler)
{
    if (m_run.hasEnded())
        return;
    try {
        handler();
        return;
    } catch (const RuntimeError &error) {
        m_run.errorReporter().report(*this, messageArea(), error, pupilMessage(error));
    } catch (const std::exception &fault) {
        reportFault(fault.what());
    } catch (...) {
        reportFault("an exception of no known type");
    }
    afterError();
}

void Form::reportFault(const char *what)
{
    // Nothing the pupil did, and nothing the pupil can mend: it is logged for whoever looks
    // after the program, and the pupil is told plainly that something went wrong and goes on.
    qCCritical(lcFaults, "%s: a handler failed: %s", qUtf8Printable(windowTitle()), what);
    const RuntimeError fault(RuntimeError::Code::Fault);
    m_run.errorReporter().report(*this, messageArea(), fault, Form::pupilMessage(fault));
}

QString Form::pupilMessage(const RuntimeError &error) const
{
    if (error.code() == RuntimeError::Code::TextTooLong)
        return QString::fromUtf16(run::kTextTooLong);
    return QString::fromUtf16(run::kSomethingWentWrong);
}

void Form::setMoreContrast(bool on)
{
    for (ControlColours *colours : m_built.colours)
        colours->setMoreContrast(on);
}

void Form::prepareDrawing()
{
    if (m_loaded) // shown already: it has been drawn on screen
        return;
    (void)grab();
}

void Form::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Drawing off screen (prepareDrawing) paints the window too, but not on screen.
    if (isVisible() && std::exchange(m_activateWhenPainted, false))
        QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
    closeBox();
}

void Form::closeBox()
{
    m_run.End();
}

} // namespace afairesi
