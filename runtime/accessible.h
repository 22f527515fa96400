#pragma once

// What a screen reader is told of the windows and controls beyond their names and
// descriptions: each window is a frame of just the controls it shows, images are graphics and
// announcers are notifications.

namespace afairesi {

// Installs the roles above; the form builder calls it before building any control.
void installAccessibleControls();

} // namespace afairesi
