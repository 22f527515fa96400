#pragma once

namespace afairesi {

class Run;

// SIGTERM, SIGINT and SIGHUP end the run as the end button does, with exit status 0. The
// signals are caught once, however often this is called; each call hands them to its run,
// which must last as long as the event loop or until the next call.
void endOnTerminationSignals(Run &run);

} // namespace afairesi
