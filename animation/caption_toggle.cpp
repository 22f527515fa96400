#include "caption_toggle.h"

#include "label.h"
#include "text_box.h"

namespace afairesi {

QString textOf(const QWidget &control)
{
    if (const auto *label = qobject_cast<const Label *>(&control))
        return label->Caption();
    if (const auto *box = qobject_cast<const TextBox *>(&control))
        return box->Text();
    Q_ASSERT_X(false, "textOf", "neither a label nor a text box");
    return {};
}

void setTextOf(QWidget &control, const QString &text)
{
    if (auto *label = qobject_cast<Label *>(&control))
        label->setCaption(text);
    else if (auto *box = qobject_cast<TextBox *>(&control))
        box->setText(text);
    else
        Q_ASSERT_X(false, "setTextOf", "neither a label nor a text box");
}

CaptionToggle::CaptionToggle(QWidget &display, const QWidget &first, const QWidget &second,
                             Timer &timer)
    : m_display(display), m_first(first), m_second(second), m_timer(timer)
{}

void CaptionToggle::Tick()
{
    show(m_secondNext ? m_second : m_first);
    m_secondNext = !m_secondNext;
}

void CaptionToggle::holdStill()
{
    m_timer.setEnabled(false);
    show(m_first);
}

void CaptionToggle::moveAgain()
{
    m_timer.setEnabled(true);
}

void CaptionToggle::show(const QWidget &source)
{
    if (auto *label = qobject_cast<Label *>(&m_display))
        label->placeAlike({textOf(m_first), textOf(m_second)});
    setTextOf(m_display, textOf(source));
    if (auto *label = qobject_cast<Label *>(&m_display))
        label->keepRendering();
    else if (auto *box = qobject_cast<TextBox *>(&m_display))
        box->keepRendering();
}

} // namespace afairesi
