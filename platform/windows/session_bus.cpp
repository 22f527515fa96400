// Windows has no session bus: there is nothing to ask.

#include "platform.h"

namespace afairesi::platform {

struct SessionBusQuestion::State
{
};

SessionBusQuestion::SessionBusQuestion() = default;
SessionBusQuestion::~SessionBusQuestion() = default;

void SessionBusQuestion::leaveItAloneIfSilent() {}

} // namespace afairesi::platform
