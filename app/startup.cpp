#include "startup.h"

#include "faces.h"
#include "identity.h"
#include "run.h"

namespace afairesi::startup {

platform::Faces beforeTheApplication()
{
    return platform::Faces(kProgramFaces);
}

void withTheApplication(QGuiApplication &application, const platform::Faces &faces)
{
    faces.addTo(application); // before the application's font names one
    Run::prepareApplication();
    presentAsTheProgram();
}

} // namespace afairesi::startup
