#include "caption_toggle.h"

namespace afairesi {

template <AlternatingText Display> void CaptionToggle<Display>::Tick()
{
    show(m_secondNext ? m_second : m_first);
    m_secondNext = !m_secondNext;
}

template <AlternatingText Display> void CaptionToggle<Display>::holdStill()
{
    m_timer.setEnabled(false);
    show(m_first);
}

template <AlternatingText Display> void CaptionToggle<Display>::moveAgain()
{
    m_timer.setEnabled(true);
}

template <AlternatingText Display> void CaptionToggle<Display>::show(const Display &source)
{
    // A label places its captions at the height that suits both, so that the line does not
    // jump as they alternate.
    if constexpr (std::same_as<Display, Label>)
        m_display.placeAlike({textOf(m_first), textOf(m_second)});
    setTextOf(m_display, textOf(source));
    m_display.keepRendering();
}

template class CaptionToggle<Label>;
template class CaptionToggle<TextBox>;

} // namespace afairesi
