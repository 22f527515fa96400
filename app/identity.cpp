#include "identity.h"

#include "idle.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace afairesi {

void presentAsTheProgram()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AFAIRESI_APP_ID));
}

void showTheIconWhenIdle(IdleQueue &idle)
{
    idle.add(&showTheIcon);
}

void showTheIcon()
{
    QIcon icon;
    for (QDirIterator it(u":/icon"_s, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        // Read as PNG and nothing else: a reader left to guess, or even one only told the
        // format, loads every image-format plug-in (and libjpeg) to ask each about the file.
        QImageReader reader(it.next(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QGuiApplication::setWindowIcon(icon);
}

} // namespace afairesi
