/*
 * Holds a control's design colours and turns them into its palette. Each setter stores what it is
 * given and calls apply, which builds a new palette every time. Without more contrast, only the
 * roles the design sets are filled. With it, a colour the layout leaves to the platform is read
 * from the parent's palette, or the application's, and the text and back pair is shaded by
 * withContrast; the selection pair is shaded too when the control draws one. The stored design
 * colours never change, so turning contrast off restores them exactly.
 */
#include "control_colours.h"

#include "contrast.h"

#include <QApplication>
#include <QWidget>

namespace afairesi {

ControlColours::ControlColours(QWidget &control, QPalette::ColorRole text, QPalette::ColorRole back,
                               Selection selection)
    : m_control(control), m_textRole(text), m_backRole(back), m_selection(selection)
{}

void ControlColours::setDesign(OptionalBgr text, OptionalBgr back)
{
    m_text = text;
    m_back = back;
    apply();
}

void ControlColours::setBack(Bgr back)
{
    m_back = back;
    apply();
}

void ControlColours::setMoreContrast(bool on)
{
    // Returning here skips rebuilding and resetting the palette when the setting does not change.
    if (on == m_moreContrast)
        return;
    m_moreContrast = on;
    apply();
}

void ControlColours::apply()
{
    // A palette with no role of its own: every role not set below follows the window's, and so
    // the platform's.
    QPalette palette;
    if (!m_moreContrast) {
        if (m_text)
            palette.setColor(m_textRole, colorFromBgr(*m_text));
        if (m_back)
            palette.setColor(m_backRole, colorFromBgr(*m_back));
        m_control.setPalette(palette);
        return;
    }
    const QWidget *parent = m_control.parentWidget();
    // Without a parent the application's palette for this widget stands in, so an unset colour
    // still has a value to measure contrast against.
    const QPalette inherited = parent ? parent->palette() : QApplication::palette(&m_control);
    auto shade = [&](QPalette::ColorRole textRole, QPalette::ColorRole backRole, OptionalBgr text,
                     OptionalBgr back) {
        const TextColours designed{text ? rgbFromBgr(*text) : inherited.color(textRole).rgb(),
                                   back ? rgbFromBgr(*back) : inherited.color(backRole).rgb()};
        const TextColours shown = withContrast(designed, kMoreContrastRatio);
        palette.setColor(textRole, QColor::fromRgb(shown.text));
        palette.setColor(backRole, QColor::fromRgb(shown.back));
    };
    shade(m_textRole, m_backRole, m_text, m_back);
    if (m_selection == Selection::Drawn)
        shade(QPalette::HighlightedText, QPalette::Highlight, kPlatformColour, kPlatformColour);
    m_control.setPalette(palette);
}

} // namespace afairesi
