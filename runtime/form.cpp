#include "form.h"

#include "accessible.h"
#include "announcer.h"
#include "control_colours.h"
#include "placement.h"
#include "run.h"
#include "run_texts.h"
#include "runtime_error.h"

#include <QCloseEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace afairesi {

namespace {
Q_LOGGING_CATEGORY(lcFaults, "afairesi.faults", QtInfoMsg)
// The margins of the frame that the window system drew last around a window of the run: a window
// that comes up is placed for the same frame before the window system draws it, so that it
// seldom has to move once framed.
QMargins lastFrame;
// More than any window manager's frame: a title bar and borders at twice the scale.
constexpr QMargins kLargeFrame(24, 80, 24, 24);
} // namespace

Form::Form(Run &run, const FormLayout &layout)
    : QWidget(nullptr, Qt::Window), m_run(run), m_built(buildForm(*this, layout)),
      m_announcer(new Announcer(this)), m_wantedAt(geometry().topLeft()), m_placedAt(m_wantedAt)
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
    keepOnScreen(lastFrame);
    show();
    watchTheScreen();
}

void Form::keepOnScreen(const QMargins &frame)
{
    m_placedFrame = frame;
    const QScreen *onScreen = screen();
    if (!onScreen) // a platform without a screen, where the window shows nowhere
        return;
    const QRect client = geometry();
    // A window that no longer lies where it placed itself has been moved by the pupil: from then
    // on it belongs where it was put, as far as the screen allows, also when the screen grows
    // again after it had to be moved.
    if (client.topLeft() != m_placedAt)
        m_wantedAt = client.topLeft();
    const QRect available = onScreen->availableGeometry();
    m_placedAt = placeOnScreen(QRect(m_wantedAt, client.size()), frame, available);
    if (m_placedAt != client.topLeft())
        setGeometry(QRect(m_placedAt, client.size()));
    // Asking an X server for a window's frame takes a round trip at each paint: only a window
    // that a large frame could push off the screen asks.
    m_framesMatter =
        !available.contains(QRect(m_placedAt, client.size()).marginsAdded(kLargeFrame));
}

void Form::followFrame()
{
    const QWindow *window = windowHandle();
    if (!isVisible() || !window)
        return;
    const QMargins frame = window->frameMargins();
    lastFrame = frame;
    if (frame != m_placedFrame)
        keepOnScreen(frame);
}

void Form::watchTheScreen()
{
    QWindow *window = windowHandle();
    if (!window)
        return;
    // The window is made anew at each Show, and with it the watch on its screen.
    connect(window, &QWindow::screenChanged, this, &Form::screenChanged, Qt::UniqueConnection);
    disconnect(m_screenWatch);
    if (const QScreen *onScreen = window->screen())
        m_screenWatch =
            connect(onScreen, &QScreen::availableGeometryChanged, this, &Form::screenChanged);
}

void Form::screenChanged()
{
    if (!isVisible() || !windowHandle())
        return;
    watchTheScreen(); // it may lie on another screen now
    // Placed for the frame it has, which a window placed on a large screen did not ask for.
    const QMargins frame = windowHandle()->frameMargins();
    lastFrame = frame;
    keepOnScreen(frame);
}

void Form::setLessMotion(bool lessMotion)
{
    if (std::exchange(m_lessMotion, lessMotion) != lessMotion && m_loaded)
        dispatch([this] { followTheMotionWish(); });
}

void Form::Hide()
{
    disconnect(m_screenWatch);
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
    // A window manager frames a window before it is first drawn, and may frame it anew later:
    // the window follows the frame, so that it stays whole on the screen.
    if (m_framesMatter && isVisible() && windowHandle() &&
        windowHandle()->frameMargins() != m_placedFrame)
        QMetaObject::invokeMethod(this, &Form::followFrame, Qt::QueuedConnection);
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
