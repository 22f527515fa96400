// A layout's font that names the face AFAIRESI_FACE. It builds with a face the windows were
// designed with, and must not build with any other: tests/CMakeLists.txt builds it both ways.

#include "fonts.h"

namespace afairesi {

[[maybe_unused]] constexpr LayoutFont kNamed{AFAIRESI_FACE, 12, true};

} // namespace afairesi
