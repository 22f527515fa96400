/*
 * Calls a function once a widget's native window is exposed: whenOnScreen calls it at once if the
 * window already is, or else attaches an OnScreen event filter to the QWindow, which calls it on
 * an Expose that finds the window exposed and then deletes itself.
 */
#include "on_screen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace afairesi::platform {

namespace {

class OnScreen final : public QObject
{
public:
    OnScreen(QWindow &window, std::function<void()> done)
        : QObject(&window), m_window(window), m_done(std::move(done))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // An Expose event also arrives when a window stops being exposed, so isExposed is checked
        // as well.
        if (event->type() == QEvent::Expose && m_window.isExposed()) {
            m_done();
            deleteLater();
        }
        return false;
    }

private:
    QWindow &m_window;
    std::function<void()> m_done;
};

} // namespace

QObject *whenOnScreen(QWidget &window, std::function<void()> done)
{
    window.winId(); // its window, made now if it has none yet
    if (!window.windowHandle()->isExposed())
        return new OnScreen(*window.windowHandle(), std::move(done));
    done();
    return nullptr;
}

} // namespace afairesi::platform
