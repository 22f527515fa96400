#pragma once

// The system's requests to end (SIGTERM, SIGINT and SIGHUP), shared by the start and the run.

namespace afairesi::platform {

// From now on a request to end ends the process at once, with status 0.
void endAtOnceWhenAsked();

} // namespace afairesi::platform
