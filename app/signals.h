#pragma once

namespace afairesi {

// SIGTERM and SIGINT end the run as the end button does, with exit status 0.
void endOnTerminationSignals();

} // namespace afairesi
