#pragma once

// The colours a control draws its text and its background in: the design's (or the platform's,
// where the layout leaves a colour to it), or, while the pupil asks for more contrast, shades
// of them that show every text at kMoreContrastRatio at least (withContrast). The design's
// colours stay what the control was given, so that going back draws exactly them again.

#include "units.h"

#include <QPalette>

class QWidget;

namespace afairesi {

class ControlColours
{
public:
    // The palette roles the control draws its text and its background in. A control whose
    // text can be selected draws the selection in the platform's colours, which more contrast
    // shades as well.
    enum class Selection { None, Drawn };
    ControlColours(QWidget &control, QPalette::ColorRole text, QPalette::ColorRole back,
                   Selection selection = Selection::None);

    void setDesign(OptionalBgr text, OptionalBgr back);
    void setBack(Bgr back);
    OptionalBgr back() const { return m_back; }

    void setMoreContrast(bool on);

private:
    void apply();

    QWidget &m_control;
    QPalette::ColorRole m_textRole, m_backRole;
    Selection m_selection;
    OptionalBgr m_text, m_back;
    bool m_moreContrast = false;
};

} // namespace afairesi
