#pragma once

#include <QString>

namespace afairesi {

class Navigation;

// For measuring the program, from outside, as it runs:
//   "start"    quits once the start window has been painted;
//   "exercise" presses the start button once the start window has been painted, and quits once
//              the exercise window has been painted;
//   "reward"   does the same as "exercise", then poses a new subtraction, answers it right and
//              checks it, and goes on running with every timer and both reward animations on.
void measure(Navigation &navigation, const QString &what);

} // namespace afairesi
