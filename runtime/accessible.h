#pragma once

// What a screen reader is told of the controls beyond their names and descriptions.

namespace afairesi {

// Gives images the role of a graphic; the form builder calls it before building any control.
void installAccessibleImages();

} // namespace afairesi
