#include "identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace afairesi {

void presentAsTheProgram()
{
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icon"), {QStringLiteral("*.png")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        icon.addFile(it.next());
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(AFAIRESI_APP_ID));
}

} // namespace afairesi
