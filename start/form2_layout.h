#pragma once

#include "layout.h"

namespace afairesi {

// The start window as it is created: 20 controls in the designer's units.
const FormLayout &form2Layout();

} // namespace afairesi
