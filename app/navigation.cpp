#include "navigation.h"

#include "run.h"

namespace afairesi {

Navigation::Navigation(Run &run, RandomSource &random) : m_run(run), m_random(random) {}

Navigation::~Navigation() = default;

void Navigation::start()
{
    m_form2 = std::make_unique<Form2>(m_run);
    m_form2->setMoreContrast(m_moreContrast);
    m_form2->setLessMotion(m_lessMotion);
    QObject::connect(m_form2.get(), &Form2::startRequested, [this] { goToExercise(); });
    // Ahead of time, once the start window has been painted and while the pupil looks at it:
    // the other covers, then the exercise window, drawn once off screen, and its rewards.
    IdleQueue &idle = m_run.idle();
    idle.add([this] { m_form2->prepareAhead(); }, m_form2.get());
    idle.add([this] { form1(); });
    idle.add([this] { form1().prepareDrawing(); });
    idle.add([this] { form1().prepareAhead(); });
    idle.startAfterFirstPaint(*m_form2);
    m_form2->Show();
}

Form1 &Navigation::form1()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(m_run, m_random);
        m_form1->setMoreContrast(m_moreContrast);
        m_form1->setLessMotion(m_lessMotion);
        QObject::connect(m_form1.get(), &Form1::returnRequested, [this] { goToStart(); });
    }
    return *m_form1;
}

void Navigation::setMoreContrast(bool on)
{
    m_moreContrast = on;
    if (m_form2)
        m_form2->setMoreContrast(on);
    if (m_form1)
        m_form1->setMoreContrast(on);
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
    m_form2->cameBack();
    m_form1->Hide();
}

void Navigation::followTheDesktop(const platform::DesktopWishes &wishes)
{
    m_lessMotion = wishes.lessMotion;
    if (m_form2)
        m_form2->setLessMotion(m_lessMotion);
    if (m_form1)
        m_form1->setLessMotion(m_lessMotion);
    setMoreContrast(wishes.moreContrast);
}

} // namespace afairesi
