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
    platform::addTheFacesToTheApplication(); // before the application's font names one
    Run::prepareApplication();
    presentAsTheProgram();
}

} // namespace afairesi::startup
