#include "caption_toggle.h"

#include "controls.h"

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

CaptionToggle::CaptionToggle(QWidget &display, const QWidget &first, const QWidget &second)
    : m_display(display), m_first(first), m_second(second)
{}

void CaptionToggle::Tick()
{
    if (m_toggle == 0) {
        setTextOf(m_display, textOf(m_first));
        m_toggle = Variant(Integer(1));
    } else {
        setTextOf(m_display, textOf(m_second));
        m_toggle = Variant(Integer(0));
    }
}

} // namespace afairesi
