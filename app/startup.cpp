#include "startup.h"

#include "faces.h"
#include "identity.h"
#include "platform.h"
#include "run.h"

namespace afairesi::startup {

bool beforeTheApplication()
{
    return platform::useOnlyTheseFaces(kProgramFaces);
}

void withTheApplication()
{
    Run::prepareApplication();
    presentAsTheProgram();
}

} // namespace afairesi::startup
