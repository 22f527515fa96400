#include "identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace afairesi {

void presentAsTheProgram()
{
    QIcon icon;
    for (QDirIterator it(u":/icon"_s, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        icon.addFile(it.next());
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AFAIRESI_APP_ID));
}

} // namespace afairesi
