#pragma once

// A window of the program: built from its layout, loaded once (Form_Load) the first time it is
// shown, and never unloaded: Hide keeps every control, text, timer and window variable alive
// until the run ends. For the pupil the window comes into being at that first Show: its timers
// start then, whenever it was built, so that a window built ahead of time ticks no earlier.

#include "builder.h"
#include "command_button.h"
#include "control_ref.h"
#include "event_log.h"
#include "image.h"
#include "label.h"
#include "multi_line_text_box.h"
#include "rows.h"
#include "run.h"
#include "text_box.h"
#include "timer.h"

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

namespace afairesi {

class Announcer;
class WindowPlacement;
class Run;
class RuntimeError;

class Form : public QWidget
{
    Q_OBJECT
public:
    // Loads the window if it has not been loaded yet (Form_Load runs once per run), then shows
    // it modeless, in front, with the keyboard focus (which a window that comes up takes once it
    // has been painted). It shows at its layout's place where the whole window fits there on
    // its screen, frame included; on a smaller screen it moves by the least amount that makes
    // all of it visible.
    void Show();
    // Hides the window and gives its window-system resources back (the window, and the image
    // it is drawn into, which is as big as the window); the next Show makes them anew. Every
    // control keeps its state.
    void Hide();
    bool isLoaded() const { return m_loaded; }

    // The window system destroyed the window on screen from outside (on X11 any program can).
    // The window goes as its close box makes it go, and a message open over it goes with it. A
    // window that its close box keeps (the start window right after the pupil came back) is
    // made anew where it was: the pupil is never left with no window on screen.
    void destroyedBySystem();

    // Whether the desktop asks for less motion: then nothing on the window changes on its own,
    // and what would be animated shows its finished picture at once. A loaded window follows
    // a change at once; a window not loaded yet follows it from its Form_Load on.
    void setLessMotion(bool lessMotion);
    bool lessMotion() const { return m_lessMotion; }

    // Tells a screen reader message, then detail, at once and wherever the keyboard focus is,
    // without changing anything the pupil sees or moving the focus.
    void announce(const QString &message, const QString &detail = {});

    // On: every text of the window is drawn in shades of its colours that stand out from its
    // background at kMoreContrastRatio at least (ControlColours). Off: in exactly the design's
    // colours again.
    void setMoreContrast(bool on);

    // A window not shown yet is drawn once off screen, which loads its fonts and their glyphs,
    // so that its first Show only paints.
    void prepareDrawing();

protected:
    Form(Run &run, const FormLayout &layout);

    virtual void Form_Load() {}
    // Makes the window follow lessMotion(): runs when the wish changes while the window is
    // loaded, and right after Form_Load when the wish is there already.
    virtual void followTheMotionWish() {}

    // What the pupil reads about an error, where it is shown, and where the focus goes
    // afterwards.
    virtual QString pupilMessage(const RuntimeError &error) const;
    // Where a message to the pupil is shown (run.h). By default over the whole window; a
    // window whose buttons a message may name keeps the message off them.
    virtual MessageArea messageArea() const { return {rect(), {}}; }
    virtual void afterError() {}

    // Connects a control's event to a handler of this window, through the dispatcher.
    template <typename Sender, typename Signal, typename Window>
    void on(Sender &sender, Signal signal, void (Window::*handler)())
    {
        connect(&sender, signal, this, [this, &sender, handler] {
            if (lcEvents().isDebugEnabled())
                logEvent(*this, sender);
            dispatch([this, handler] { (static_cast<Window *>(this)->*handler)(); });
        });
    }

    // The close box in the window's frame. By default it ends the run, as the end button
    // does; the window itself stays until End hides it, so that the program never goes on
    // with no window on screen.
    void closeEvent(QCloseEvent *event) override;
    virtual void closeBox();

    void paintEvent(QPaintEvent *event) override;

    Run &run() const { return m_run; }
    const BuiltControls &built() const { return m_built; }

private:
    // Runs one handler. A run-time error ends the handler at the failing step, keeps what it
    // had already done, and is told to the pupil; any other exception is a fault (reportFault).
    // Nothing ever escapes into the event loop.
    // After End no handler runs.
    void dispatch(const std::function<void()> &handler);
    // A handler failed by a fault of the program (an exception that is no run-time error):
    // logged under afairesi.faults, and the pupil told plainly, as no mistake of theirs.
    void reportFault(const char *what);
    // A box refused what the pupil pasted or typed, as it would have grown too long: the
    // pupil is told so, and the focus stays in the box.
    void refuseTooLong();

    Run &m_run;
    BuiltControls m_built;
    Announcer *m_announcer;
    bool m_loaded = false;
    bool m_lessMotion = false;
    bool m_activateWhenPainted = false;
    WindowPlacement *m_placement; // where the window lies on its screen; a child of the window
};

// What follows when the window system destroys window, one of the program's windows on screen,
// from outside: a window of the program goes as its close box makes it go
// (Form::destroyedBySystem); any other window (a message) is closed.
void windowDestroyedBySystem(QWidget &window);

// A window built from the layout Layout. Its class names each control that its handlers use
// once, as control<Kind>("Name"); code that drives the window from outside names its controls
// the same way.
template <const FormLayout &Layout> class LaidOutForm : public Form
{
public:
    template <typename T> T &control(ControlRef<T, Layout> ref) const
    {
        return builtControl(built(), ref);
    }

protected:
    explicit LaidOutForm(Run &run) : Form(run, Layout) {}

    // Frame holders, in the order given.
    std::vector<const Image *> images(std::initializer_list<ControlRef<Image, Layout>> refs) const
    {
        return builtImages(built(), refs);
    }
};

} // namespace afairesi
