#include "form2.h"

#include "run.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

namespace afairesi {

Form2::Form2(Run &run) : LaidOutForm(run)
{
    on(Command1, &QPushButton::clicked, &Form2::Command1_Click);
    on(Command2, &QPushButton::clicked, &Form2::Command2_Click);
    on(Timer1, &QTimer::timeout, &Form2::Timer1_Timer);
    on(Timer2, &QTimer::timeout, &Form2::Timer2_Timer);
    m_justBack.setSingleShot(true);
    m_justBack.setTimerType(Qt::PreciseTimer); // a coarse timer may end the guard early
}

void Form2::prepareAhead()
{
    slideshow.prepareFrames();
}

void Form2::Form_Load()
{
    Text4.setText(Text2.Text());
    slideshow.ShowFirstFrame();
}

// Where the desktop asks for less motion, the window shows the first cover and the motto, as
// its load left them, and nothing changes on its own.
void Form2::followTheMotionWish()
{
    if (lessMotion()) {
        slideshow.holdStill();
        band.holdStill();
    } else {
        slideshow.moveAgain();
        band.moveAgain();
    }
}

void Form2::Command1_Click()
{
    Q_EMIT startRequested();
}

void Form2::cameBack()
{
    // Read each time: the desktop's setting may change while the program runs.
    m_justBack.start(std::max(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                              kHeldKeyRepeatsWithinMs));
}

void Form2::closeBox()
{
    if (m_justBack.isActive())
        m_justBack.start(); // a key still held repeats again soon
    else
        Form::closeBox();
}

void Form2::Command2_Click()
{
    run().End();
}

} // namespace afairesi
