#pragma once

// A window of the program: built from its layout when it comes into being, loaded once
// (Form_Load) the first time it is shown, and never unloaded: Hide keeps every control, text,
// timer and window variable alive until the run ends.

#include "layout.h"

#include <QWidget>
#include <functional>

namespace afairesi {

class RuntimeError;

class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(const FormLayout &layout);

    // Loads the window if it has not been loaded yet (Form_Load runs once per run), then shows
    // it modeless, in front, with the keyboard focus.
    void Show();
    void Hide() { hide(); }
    bool isLoaded() const { return m_loaded; }

    // Runs one handler. A run-time error ends the handler at the failing step, keeps what it
    // had already done, and is told to the pupil; nothing ever escapes into the event loop.
    // After End no handler runs.
    void dispatch(const std::function<void()> &handler);

protected:
    virtual void Form_Load() {}

    // What the pupil reads about an error, and where the focus goes afterwards.
    virtual QString pupilMessage(const RuntimeError &error) const;
    virtual void afterError() {}

    // Connects a control's event to a handler of this window, through the dispatcher.
    template <typename Sender, typename Signal, typename Window>
    void on(Sender &sender, Signal signal, void (Window::*handler)())
    {
        connect(&sender, signal, this, [this, handler] {
            dispatch([this, handler] { (static_cast<Window *>(this)->*handler)(); });
        });
    }

    template <typename T> T &control(const char *name) const
    {
        T *found = findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(found, "Form::control", name);
        return *found;
    }

    // Closing the window by its frame ends the run, as the end button does: the program
    // never goes on with no window on screen.
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_firstTabStop = nullptr;
    bool m_loaded = false;
};

} // namespace afairesi
