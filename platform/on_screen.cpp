#include "on_screen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace afairesi::platform {

namespace {

class OnScreen final : public QObject
{
public:
    OnScreen(QWindow &window, void (*done)()) : QObject(&window), m_window(window), m_done(done)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window.isExposed()) {
            m_done();
            deleteLater();
        }
        return false;
    }

private:
    QWindow &m_window;
    void (*m_done)();
};

} // namespace

void whenOnScreen(QWidget &window, void (*done)())
{
    window.winId(); // its window, made now if it has none yet
    if (window.windowHandle()->isExposed())
        done();
    else
        new OnScreen(*window.windowHandle(), done);
}

} // namespace afairesi::platform
