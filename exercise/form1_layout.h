#pragma once

#include "layout.h"

namespace afairesi {

// The exercise window as it is created: 49 controls in the designer's units.
const FormLayout &form1Layout();

// Colours that the handlers also use.
inline constexpr Bgr kNeutral{0x00C0FFFF}; // pale yellow: the verdict box before a verdict
inline constexpr Bgr kCorrectColour{0x0000FF00};
inline constexpr Bgr kWrongColour{0x000000FF};

} // namespace afairesi
