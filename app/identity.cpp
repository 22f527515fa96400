#include "identity.h"

#include "form.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace afairesi {

void presentAsTheProgram()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AFAIRESI_APP_ID));
}

void showTheIconAfterFirstPaint(Form &window)
{
    QObject::connect(&window, &Form::firstPainted, &window, &showTheIcon,
                     Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
}

void showTheIcon()
{
    QIcon icon;
    for (QDirIterator it(u":/icon"_s, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        icon.addFile(it.next());
    QGuiApplication::setWindowIcon(icon);
}

} // namespace afairesi
