#include "accessible.h"

#include "image.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace afairesi {

namespace {
QAccessibleInterface *accessibleImage(const QString &className, QObject *object)
{
    if (className == QLatin1String(Image::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

void installAccessibleImages()
{
    // Qt keeps the factories; installing the same one twice would ask it twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleImage);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace afairesi
