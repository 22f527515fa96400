#include "navigation.h"

#include "run.h"

namespace afairesi {

Navigation::Navigation(Run &run, RandomSource &random)
    : m_run(run), m_random(random), m_steps{
                                        [this] { m_form2->prepareFrames(); },
                                        [this] { form1(); },
                                        [this] { form1().prepareFrames(); },
                                        [this] { form1().prepareDrawing(); },
                                    }
{
    m_idle.setInterval(0);
    QObject::connect(&m_idle, &QTimer::timeout, [this] { prepareNextStep(); });
}

Navigation::~Navigation() = default;

void Navigation::start()
{
    m_form2 = std::make_unique<Form2>(m_run);
    QObject::connect(m_form2.get(), &Form2::startRequested, [this] { goToExercise(); });
    m_form2->whenIdleAfterFirstPaint([this] {
        if (!isPrepared())
            m_idle.start();
    });
    m_form2->Show();
}

void Navigation::prepareNextStep()
{
    if (isPrepared() || m_run.hasEnded()) {
        m_idle.stop();
        return;
    }
    m_steps[m_nextStep++]();
}

void Navigation::prepareNow()
{
    while (!isPrepared() && !m_run.hasEnded())
        prepareNextStep();
    m_idle.stop();
}

Form1 &Navigation::form1()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(m_run, m_random);
        QObject::connect(m_form1.get(), &Form1::returnRequested, [this] { goToStart(); });
    }
    return *m_form1;
}

// The window being shown comes first and the one being left is hidden second, so that there is
// never a moment with no window on screen.
void Navigation::goToExercise()
{
    form1().Show();
    m_form2->Hide();
}

void Navigation::goToStart()
{
    m_form2->Show();
    m_form1->Hide();
}

} // namespace afairesi
